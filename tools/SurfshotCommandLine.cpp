#include "SurfshotCommandLine.h"

#include <QString>

#include <algorithm>

#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "ConstructionOptions.h"
#include "Picture/NumberText.h"
#include "ProgramTable/PanelLimits.h"
#include "SameFile.h"
#include "Scenes/EscapedUtf8.h"
#include "Scenes/SceneInput.h"
#include "Scenes/SceneShowsOf.h"

namespace {

// An input types a text into the panel; an output names a file; a flag
// takes no value; a construction option a value of its own kind.
enum class OptionKind { kInput, kOutput, kWeight, kFlag, kShadeFlag, kConstruction, kScene };

// At most one of the two pointers is set, and it tells the parser where the value goes. Where both
// are null, the kind or the name decides.
struct OptionSpec {
  const char* name;
  OptionKind kind;
  std::optional<QString> SnapshotInput::*input;  // kInput: the text it types
  QByteArray OutputPaths::*output;               // kOutput: the file it names
};

const OptionSpec kOptions[] = {
    {"--alfa", OptionKind::kInput, &SnapshotInput::alfa, nullptr},
    {"--beta", OptionKind::kInput, &SnapshotInput::beta, nullptr},
    {"--x1", OptionKind::kInput, &SnapshotInput::x1, nullptr},
    {"--x2", OptionKind::kInput, &SnapshotInput::x2, nullptr},
    {"--y1", OptionKind::kInput, &SnapshotInput::y1, nullptr},
    {"--weight", OptionKind::kWeight, nullptr, nullptr},
    {"--png", OptionKind::kOutput, nullptr, &OutputPaths::png},
    {"--svg", OptionKind::kOutput, nullptr, &OutputPaths::svg},
    {"--obj", OptionKind::kOutput, nullptr, &OutputPaths::obj},
    {"--calls", OptionKind::kOutput, nullptr, &OutputPaths::calls},
    {"--save-scene", OptionKind::kOutput, nullptr, nullptr},
    {"--scene", OptionKind::kScene, nullptr, nullptr},
    {"--probe", OptionKind::kConstruction, nullptr, nullptr},
    {"--patch", OptionKind::kConstruction, nullptr, nullptr},
    {"--construct", OptionKind::kConstruction, nullptr, nullptr},
    {"--construct-order", OptionKind::kConstruction, nullptr, nullptr},
    {"--overlay", OptionKind::kConstruction, nullptr, nullptr},
    {"--palette", OptionKind::kConstruction, nullptr, nullptr},
    {"--shade", OptionKind::kConstruction, nullptr, nullptr},
    {"--stripes", OptionKind::kConstruction, nullptr, nullptr},
    {"--stripe-angle", OptionKind::kConstruction, nullptr, nullptr},
    {"--shade-alone", OptionKind::kShadeFlag, nullptr, nullptr},
    {"--comb", OptionKind::kConstruction, nullptr, nullptr},
    {"--seam-comb", OptionKind::kShadeFlag, nullptr, nullptr},
    {"--seam", OptionKind::kFlag, nullptr, nullptr},
    {"--break-join", OptionKind::kFlag, nullptr, nullptr},
};

// The options that come first and alone.
bool IsLoneOption(std::string_view argument) {
  return argument == "--help" || argument == "--all" || argument == "--check";
}

const OptionSpec* FindOption(std::string_view name) {
  // Whole names are compared, so a shortened "--pal" or a joined "--png=f.png" finds nothing. The
  // pointer leads into the static table, so it stays valid after the call.
  for (const OptionSpec& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// "--x1 --png f.png" is --x1 without its value, not a window edge "--png".
bool IsOptionName(std::string_view argument) { return FindOption(argument) || IsLoneOption(argument); }

// "IJ=VALUE": row I and column J of the weight grid, and the spin edit's text.
std::optional<WeightInput> ParseWeight(const QString& argument) {
  // Only these four characters pass, so digitValue gives 0 to 3, which ApplyScene uses as an index
  // without a further check.
  const auto in_grid = [](QChar c) { return c >= '0' && c <= '3'; };
  // The length test comes first, as the lookups after it need three characters.
  if (argument.size() < 3 || !in_grid(argument[0]) || !in_grid(argument[1]) || argument[2] != '=')
    return std::nullopt;
  // "12=7" gives row 1, column 2 and the text "7". "12=" passes too, with an empty text.
  return WeightInput{argument[0].digitValue(), argument[1].digitValue(), argument.mid(3)};
}

UsageProblem Problem(std::string text) { return UsageProblem{std::move(text)}; }

// "v=0.5" (the curve v = 0.5, u running) or "u=0.25", with ",2" for the
// second of two patches.
std::optional<IsoCurve> ParseIsoCurve(std::string_view text, int patches) {
  if (text.size() < 3 || (text[0] != 'u' && text[0] != 'v') || text[1] != '=') return std::nullopt;
  IsoCurve curve;
  curve.along_u = text[0] == 'v';
  std::string_view number = text.substr(2);
  if (const std::size_t comma = number.find(','); comma != std::string_view::npos) {
    const std::string_view patch = number.substr(comma + 1);
    if (patches < 2 || (patch != "1" && patch != "2")) return std::nullopt;
    curve.patch = patch == "2" ? 1 : 0;
    number = number.substr(0, comma);
  }
  const auto parameters = ParseProbeParameters(std::string(number) + ",0");
  if (!parameters) return std::nullopt;
  curve.at = parameters->first;
  return curve;
}

// --shade, --stripes, --stripe-angle, --comb into the shading.
std::optional<UsageProblem> ReadShading(const std::string& name, const char* value, int patches,
                                        Shading& shading) {
  if (name == "--comb") {
    const std::optional<IsoCurve> curve = ParseIsoCurve(value, patches);
    if (!curve)
      return Problem("--comb takes v=T or u=T with T in 0..1" +
                     std::string(patches > 1 ? " (and ,1 or ,2 for the patch)" : "") + ", not " +
                     std::string(value));
    shading.comb = *curve;
  } else if (name == "--shade") {
    const std::optional<ShadeMode> mode = ShadeModeNamed(value);
    if (!mode || *mode == ShadeMode::kNone)
      return Problem("--shade takes lit, zebra, gaussian or mean, not " + std::string(value));
    shading.mode = *mode;
  } else if (name == "--stripes") {
    const std::optional<int> stripes = TextToWholeNumber(value);
    if (!stripes || *stripes < 1 || *stripes > kMaxStripes)
      return Problem("--stripes takes a whole number from 1 to " + std::to_string(kMaxStripes) +
                     ", not " + std::string(value));
    shading.stripes = *stripes;
  } else {
    const std::optional<int> angle = TextToWholeNumber(value);
    if (!angle || *angle < 0 || *angle >= 180)
      return Problem("--stripe-angle takes whole degrees from 0 to 179, not " + std::string(value));
    shading.stripe_angle = *angle;
  }
  return std::nullopt;
}

// --probe, --patch, --overlay, --palette into the command.
std::optional<UsageProblem> ReadConstruction(const std::string& name, const char* value,
                                             const ProgramRecord& program, SurfshotCommand& command,
                                             std::optional<std::string>& patch) {
  if (name == "--probe") {
    const auto parameters = ParseProbeParameters(value);
    if (!parameters) return Problem("--probe takes U,V, two numbers in 0..1, not " + ShownUtf8(value));
    command.input.probe = ProbeSpot{0, parameters->first, parameters->second};
    command.probe_asked = true;
  } else if (name == "--patch") {
    patch = value;
  } else if (name == "--construct") {
    const auto parameters = ParseProbeParameters(value);
    if (!parameters) return Problem("--construct takes U,V, two numbers in 0..1, not " + ShownUtf8(value));
    ConstructSpot& spot = command.input.construct.emplace(command.input.construct.value_or(ConstructSpot{}));
    spot.u = parameters->first;
    spot.v = parameters->second;
  } else if (name == "--construct-order") {
    const std::string_view order = value;
    if (order != "uv" && order != "vu") return Problem("--construct-order takes uv or vu, not " + ShownUtf8(value));
    ConstructSpot& spot = command.input.construct.emplace(command.input.construct.value_or(ConstructSpot{}));
    spot.order = order == "uv" ? ConstructOrder::kUFirst : ConstructOrder::kVFirst;
  } else if (name == "--shade" || name == "--stripes" || name == "--stripe-angle" || name == "--comb") {
    return ReadShading(name, value, program.module.patch_count, command.input.shading);
  } else if (name == "--overlay") {
    std::string problem;
    const auto overlays = ParseOverlays(program.module, value, &problem);
    if (!overlays) return Problem(problem);
    command.input.overlays = *overlays;
  } else {
    const std::optional<Palette> palette = PaletteNamed(value);
    if (!palette) return Problem("--palette takes default or safe, not " + ShownUtf8(value));
    command.input.palette = *palette;
  }
  return std::nullopt;
}

// The scene the command draws: its view and data under the options, which
// are typed over it as into the panel. A scene holds what the panel can
// show: the horizontal angle as far round as the view turns it, the
// vertical one from 1 to 89, whole weights from 0 to 500.
std::optional<UsageProblem> ApplyScene(Scene scene, SurfshotCommand& command,
                                       const std::set<std::string_view>& given) {
  SnapshotInput& input = command.input;
  auto angle = [](const std::optional<QString>& text, const char* option, bool turns,
                  int& out) -> std::optional<UsageProblem> {
    if (!text) return std::nullopt;
    const std::optional<int> value = TextToWholeNumber(text->toStdString());
    const bool fits = value && (turns ? IsTurnAlfa(*value) : *value >= kAngleMin && *value <= kAngleMax);
    if (!fits)
      return Problem(std::string(option) + " " + ShownUtf8(text->toStdString()) + ": a scene takes " +
                     (turns ? std::string("whole degrees ") + kTurnAlfaRange
                            : "whole degrees from " + std::to_string(kAngleMin) + " to " +
                                  std::to_string(kAngleMax)));
    out = *value;
    return std::nullopt;
  };
  const bool saves = !command.save_scene.isEmpty();
  if (saves) {
    if (auto problem = angle(input.alfa, "--alfa", true, scene.view.alfa)) return problem;
    if (auto problem = angle(input.beta, "--beta", false, scene.view.beta)) return problem;
  }
  if (input.x1) scene.view.x1 = TextToFloat(input.x1->toStdString());
  if (input.x2) scene.view.x2 = TextToFloat(input.x2->toStdString());
  if (input.y1) scene.view.y1 = TextToFloat(input.y1->toStdString());
  for (const WeightInput& weight : input.weights) {
    const std::optional<int> value = TextToWholeNumber(weight.text.toStdString());
    if (saves && (!value || *value < kWeightMin || *value > kWeightMax))
      return Problem("--weight " + ShownUtf8(weight.text.toStdString()) + ": a scene takes whole weights from " +
                     std::to_string(kWeightMin) + " to " + std::to_string(kWeightMax));
    if (value) (*scene.weights)[weight.row][weight.column] = *value;
  }
  // The scene's view and weights where no option types over them.
  const PanelInput typed = SceneInput(scene, StartInput(*command.program));
  const std::pair<std::optional<QString>*, const std::string*> texts[] = {
      {&input.alfa, &typed.alfa}, {&input.beta, &typed.beta}, {&input.x1, &typed.x1},
      {&input.x2, &typed.x2},     {&input.y1, &typed.y1}};
  for (const auto& [text, from] : texts)
    if (!*text) *text = QString::fromStdString(*from);
  if (scene.weights)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (std::none_of(input.weights.begin(), input.weights.end(),
                         [i, j](const WeightInput& w) { return w.row == i && w.column == j; }))
          input.weights.push_back({i, j, QString::fromStdString(typed.weights[i][j])});
  input.data = scene.data;
  // What the scene shows, where no option sets it; the scene saved shows
  // what is drawn.
  const Construction shown = ConstructionOf(scene.shows);
  const auto over = [&given](const char* option) { return given.count(option) > 0; };
  if (!over("--overlay")) input.overlays = shown.overlays;
  if (!over("--probe")) input.probe = shown.probe;
  if (!over("--overlay")) input.scene_construction = shown.construct;
  if (!over("--palette")) input.palette = shown.palette;
  if (!over("--break-join")) input.join_broken = scene.shows.join_broken;
  // The shading's options typed replace the scene's shading; without
  // --shade they shade as the scene does.
  if (!over("--shade") && !over("--stripes") && !over("--stripe-angle") && !over("--shade-alone") &&
      !over("--comb") && !over("--seam-comb"))
    input.shading = shown.shading;
  else if (!over("--shade"))
    input.shading.mode = shown.shading.mode;
  scene.shows = ShowsOf(command.program->module,
                        Construction{input.overlays, input.palette, input.probe, std::nullopt, input.shading,
                                     input.scene_construction},
                        input.join_broken);
  command.scene = std::move(scene);
  return std::nullopt;
}

// --check [--json] FILE...
std::variant<SurfshotCommand, UsageProblem> ParseCheck(int argc, char** argv) {
  SurfshotCommand command;
  command.action = SurfshotCommand::Action::kCheck;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--json") {
      if (command.check_json) return Problem("--json given twice");
      command.check_json = true;
    } else if (argument.empty()) {
      return Problem("--check takes scene files, not an empty name");
    } else if (argument[0] == '-') {
      return Problem("unknown option with --check: " + std::string(argument) + " (a file of that name: ./" +
                     std::string(argument) + ")");
    } else {
      command.check_files.emplace_back(argv[i]);
    }
  }
  if (command.check_files.empty()) return Problem("--check lacks a scene file");
  return command;
}

std::variant<SurfshotCommand, UsageProblem> ParseAll(int argc, char** argv) {
  if (argc < 3 || IsOptionName(argv[2])) return Problem("--all lacks a folder");
  if (argv[2][0] == '\0') return Problem("--all takes a folder, not an empty name");
  if (argc > 3) return Problem("unexpected argument after --all's folder: " + ShownUtf8(argv[3]));
  SurfshotCommand command;
  command.action = SurfshotCommand::Action::kAll;
  command.all_folder = argv[2];
  return command;
}

}  // namespace

