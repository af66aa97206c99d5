/*
 * Calls SurfshotMain within the test process, catching its two output streams in temporary files
 * that are read back once it returns.
 */
#include "SurfshotRun.h"

#include <cstdio>
#include <vector>

#include "tools/Surfshot.h"

namespace {

QByteArray ReadBack(std::FILE* file) {
  std::rewind(file);
  QByteArray text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  // Closing a tmpfile also deletes it.
  std::fclose(file);
  return text;
}

}  // namespace

SurfshotRun RunSurfshotHere(const QList<QByteArray>& arguments) {
  QList<QByteArray> words = arguments;
  words.prepend("surfshot");
  std::vector<char*> argv;
  // These pointers reach into the arrays in words, which must outlive the call unchanged.
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = SurfshotMain(static_cast<int>(words.size()), argv.data(), out, err);
  return {status, ReadBack(out), ReadBack(err)};
}
