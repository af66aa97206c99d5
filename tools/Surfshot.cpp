#include "Surfshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <variant>

#include "CallLog.h"
#include "PictureExport.h"
#include "Snapshot.h"
#include "SurfshotCommandLine.h"
#include "WholeFile.h"

namespace {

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
    "  --weight IJ=V     massnet's weight spin edit in row I, column J (0..3);\n"
    "                    once for each spin edit\n"
    "outputs (at least one):\n"
    "  --png FILE        the 500 x 505 picture\n"
    "  --svg FILE        the same lines as vector graphics\n"
    "  --obj FILE        the 3-D lines in model coordinates (Wavefront OBJ)\n"
    "  --calls FILE      one line per drawing call: operation, red, green, blue,\n"
    "                    pen width, n, then x y z of each point\n"
    "--all DIR writes every program's default picture as DIR/NAME.png and .svg.\n"
    "Every option but --weight is given at most once, and no two outputs name\n"
    "one file. Each file is written whole or not at all: one that cannot be\n"
    "written whole stays as it was. A device or a pipe (/dev/stdout) is\n"
    "written into.\n"
    "\n"
    "exit status: 0 done; 1 a floating-point fault (the partial picture is still\n"
    "written) or a file that could not be written; 2 a bad command line\n"
    "(nothing is drawn or written).\n";

int PrintHelp(std::FILE* out, std::FILE* err) {
  std::string programs;
  for (const ProgramRecord& record : AllPrograms()) programs.append(" ").append(record.name);
  std::fprintf(out, "%sprograms:%s\n", kHelp, programs.c_str());
  // Help sent to a full disk or a closed pipe is help not given.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "surfshot: cannot write the help: %s\n", std::strerror(errno));
    return kSurfshotFault;
  }
  return kSurfshotDone;
}

// Keeps the terminal to this tool's own messages: Qt's notes about its
// runtime directory say nothing about the picture.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Draws and writes; the exit status.
int Render(const ProgramRecord& program, const SnapshotInput& input, const OutputPaths& out,
           std::FILE* err) {
  const Snapshot snapshot = TakeSnapshot(program, input);
  int status = kSurfshotDone;
  if (snapshot.fault) {
    std::fprintf(err, "surfshot: %s: %s\n", std::string(program.name).c_str(),
                 snapshot.fault->toUtf8().constData());
    status = kSurfshotFault;
  }
  const std::pair<const QByteArray*, QByteArray> files[] = {
      {&out.png, out.png.isEmpty() ? QByteArray() : PngOf(snapshot.image)},
      {&out.svg, QByteArray::fromStdString(out.svg.isEmpty() ? "" : SvgOf(snapshot))},
      {&out.obj, QByteArray::fromStdString(out.obj.isEmpty() ? "" : ObjOf(snapshot))},
      {&out.calls, QByteArray::fromStdString(out.calls.isEmpty() ? "" : CallLogOf(snapshot.calls))},
  };
  for (const auto& [path, bytes] : files) {
    if (path->isEmpty()) continue;
    const std::optional<QString> error =
        bytes.isEmpty() ? std::optional<QString>("the picture could not be encoded") : WriteWholeFile(*path, bytes);
    if (!error) continue;
    std::fprintf(err, "surfshot: cannot write %s: %s\n", path->constData(),
                 error->toLocal8Bit().constData());
    status = kSurfshotFault;
  }
  return status;
}

int RenderAll(const QByteArray& folder, std::FILE* err) {
  const QString folder_name = QFile::decodeName(folder);
  if (QFile::encodeName(folder_name) != folder) {
    std::fprintf(err, "surfshot: cannot make %s: its name is not UTF-8\n", folder.constData());
    return kSurfshotFault;
  }
  if (!QDir().mkpath(folder_name)) {
    std::fprintf(err, "surfshot: cannot make %s\n", folder.constData());
    return kSurfshotFault;
  }
  int status = kSurfshotDone;
  for (const ProgramRecord& program : AllPrograms()) {
    const QByteArray base = folder + (folder.endsWith('/') ? "" : "/") +
                            QByteArray(program.name.data(), program.name.size());
    OutputPaths out;
    out.png = base + ".png";
    out.svg = base + ".svg";
    status = std::max(status, Render(program, {}, out, err));
  }
  return status;
}

}  // namespace

int SurfshotMain(int argc, char** argv, std::FILE* out, std::FILE* err) {
  const std::variant<SurfshotCommand, UsageProblem> parsed = ParseSurfshotCommandLine(argc, argv);
  if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
    std::fprintf(err, "surfshot: %s\nusage: surfshot PROGRAM [options] OUTPUT... (see surfshot --help)\n",
                 problem->text.c_str());
    return kSurfshotUsage;
  }
  const SurfshotCommand& command = std::get<SurfshotCommand>(parsed);
  if (command.action == SurfshotCommand::Action::kHelp) return PrintHelp(out, err);

  int qt_argc = 1;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    app = std::make_unique<QApplication>(qt_argc, argv);
  }
  if (command.action == SurfshotCommand::Action::kAll) return RenderAll(command.all_folder, err);
  return Render(*command.program, command.input, command.outputs, err);
}