std::variant<SurfshotCommand, UsageProblem> ParseSurfshotCommandLine(int argc, char** argv) {
  if (argc < 2) return Problem("no program");
  const std::string_view first = argv[1];
  if (first == "--help") {
    if (argc > 2) return Problem("--help takes no arguments, not " + ShownUtf8(argv[2]));
    SurfshotCommand command;
    command.action = SurfshotCommand::Action::kHelp;
    return command;
  }
  if (first == "--all") return ParseAll(argc, argv);
  if (first == "--check") return ParseCheck(argc, argv);

  SurfshotCommand command;
  command.program = FindProgram(first);
  if (!command.program) return Problem("unknown program: " + ShownUtf8(first));
  const ProgramRecord& program = *command.program;
  std::set<std::string_view> options_given;
  std::set<std::pair<int, int>> weights_given;
  std::vector<std::pair<const char*, QByteArray>> outputs_given;
  std::optional<Scene> scene_read;
  std::optional<std::string> patch;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (IsLoneOption(argument)) return Problem(std::string(argument) + " comes first and alone");
    const OptionSpec* option = FindOption(argument);
    if (!option)
      return Problem((argument.size() > 1 && argument[0] == '-' ? "unknown option: "
                                                                : "unexpected argument: ") +
                     ShownUtf8(argument));
    const std::string name = option->name;
    if (option->kind != OptionKind::kWeight && !options_given.insert(option->name).second)
      return Problem(name + " given twice");
    if (option->kind == OptionKind::kShadeFlag) {
      if (name == "--shade-alone") {
        command.input.shading.lines = false;
      } else {
        if (program.module.patch_count < 2)
          return Problem(name + " applies to the programs of two joined patches only");
        command.input.shading.seam_comb = true;
      }
      continue;
    }
    if (option->kind == OptionKind::kFlag) {
      if (!program.module.breakable_join)
        return Problem(name + " applies to the programs of two joined patches only");
      (name == "--seam" ? command.input.seam : command.input.join_broken) = true;
      continue;
    }
    if (i + 1 >= argc || IsOptionName(argv[i + 1])) return Problem(name + " lacks a value");
    const char* value = argv[++i];

    switch (option->kind) {
      case OptionKind::kWeight: {
        const std::optional<WeightInput> weight = ParseWeight(QString::fromLocal8Bit(value));
        if (!weight)
          return Problem("--weight takes IJ=VALUE with I and J in 0..3, not " + ShownUtf8(value));
        if (!program.settings.weight_grid) return Problem("--weight applies to massnet only");
        if (!weights_given.insert({weight->row, weight->column}).second)
          return Problem("--weight " + std::string(value, 2) + " given twice");
        command.input.weights.push_back(*weight);
        break;
      }
      case OptionKind::kInput:
        command.input.*option->input = QString::fromLocal8Bit(value);
        break;
      case OptionKind::kScene: {
        QString error;
        scene_read = ReadSceneFile(QByteArray(value), program, &error);
        if (!scene_read) return Problem("--scene " + error.toStdString());
        break;
      }
      case OptionKind::kConstruction:
        if (std::optional<UsageProblem> problem = ReadConstruction(name, value, program, command, patch))
          return *problem;
        break;
      case OptionKind::kOutput: {
        const QByteArray path(value);
        if (path.isEmpty()) return Problem(name + " takes a file name, not an empty one");
        for (const auto& [other, other_path] : outputs_given)
          if (NameTheSameFile(path, other_path))
            return Problem(name + " names the same file as " + other + ": " + value);
        outputs_given.push_back({option->name, path});
        if (option->output) command.outputs.*option->output = path;
        else command.save_scene = path;
        break;
      }
      case OptionKind::kFlag:
      case OptionKind::kShadeFlag: break;
    }
  }
  if (options_given.count("--construct-order") && !options_given.count("--construct"))
    return Problem("--construct-order goes with --construct");
  if (patch) {
    if (!command.input.probe && !command.input.construct) return Problem("--patch goes with --probe or --construct");
    if (program.module.patch_count < 2) return Problem("--patch: this program has one patch");
    if (*patch != "1" && *patch != "2") return Problem("--patch takes 1 or 2, not " + ShownUtf8(*patch));
    (command.input.probe ? command.input.probe->patch : command.input.construct->patch) = *patch == "1" ? 0 : 1;
  }
  if (command.input.probe && command.input.seam)
    return Problem("--probe and --seam print one JSON object each: give one");
  if (command.input.construct && (command.input.probe || command.input.seam))
    return Problem(std::string(command.input.probe ? "--probe" : "--seam") +
                   " and --construct print one JSON object each: give one");
  if (outputs_given.empty() && !command.input.probe && !command.input.seam && !command.input.construct)
    return Problem("no output: give --png, --svg, --obj, --calls, --save-scene, --probe or --seam");
  if (std::optional<UsageProblem> problem =
          ApplyScene(scene_read ? *scene_read : BuiltInScene(program), command, options_given))
    return *problem;
  // The scene's probe spot serves the probe's mark too.
  if (std::find(command.input.overlays.begin(), command.input.overlays.end(), "probe") !=
          command.input.overlays.end() &&
      !command.input.probe)
    return Problem("--overlay probe needs --probe U,V");
  const Shading& shading = command.input.shading;
  if (shading.mode == ShadeMode::kNone &&
      (options_given.count("--stripes") || options_given.count("--stripe-angle") ||
       options_given.count("--shade-alone")))
    return Problem("--stripes, --stripe-angle and --shade-alone go with --shade (or a scene that shades)");
  return command;
}

bool SurfshotCommand::Draws() const {
  return !outputs.png.isEmpty() || !outputs.svg.isEmpty() || !outputs.obj.isEmpty() ||
         !outputs.calls.isEmpty() || probe_asked || input.seam || input.construct;
}