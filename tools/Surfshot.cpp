#include "Surfshot.h"

#include <QApplication>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <variant>

#include "Export/CallLog.h"
#include "ConstructionJson.h"
#include "ConstructionOptions.h"
#include "Export/PictureExport.h"
#include "Export/RegularFile.h"
#include "Export/Snapshot.h"
#include "SurfshotCommandLine.h"
#include "TaskGrading.h"
#include "Export/WholeFile.h"

namespace {

const char* const kHelp =
    "usage: surfshot PROGRAM [options] OUTPUT...\n"
    "       surfshot PROGRAM [options] --probe U,V [--patch 1|2] [OUTPUT...]\n"
    "       surfshot PROGRAM [options] --seam [OUTPUT...]\n"
    "       surfshot PROGRAM [options] --construct U,V [--patch 1|2]\n"
    "                [--construct-order uv|vu] [OUTPUT...]\n"
    "       surfshot --all DIR\n"
    "       surfshot --check [--json] SCENE...\n"
    "       surfshot --help\n"
    "\n"
    "Draws PROGRAM's picture as its Start button would, without a window.\n"
    "\n"
    "options (texts as typed into the panel; unset ones keep its defaults):\n"
    "  --alfa A          horizontal angle (the view turns to 1..359 but 90, 180\n"
    "                    and 270; any text is drawn as the panel would)\n"
    "  --beta B          vertical angle\n"
    "  --x1 V, --x2 V    left and right edge of the world window\n"
    "  --y1 V            bottom edge (the top edge follows from the image)\n"
    "  --weight IJ=V     massnet's weight spin edit in row I, column J (0..3);\n"
    "                    once for each spin edit\n"
    "  --scene FILE      the view, data and weights of a scene file\n"
    "                    (docs/scenes.md), and what it shows: the broken join,\n"
    "                    overlays, palette and the probe's mark; the options\n"
    "                    here are typed over it\n"
    "  --overlay NAME[,NAME...]\n"
    "                    construction overlays drawn with the picture (each\n"
    "                    program's are listed below; probe needs --probe;\n"
    "                    split-u (split-v) draws, at --probe's point alone,\n"
    "                    the two halves' nets of the patch cut at its u (v);\n"
    "                    construction draws only with --construct)\n"
    "  --palette NAME    default, or safe: colours told apart with red-green\n"
    "                    colour blindness\n"
    "  --break-join      (two joined patches) perturb the data that joins them\n"
    "  --shade MODE      the surface shaded under the lines, each pixel from the\n"
    "                    patch's own derivatives at its point: lit (hidden\n"
    "                    surfaces removed; front blue, back orange), zebra\n"
    "                    (reflected light stripes), gaussian or mean (curvature\n"
    "                    on a diverging scale, its values along the top); green\n"
    "                    where du x dv vanishes\n"
    "  --stripes N       zebra: stripes over half a turn, 1..64 (default 12)\n"
    "  --stripe-angle D  zebra: the stripes' direction, 0..179 degrees from\n"
    "                    horizontal (default 0)\n"
    "  --shade-alone     the shading without the picture's lines\n"
    "  --comb v=T|u=T[,P]\n"
    "                    the curvature comb of the curve v = T (or u = T) of\n"
    "                    patch P (1 or 2; default 1): spikes against the\n"
    "                    curvature vector, with or without --shade\n"
    "  --seam-comb       (two joined patches) the combs of the curves crossing the\n"
    "                    seam, one from each side: they coincide where the join\n"
    "                    is curvature-continuous\n"
    "construction, printed as one JSON object on standard output:\n"
    "  --probe U,V       the point at (U, V), both in 0..1, its derivatives du, dv\n"
    "                    and second derivatives duu, duv, dvv, unit normal (null\n"
    "                    where du x dv vanishes) and the terms (label,\n"
    "                    coefficient, vector) whose sum is the point\n"
    "  --patch 1|2       the patch --probe or --construct looks at (two patches;\n"
    "                    default 1)\n"
    "  --construct U,V   how the point at (U, V) is built, step by step: de\n"
    "                    Casteljau's scheme on the net (fournet, anynet,\n"
    "                    netjoin), on (w P, w) with each point's weight\n"
    "                    (massnet), on the Bezier net of the same patch\n"
    "                    (tangentgrid); de Boor's on the net over 36\n"
    "                    (cornerweave, weavejoin); the boundary points, ruled\n"
    "                    and bilinear parts (edgeweave). Each step's points\n"
    "                    (label, [x, y, z]) and the lines the next step cuts,\n"
    "                    the point, the probe's S and the difference; with an\n"
    "                    output, the picture shows it as the construction\n"
    "                    overlay does: each step's points and lines in a colour\n"
    "                    of its own, the last segment (along the tangent)\n"
    "                    broad, the point marked large, the last step's points\n"
    "                    labelled (with their weights for massnet)\n"
    "  --construct-order uv|vu\n"
    "                    along u on every column first, then along v (uv, the\n"
    "                    default), or v first\n"
    "  --seam            (two joined patches) gap and jumps of the first and second\n"
    "                    derivatives across the common boundary at t = 0, 0.1, .., 1,\n"
    "                    and the continuity they show (C2, C1, C0 or none); with\n"
    "                    each patch's curvature there: across the seam (of the\n"
    "                    curve v = t), Gaussian and mean (null without a normal)\n"
    "outputs (at least one, unless --probe or --seam is given):\n"
    "  --png FILE        the 500 x 505 picture\n"
    "  --svg FILE        the same lines as vector graphics\n"
    "  --obj FILE        the 3-D lines in model coordinates (Wavefront OBJ)\n"
    "  --calls FILE      one line per drawing call: operation, red, green, blue,\n"
    "                    pen width, n, then x y z of each point\n"
    "  --save-scene FILE the scene drawn (the built-in one, or --scene's, with the\n"
    "                    options over it): whole angles, alfa 1..359 but 90, 180\n"
    "                    and 270, beta 1..89, and weights 0..500\n"
    "--all DIR writes every program's default picture as DIR/NAME.png and .svg\n"
    "(DIR is made if missing; the folder it goes in must be there).\n"
    "--check SCENE... checks each scene's task against the scene's own data (a\n"
    "folder: each of its *.json files, by name) and prints a line a file: \"FILE: passed\", \"FILE: failed: what to change\" or\n"
    "\"FILE: refused: why\" (not a scene, or one without a task); with --json one\n"
    "object a file: file, passed, checks (passed, text), or file, refused. Its\n"
    "exit status: 0 all passed, 1 one failed, 2 one refused.\n"
    "Every option but --weight is given at most once, and no two outputs name\n"
    "one file. Each file is written whole or not at all: one that cannot be\n"
    "written whole stays as it was. A file replaced keeps its mode and, where\n"
    "allowed, its owner and group. Refused at once: a file to read or write\n"
    "that is not a regular file (a FIFO or pipe, a terminal or other device:\n"
    "/dev/stdout unless redirected to a file, /dev/null; a socket, a folder),\n"
    "a file with more than one name (hard links), and a scene to save with a\n"
    "value that is not finite.\n"
    "\n"
    "exit status: 0 done; 1 a floating-point fault (the partial picture is still\n"
    "written) or a file that could not be written; 2 a bad command line or a\n"
    "scene file that is refused (nothing is drawn or written).\n"
    "The JSON of --probe, --seam and --construct is valid JSON whatever the data: a value that\n"
    "is not finite (a net near the largest number, say) is null, the object's\n"
    "\"fault\" names the first one (\"du[0]: not a number\"), and the exit status is 1.\n";

std::string OverlaysByProgram() {
  std::string lines;
  for (const ProgramRecord& record : AllPrograms())
    lines.append("  ").append(record.name).append(": ").append(OverlayNames(record.module)).append("\n");
  return lines;
}

int PrintHelp(std::FILE* out, std::FILE* err) {
  std::string programs;
  for (const ProgramRecord& record : AllPrograms()) programs.append(" ").append(record.name);
  // The help text goes in as an argument, not as the format, so a percent sign in it would be
  // printed as it is.
  std::fprintf(out, "%sprograms:%s\noverlays:\n%s", kHelp, programs.c_str(),
               OverlaysByProgram().c_str());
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
  // Debug and info messages are dropped whatever they say, but of the warnings and worse only
  // those that start with "QStandardPaths:". The rest still reach stderr.
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A file's write: on failure says so and gives the fault status.
int Reported(const QByteArray& path, const std::optional<QString>& error, std::FILE* err) {
  if (!error) return kSurfshotDone;
  std::fprintf(err, "surfshot: cannot write %s: %s\n", path.constData(), error->toLocal8Bit().constData());
  return kSurfshotFault;
}

// Writes the file whole; on failure says so and gives the fault status.
int Write(const QByteArray& path, const QByteArray& bytes, std::FILE* err) {
  return Reported(path, bytes.isEmpty() ? std::optional<QString>("the picture could not be encoded")
                                        : WriteWholeFile(path, bytes),
                  err);
}

// Draws, writes and prints what the command asks for; the exit status.
int Render(const SurfshotCommand& command, std::FILE* out, std::FILE* err) {
  int status = kSurfshotDone;
  if (!command.save_scene.isEmpty())
    status = Reported(command.save_scene, WriteSceneFile(command.save_scene, command.scene), err);
  if (!command.Draws()) return status;
  const ProgramRecord& program = *command.program;
  const SnapshotInput& input = command.input;
  const Snapshot snapshot = TakeSnapshot(program, input);
  const std::optional<int> patch =
      program.module.patch_count > 1 && input.probe ? std::optional(input.probe->patch + 1) : std::nullopt;
  std::optional<std::string> json_fault;
  if (snapshot.probe && command.probe_asked)
    std::fprintf(out, "%s\n",
                 ProbeJson(program.name, patch, input.probe->u, input.probe->v, *snapshot.probe, &json_fault)
                     .c_str());
  if (snapshot.construction) {
    // The list at the last step, the probe's fault told as the faces tell it.
    Outcome<PointConstruction> built{snapshot.construction, std::nullopt};
    if (std::isnan(snapshot.construction->probe_point.x) && snapshot.fault)
      built.fault = snapshot.fault->toStdString();
    const StepsText list = StepsTextOf(built, snapshot.construction->steps.size() - 1, input.construct->order);
    std::fprintf(out, "%s\n",
                 PointConstructionJson(program.name,
                                       program.module.patch_count > 1 ? std::optional(input.construct->patch + 1)
                                                                      : std::nullopt,
                                       *input.construct, *snapshot.construction, list, &json_fault)
                     .c_str());
  }
  if (snapshot.seam) std::fprintf(out, "%s\n", SeamJson(program.name, *snapshot.seam, &json_fault).c_str());
  if (json_fault) {
    std::fprintf(err, "surfshot: %s: %s, written as null\n", std::string(program.name).c_str(),
                 json_fault->c_str());
    status = kSurfshotFault;
  }
  if (snapshot.fault) {
    std::fprintf(err, "surfshot: %s: %s\n", std::string(program.name).c_str(),
                 snapshot.fault->toUtf8().constData());
    status = kSurfshotFault;
  }
  const OutputPaths& paths = command.outputs;
  const std::pair<const QByteArray*, QByteArray> files[] = {
      {&paths.png, paths.png.isEmpty() ? QByteArray() : PngOf(snapshot.image)},
      {&paths.svg, QByteArray::fromStdString(paths.svg.isEmpty() ? "" : SvgOf(snapshot))},
      {&paths.obj, QByteArray::fromStdString(paths.obj.isEmpty() ? "" : ObjOf(snapshot))},
      {&paths.calls, QByteArray::fromStdString(paths.calls.isEmpty() ? "" : CallLogOf(snapshot.calls))},
  };
  for (const auto& [path, bytes] : files)
    if (!path->isEmpty()) status = std::max(status, Write(*path, bytes, err));
  return status;
}

int RenderAll(const QByteArray& folder, std::FILE* err) {
  const QString folder_name = QFile::decodeName(folder);
  if (QFile::encodeName(folder_name) != folder) {
    std::fprintf(err, "surfshot: cannot make %s: its name is not UTF-8\n", folder.constData());
    return kSurfshotFault;
  }
  // Only the last folder is made: a mistyped parent would otherwise become
  // a tree of folders nobody asked for.
  if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST) {
    const int error = errno;
    if (const std::optional<QString> deleted = DeletedFolder(folder))
      std::fprintf(err, "surfshot: cannot make %s: %s\n", folder.constData(), deleted->toUtf8().constData());
    else if (error == ENOENT)
      std::fprintf(err, "surfshot: cannot make %s: the folder it goes in is not there (--all makes only the last folder)\n",
                   folder.constData());
    else
      std::fprintf(err, "surfshot: cannot make %s: %s\n", folder.constData(), std::strerror(error));
    return kSurfshotFault;
  }
  struct stat made{};
  if (::stat(folder.constData(), &made) != 0 || !S_ISDIR(made.st_mode)) {
    std::fprintf(err, "surfshot: cannot make %s: another file has its name\n", folder.constData());
    return kSurfshotFault;
  }
  int status = kSurfshotDone;
  for (const ProgramRecord& program : AllPrograms()) {
    const QByteArray base = folder + (folder.endsWith('/') ? "" : "/") +
                            QByteArray(program.name.data(), program.name.size());
    SurfshotCommand command;
    command.program = &program;
    command.outputs.png = base + ".png";
    command.outputs.svg = base + ".svg";
    status = std::max(status, Render(command, stdout, err));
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
  if (command.action == SurfshotCommand::Action::kCheck)
    return GradeScenes(command.check_files, command.check_json, out, err);

  int qt_argc = 1;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    app = std::make_unique<QApplication>(qt_argc, argv);
  }
  if (command.action == SurfshotCommand::Action::kAll) return RenderAll(command.all_folder, err);
  return Render(command, out, err);
}
