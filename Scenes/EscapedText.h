#pragma once

#include <QString>

// A text made safe to show whole in a message, as EscapedUtf8.h shows it:
// a character of a surrogate pair stands as it is, a lone one as \uXXXX.
QString EscapedText(const QString& text);

// A text from outside as every message shows it (ShownUtf8): escaped, and
// shortened to its start, "…" and its end when it is long.
QString ShownText(const QString& text);
