#include "JsonPrecheck.h"

#include "JsonTextPrecheck.h"

PrecheckedJson PrecheckJson(const QByteArray& json) {
  const PrecheckedJsonText checked = PrecheckJsonText(json.toStdString());
  return {QByteArray::fromStdString(checked.text), QString::fromStdString(checked.fault)};
}
