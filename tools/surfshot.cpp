// surfshot: draws a program's picture without a window, through the same
// path as its Start button, and writes it as PNG, SVG, OBJ or a call log.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <optional>
#include <string>

#include "CallLog.h"
#include "PictureExport.h"
#include "Snapshot.h"
#include "WholeFile.h"

namespace {

constexpr int kExitFault = 1;  // a floating-point fault or a file not written
constexpr int kExitUsage = 2;

const char* const kHelp =
    "usage: surfshot PROGRAM [options] OUTPUT...\n"
    "       surfshot --all DIR\n"
    "       surfshot --help\n"
    "\n"
    "Draws PROGRAM's picture as its Start button would, without a window.\n"
    "\n"
    "options (texts as typed into the panel; unset ones keep its defaults):\n"
    "  --alfa A          horizontal angle\n"
    "  --beta B          vertical angle\n"
    "  --x1 V, --x2 V    left and right edge of the world window\n"
    "  --y1 V            bottom edge (the top edge follows from the image)\n"
    "  --weight IJ=V     massnet's weight spin edit in row I, column J (0..3)\n"
    "outputs (at least one):\n"
    "  --png FILE        the 500 x 505 picture\n"
    "  --svg FILE        the same lines as vector graphics\n"
    "  --obj FILE        the 3-D lines in model coordinates (Wavefront OBJ)\n"
    "  --calls FILE      one line per drawing call: operation, red, green, blue,\n"
    "                    pen width, n, then x y z of each point\n"
    "--all DIR writes every program's default picture as DIR/NAME.png and .svg.\n"
    "\n"
    "exit status: 0 done; 1 a floating-point fault (the partial picture is still\n"
    "written) or a file that could not be written; 2 a bad command line.\n";

std::string ProgramNames() {
  std::string names;
  for (const ProgramRecord& record : AllPrograms()) names += " " + std::string(record.name);
  return names;
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "surfshot: %s\nusage: surfshot PROGRAM [options] OUTPUT... (see surfshot --help)\n",
               problem.c_str());
  return kExitUsage;
}

// Keeps the terminal to this tool's own messages: Qt's notes about its
// runtime directory say nothing about the picture.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// "IJ=VALUE": row I and column J of the weight grid, and the spin edit's text.
std::optional<WeightInput> ParseWeight(const QString& argument) {
  const auto in_grid = [](QChar c) { return c >= '0' && c <= '3'; };
  if (argument.size() < 3 || !in_grid(argument[0]) || !in_grid(argument[1]) || argument[2] != '=')
    return std::nullopt;
  return WeightInput{argument[0].digitValue(), argument[1].digitValue(), argument.mid(3)};
}

struct Outputs {
  QString png, svg, obj, calls;
  bool Any() const { return !png.isEmpty() || !svg.isEmpty() || !obj.isEmpty() || !calls.isEmpty(); }
};

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

QByteArray CallLogOf(const std::vector<DrawCall>& calls) {
  std::string text = std::string(kCallLogHeader) + '\n';
  for (const DrawCall& call : calls) text += FormatCallLine(call) + '\n';
  return QByteArray::fromStdString(text);
}

// Draws and writes; the exit status.
int Render(const ProgramRecord& program, const SnapshotInput& input, const Outputs& out) {
  const Snapshot snapshot = TakeSnapshot(program, input);
  int status = 0;
  if (snapshot.fault) {
    std::fprintf(stderr, "surfshot: %s: %s\n", std::string(program.name).c_str(),
                 snapshot.fault->toUtf8().constData());
    status = kExitFault;
  }
  const std::pair<const QString*, QByteArray> files[] = {
      {&out.png, out.png.isEmpty() ? QByteArray() : PngOf(snapshot.image)},
      {&out.svg, QByteArray::fromStdString(out.svg.isEmpty() ? "" : SvgOf(snapshot))},
      {&out.obj, QByteArray::fromStdString(out.obj.isEmpty() ? "" : ObjOf(snapshot))},
      {&out.calls, out.calls.isEmpty() ? QByteArray() : CallLogOf(snapshot.calls)},
  };
  for (const auto& [path, bytes] : files) {
    if (path->isEmpty()) continue;
    const std::optional<QString> error = WriteWholeFile(QFile::encodeName(*path), bytes);
    if (!error) continue;
    std::fprintf(stderr, "surfshot: cannot write %s: %s\n", path->toLocal8Bit().constData(),
                 error->toLocal8Bit().constData());
    status = kExitFault;
  }
  return status;
}

int RenderAll(const QString& directory) {
  if (!QDir().mkpath(directory)) {
    std::fprintf(stderr, "surfshot: cannot make %s\n", directory.toLocal8Bit().constData());
    return kExitFault;
  }
  int status = 0;
  for (const ProgramRecord& program : AllPrograms()) {
    const QString base = QDir(directory).filePath(QString::fromUtf8(program.name.data(), program.name.size()));
    Outputs out;
    out.png = base + ".png";
    out.svg = base + ".svg";
    status = std::max(status, Render(program, {}, out));
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no program");
  const std::string first = argv[1];
  if (first == "--help") {
    std::printf("%sprograms:%s\n", kHelp, ProgramNames().c_str());
    return 0;
  }
  const bool all = first == "--all";
  if (all && argc != 3) return Usage("--all takes one directory and nothing else");
  const ProgramRecord* program = all ? nullptr : FindProgram(first);
  if (!all && !program) return Usage("unknown program: " + first);

  SnapshotInput input;
  Outputs out;
  for (int i = 2; !all && i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage("no value after " + option);
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    if (option == "--alfa") input.alfa = value;
    else if (option == "--beta") input.beta = value;
    else if (option == "--x1") input.x1 = value;
    else if (option == "--x2") input.x2 = value;
    else if (option == "--y1") input.y1 = value;
    else if (option == "--png") out.png = value;
    else if (option == "--svg") out.svg = value;
    else if (option == "--obj") out.obj = value;
    else if (option == "--calls") out.calls = value;
    else if (option == "--weight") {
      const std::optional<WeightInput> weight = ParseWeight(value);
      if (!weight) return Usage("--weight takes IJ=VALUE with I and J in 0..3, not " + value.toStdString());
      if (!program->settings.weight_grid) return Usage("--weight applies to massnet only");
      input.weights.push_back(*weight);
    } else {
      return Usage("unknown option: " + option);
    }
  }
  if (!all && !out.Any()) return Usage("no output: give --png, --svg, --obj or --calls");

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtNotes);
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  return all ? RenderAll(QString::fromLocal8Bit(argv[2])) : Render(*program, input, out);
}
