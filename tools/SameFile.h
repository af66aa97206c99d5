#pragma once

#include <QByteArray>

// Whether writing the two paths (bytes, as given on a command line) would
// write one file: the same name through different folders or symbolic
// links (dangling ones too), whether the file exists yet or not, or two
// names (hard links) of one file.
bool NameTheSameFile(const QByteArray& a, const QByteArray& b);
