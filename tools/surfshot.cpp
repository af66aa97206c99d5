// surfshot: draws a program's picture without a window, through the same
// path as its Start button, and writes it as PNG, SVG, OBJ or a call log.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "CallLog.h"
#include "ConstructionJson.h"
#include "ConstructionOptions.h"
#include "PictureExport.h"
#include "Snapshot.h"

namespace {

// Greater than the 0 of success, so that RenderAll can keep the worst status with std::max.
constexpr int kExitFault = 1;  // a floating-point fault or a file not written
// Returned through Usage, before Qt is started.
constexpr int kExitUsage = 2;

// Printed through %s, so a percent sign in it would be plain text. Its "listed below" holds
// because main prints the programs and their overlays right after it.
const char* const kHelp =
    "usage: surfshot PROGRAM [options] OUTPUT...\n"
    "       surfshot PROGRAM [options] --probe U,V [--patch 1|2] [OUTPUT...]\n"
    "       surfshot PROGRAM [options] --seam [OUTPUT...]\n"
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
    "  --overlay NAME[,NAME...]\n"
    "                    construction overlays drawn with the picture (each\n"
    "                    program's are listed below; probe needs --probe)\n"
    "  --palette NAME    default, or safe: colours told apart with red-green\n"
    "                    colour blindness\n"
    "  --break-join      (two joined patches) perturb the data that joins them\n"
    "construction, printed as one JSON object on standard output:\n"
    "  --probe U,V       the point at (U, V), both in 0..1, its derivatives du, dv,\n"
    "                    unit normal (null where du x dv vanishes) and the terms\n"
    "                    (label, coefficient, vector) whose sum is the point\n"
    "  --patch 1|2       the patch --probe looks at (two patches; default 1)\n"
    "  --seam            (two joined patches) gap and jumps of the first and second\n"
    "                    derivatives across the common boundary at t = 0, 0.1, .., 1,\n"
    "                    and the continuity they show (C2, C1, C0 or none)\n"
    "outputs (at least one, unless --probe or --seam is given):\n"
    "  --png FILE        the 500 x 505 picture\n"
    "  --svg FILE        the same lines as vector graphics\n"
    "  --obj FILE        the 3-D lines in model coordinates (Wavefront OBJ)\n"
    "  --calls FILE      one line per drawing call: operation, red, green, blue,\n"
    "                    pen width, n, then x y z of each point\n"
    "--all DIR writes every program's default picture as DIR/NAME.png and .svg.\n"
    "\n"
    "exit status: 0 done; 1 a floating-point fault (the partial picture is still\n"
    "written) or a file that could not be written; 2 a bad command line.\n";

// Each name brings its own leading space, so the result can follow "programs:" directly.
std::string ProgramNames() {
  std::string names;
  for (const ProgramRecord& record : AllPrograms()) names.append(" ").append(record.name);
  return names;
}

// Each program's line ends in a newline here, so the format in main adds none after it.
std::string OverlaysByProgram() {
  std::string lines;
  for (const ProgramRecord& record : AllPrograms())
    lines.append("  ").append(record.name).append(": ").append(OverlayNames(record.module)).append("\n");
  return lines;
}

// Returns the status, so that main can report and leave in one statement. The message goes to
// stderr, which keeps standard output for the JSON of --probe and --seam.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "surfshot: %s\nusage: surfshot PROGRAM [options] OUTPUT... (see surfshot --help)\n",
               problem.c_str());
  return kExitUsage;
}

// Keeps the terminal to this tool's own messages: Qt's notes about its
// runtime directory say nothing about the picture.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The prefix is tested at any level, so a warning from QStandardPaths is dropped too. Other
  // warnings and errors go on to stderr.
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// "IJ=VALUE": row I and column J of the weight grid, and the spin edit's text.
std::optional<WeightInput> ParseWeight(const QString& argument) {
  // Narrower than a test for digits: both characters must be indices into a grid of four rows and
  // four columns.
  const auto in_grid = [](QChar c) { return c >= '0' && c <= '3'; };
  // The test stops at the first failure, so a text of two characters is refused before argument[2]
  // is looked up. "14=1" is refused because 4 lies outside the grid.
  if (argument.size() < 3 || !in_grid(argument[0]) || !in_grid(argument[1]) || argument[2] != '=')
    return std::nullopt;
  // "30=0.5" gives row 3, column 0 and the text "0.5". Whether that text is a number is not
  // checked here.
  return WeightInput{argument[0].digitValue(), argument[1].digitValue(), argument.mid(3)};
}

