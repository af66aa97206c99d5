// surfshot: draws a program's picture without a window, through the same
// path as its Start button, and writes it as PNG (and its drawing calls).
#include <QApplication>
#include <QBuffer>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "CallLog.h"
#include "Snapshot.h"

namespace {

constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

int Usage(const char* problem) {
  if (problem) std::fprintf(stderr, "surfshot: %s\n", problem);
  std::string names;
  for (const ProgramRecord& record : AllPrograms()) names += " " + std::string(record.name);
  std::fprintf(stderr,
               "usage: surfshot PROGRAM [--alfa A] [--beta B] [--x1 V] [--x2 V] [--y1 V]"
               " [--weight IJ=VALUE ...] --png FILE [--calls FILE]\nprograms:%s\n",
               names.c_str());
  return kExitUsage;
}

// "IJ=VALUE": row I and column J of the weight grid, and the spin edit's text.
std::optional<WeightInput> ParseWeight(const QString& argument) {
  const auto in_grid = [](QChar c) { return c >= '0' && c <= '3'; };
  if (argument.size() < 3 || !in_grid(argument[0]) || !in_grid(argument[1]) || argument[2] != '=')
    return std::nullopt;
  return WeightInput{argument[0].digitValue(), argument[1].digitValue(), argument.mid(3)};
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);  // a temporary file renamed at commit: whole or nothing
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray CallLogBytes(const std::vector<DrawCall>& calls) {
  std::string text = std::string(kCallLogHeader) + '\n';
  for (const DrawCall& call : calls) text += FormatCallLine(call) + '\n';
  return QByteArray::fromStdString(text);
}

// Keeps the terminal to this tool's own messages: Qt's notes about its
// runtime directory say nothing about the picture.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage(nullptr);
  const ProgramRecord* program = FindProgram(argv[1]);
  if (!program) return Usage((std::string("unknown program: ") + argv[1]).c_str());

  SnapshotInput input;
  QString png_path, calls_path;
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage((std::string("no value after ") + argv[i]).c_str());
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    const std::string option = argv[i];
    if (option == "--alfa") input.alfa = value;
    else if (option == "--beta") input.beta = value;
    else if (option == "--x1") input.x1 = value;
    else if (option == "--x2") input.x2 = value;
    else if (option == "--y1") input.y1 = value;
    else if (option == "--weight") {
      const std::optional<WeightInput> weight = ParseWeight(value);
      if (!weight) return Usage(("--weight takes IJ=VALUE with I and J in 0..3, not " + value.toStdString()).c_str());
      if (!program->settings.weight_grid) return Usage("--weight applies to massnet only");
      input.weights.push_back(*weight);
    } else if (option == "--png") png_path = value;
    else if (option == "--calls") calls_path = value;
    else return Usage(("unknown option: " + option).c_str());
  }
  if (png_path.isEmpty()) return Usage("--png FILE is required");

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtNotes);
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  const Snapshot snapshot = TakeSnapshot(*program, input);

  int status = 0;
  if (snapshot.fault) {
    std::fprintf(stderr, "surfshot: %s: %s\n", argv[1], snapshot.fault->toUtf8().constData());
    status = kExitFault;
  }
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    snapshot.image.save(&buffer, "PNG");
  }
  if (!WriteWhole(png_path, png)) {
    std::fprintf(stderr, "surfshot: cannot write %s\n", png_path.toLocal8Bit().constData());
    status = kExitFault;
  }
  if (!calls_path.isEmpty() && !WriteWhole(calls_path, CallLogBytes(snapshot.calls))) {
    std::fprintf(stderr, "surfshot: cannot write %s\n", calls_path.toLocal8Bit().constData());
    status = kExitFault;
  }
  return status;
}
