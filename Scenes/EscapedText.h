#pragma once

#include <QString>

// A text made safe to show whole in a message, as EscapedUtf8.h shows it:
// a character of a surrogate pair stands as it is, a lone one as \uXXXX.
QString EscapedText(const QString& text);
