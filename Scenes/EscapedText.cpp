/*
 * Copies a text one UTF-16 unit at a time, putting an escape in place of what would not show.
 */
#include "EscapedText.h"

QString EscapedText(const QString& text) {
  QString escaped;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (pair) {
      // Copies both halves of a surrogate pair; i++ here and the loop's own ++i step past the two.
      escaped.append(text.mid(i++, 2));
      continue;
    }
    switch (c.unicode()) {
      case 0: escaped.append("\\0"); break;
      case '\\': escaped.append("\\\\"); break;
      case '\n': escaped.append("\\n"); break;
      case '\r': escaped.append("\\r"); break;
      case '\t': escaped.append("\\t"); break;
      default:
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSurrogate())
          escaped.append(QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0')));
        else
          escaped.append(c);
    }
  }
  return escaped;
}
