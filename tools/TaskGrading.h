#pragma once

#include <QByteArray>

#include <cstdio>
#include <vector>

// surfshot --check: each scene file's task checked against the file's own
// data, a line a file ("FILE: passed", "FILE: failed: what",
// "FILE: refused: why") or with json one object a file; a folder for its
// *.json files, in the order of their names. The exit status:
// 0 all passed, 1 one failed, 2 one refused (the worst of them).
int GradeScenes(const std::vector<QByteArray>& given, bool json, std::FILE* out, std::FILE* err);
