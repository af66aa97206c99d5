#pragma once

#include <QByteArray>
#include <QString>

// A scene file's text made ready for Qt's JSON reader, which takes the last
// of two equal keys without a word and refuses a number too small for a
// double rather than reading it as the nearest one, 0. Walked once before
// Qt reads it:
// - a key given twice in one object is a fault naming it ("view.x1: given
//   twice");
// - a number beyond the largest double is a fault naming its field
//   ("view.x1: 1e999 is beyond the largest number");
// - a number that underflows is written as 0 padded with blanks, so that
//   Qt's byte offsets still point into the file as it is (Qt's reader keeps
//   no sign on a zero: -1e-400 reads as 0, as -0 does).
// Text that is not JSON is left to Qt's reader to name, unchanged from there.
struct PrecheckedJson {
  QByteArray text;
  QString fault;  // empty: none
};

PrecheckedJson PrecheckJson(const QByteArray& json);