// An empty name means the file was not asked for; Any and Render both go by this.
struct Outputs {
  QString png, svg, obj, calls;
  bool Any() const { return !png.isEmpty() || !svg.isEmpty() || !obj.isEmpty() || !calls.isEmpty(); }
};

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);  // a temporary file renamed at commit: whole or nothing
  // The steps run from left to right and stop at the first failure. Without the commit, QSaveFile
  // drops its temporary file, and a file already at this path stays as it was. A short write
  // counts as a failure, hence the comparison of sizes.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  // The buffer writes into png, which is declared first so that it outlives the buffer. Encoding
  // in memory leaves the file itself to WriteWhole.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

QByteArray CallLogOf(const std::vector<DrawCall>& calls) {
  std::string text = std::string(kCallLogHeader) + '\n';
  // The newline is added here for each call, so the log also ends with one.
  for (const DrawCall& call : calls) text += FormatCallLine(call) + '\n';
  return QByteArray::fromStdString(text);
}

// Draws and writes, and prints the probe or seam asked for; the exit status.
int Render(const ProgramRecord& program, const SnapshotInput& input, const Outputs& out) {
  // The JSON, the fault message and the files below all come from this one snapshot, so they
  // describe the same picture.
  const Snapshot snapshot = TakeSnapshot(program, input);
  // The JSON counts patches from 1, the input from 0: a probe->patch of 1 is reported as 2. A
  // program with a single patch gets no number.
  const std::optional<int> patch =
      program.module.patch_count > 1 && input.probe ? std::optional(input.probe->patch + 1) : std::nullopt;
  // input.probe is read without a test of its own, relying on snapshot.probe being set only when a
  // probe was asked for.
  if (snapshot.probe)
    std::printf("%s\n", ProbeJson(program.name, patch, input.probe->u, input.probe->v, *snapshot.probe).c_str());
  if (snapshot.seam) std::printf("%s\n", SeamJson(program.name, *snapshot.seam).c_str());
  int status = 0;
  // A fault does not end the function: the status is noted, and the files are still written from
  // what the snapshot holds.
  if (snapshot.fault) {
    // The name is copied into a std::string to get the closing zero that %s needs.
    std::fprintf(stderr, "surfshot: %s: %s\n", std::string(program.name).c_str(),
                 snapshot.fault->toUtf8().constData());
    status = kExitFault;
  }
  // Contents are made just for the files asked for, and before the first one is written. The other
  // entries hold an empty path and no bytes.
  const std::pair<const QString*, QByteArray> files[] = {
      {&out.png, out.png.isEmpty() ? QByteArray() : PngOf(snapshot.image)},
      {&out.svg, QByteArray::fromStdString(out.svg.isEmpty() ? "" : SvgOf(snapshot))},
      {&out.obj, QByteArray::fromStdString(out.obj.isEmpty() ? "" : ObjOf(snapshot))},
      {&out.calls, out.calls.isEmpty() ? QByteArray() : CallLogOf(snapshot.calls)},
  };
  for (const auto& [path, bytes] : files) {
    // Passes over files not asked for and files written. After a failure the loop goes on, so one
    // bad path does not cost the remaining files.
    if (path->isEmpty() || WriteWhole(*path, bytes)) continue;
    std::fprintf(stderr, "surfshot: cannot write %s\n", path->toLocal8Bit().constData());
    status = kExitFault;
  }
  return status;
}

