#pragma once

#include <QByteArray>
#include <QString>

// The scene text's walk before it is read (JsonTextPrecheck.h), with Qt's
// texts.
struct PrecheckedJson {
  QByteArray text;
  QString fault;  // empty: none
};

PrecheckedJson PrecheckJson(const QByteArray& json);
