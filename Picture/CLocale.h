#pragma once

#include <locale.h>

// The C locale, for numbers read and written as the texts have them whatever
// the process's locale is (a Qt program takes the user's, which may want a
// decimal comma). Made once, kept for the process's life.
locale_t CLocale();
