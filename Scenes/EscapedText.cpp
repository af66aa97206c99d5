#include "EscapedText.h"

#include "EscapedUtf8.h"

QString EscapedText(const QString& text) {
  QString escaped;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      escaped.append(text.mid(i++, 2));
      continue;
    }
    escaped.append(QString::fromStdString(EscapedCodePoint(c.unicode())));
  }
  return escaped;
}

QString ShownText(const QString& text) { return QString::fromStdString(ShownUtf8(text.toStdString())); }
