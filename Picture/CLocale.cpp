#include "CLocale.h"

locale_t CLocale() {
  static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return c_locale;
}