int RenderAll(const QString& directory) {
  // mkpath also succeeds when the directory is already there.
  if (!QDir().mkpath(directory)) {
    std::fprintf(stderr, "surfshot: cannot make %s\n", directory.toLocal8Bit().constData());
    return kExitFault;
  }
  int status = 0;
  for (const ProgramRecord& program : AllPrograms()) {
    // The name goes in with its length, so no closing zero is needed.
    const QString base = QDir(directory).filePath(QString::fromUtf8(program.name.data(), program.name.size()));
    Outputs out;
    out.png = base + ".png";
    out.svg = base + ".svg";
    // The empty input leaves the panel at its defaults. Statuses of 0, 1 and 0 end as 1, so a
    // failing program neither stops the others nor gets lost.
    status = std::max(status, Render(program, {}, out));
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The whole command line is checked before Qt starts, so bad usage ends without drawing or
  // writing anything.
  if (argc < 2) return Usage("no program");
  const std::string first = argv[1];
  if (first == "--help") {
    std::printf("%sprograms:%s\noverlays:\n%s", kHelp, ProgramNames().c_str(),
                OverlaysByProgram().c_str());
    return 0;
  }
  const bool all = first == "--all";
  // The three are the tool's name, --all and the directory.
  if (all && argc != 3) return Usage("--all takes one directory and nothing else");
  // With --all the pointer stays null, so the code below must test all before it uses program.
  const ProgramRecord* program = all ? nullptr : FindProgram(first);
  if (!all && !program) return Usage("unknown program: " + first);

  SnapshotInput input;
  Outputs out;
  // Applied after the loop, since --patch may stand before --probe.
  std::optional<QString> patch;
  // Options come as a name and a value, hence the step of two. With --all the loop is skipped.
  for (int i = 2; !all && i < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seam" || option == "--break-join") {
      if (!program->module.BreakJoin)
        return Usage(option + " applies to the programs of two joined patches only");
      (option == "--seam" ? input.seam : input.join_broken) = true;
      // At i = 2 this gives 1, and the loop's step of two then leads to 3, the very next argument.
      --i;  // a flag: no value follows
      continue;
    }
    if (i + 1 >= argc) return Usage("no value after " + option);
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    // These are assignments, so a repeated option keeps its last value, while --weight and
    // --overlay below add to their lists.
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
    } else if (option == "--probe") {
      const auto parameters = ParseProbeParameters(value.toStdString());
      if (!parameters)
        return Usage("--probe takes U,V, two numbers in 0..1, not " + value.toStdString());
      // The 0 is the first patch, which holds unless --patch picks another.
      input.probe = ProbeSpot{0, parameters->first, parameters->second};
    } else if (option == "--patch") {
      patch = value;
    } else if (option == "--overlay") {
      std::string problem;
      const auto overlays = ParseOverlays(program->module, value.toStdString(), &problem);
      if (!overlays) return Usage(problem);
      // Appended, so "--overlay A --overlay B" asks for the overlays of both.
      input.overlays.insert(input.overlays.end(), overlays->begin(), overlays->end());
    } else if (option == "--palette") {
      const std::optional<Palette> palette = PaletteNamed(value.toStdString());
      if (!palette) return Usage("--palette takes default or safe, not " + value.toStdString());
      input.palette = *palette;
    } else {
      return Usage("unknown option: " + option);
    }
  }
  if (patch) {
    if (!input.probe) return Usage("--patch goes with --probe");
    const int patches = all ? 0 : program->module.patch_count;
    if (patches < 2) return Usage("--patch: this program has one patch");
    if (*patch != "1" && *patch != "2") return Usage("--patch takes 1 or 2, not " + patch->toStdString());
    // "2" becomes 1, the index of the second patch. toInt cannot fail, as only "1" and "2" get
    // this far.
    input.probe->patch = patch->toInt() - 1;
  }
  if (input.probe && input.seam) return Usage("--probe and --seam print one JSON object each: give one");
  const bool probe_overlay =
      std::find(input.overlays.begin(), input.overlays.end(), "probe") != input.overlays.end();
  if (probe_overlay && !input.probe) return Usage("--overlay probe needs --probe U,V");
  // --all is exempt because RenderAll names its own files.
  if (!all && !out.Any() && !input.probe && !input.seam)
    return Usage("no output: give --png, --svg, --obj, --calls, --probe or --seam");

  // Qt chooses its platform while QApplication is being built, so this must be set before. The
  // offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed ahead of app, so that messages from Qt's start pass through it too.
  qInstallMessageHandler(QuietQtNotes);
  // With a count of 1, Qt sees just the tool's name and leaves the options alone. QApplication
  // keeps a reference to this variable, so it must live as long as app.
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  // The result is the exit status: 0, or kExitFault after a fault or a failed write.
  return all ? RenderAll(QString::fromLocal8Bit(argv[2])) : Render(*program, input, out);
}
