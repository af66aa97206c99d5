#pragma once

#include <QString>

// A text from a file, made safe to show whole in a message: a NUL byte as
// \0, a backslash as \\, a line break or tab as \n, \r, \t, and any other
// control or invisible formatting character (a right-to-left override,
// say) or a lone surrogate as \uXXXX. Without this, a NUL would end the
// message where it stands.
QString EscapedText(const QString& text);
