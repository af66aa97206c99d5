#include "SurfshotCommandLine.h"

#include <QString>

#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "SameFile.h"

namespace {

enum class OptionKind { kInput, kOutput, kWeight };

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
};

// The options that come first and alone.
bool IsLoneOption(std::string_view argument) { return argument == "--help" || argument == "--all"; }

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// "--x1 --png f.png" is --x1 without its value, not a window edge "--png".
bool IsOptionName(std::string_view argument) { return FindOption(argument) || IsLoneOption(argument); }

// "IJ=VALUE": row I and column J of the weight grid, and the spin edit's text.
std::optional<WeightInput> ParseWeight(const QString& argument) {
  const auto in_grid = [](QChar c) { return c >= '0' && c <= '3'; };
  if (argument.size() < 3 || !in_grid(argument[0]) || !in_grid(argument[1]) || argument[2] != '=')
    return std::nullopt;
  return WeightInput{argument[0].digitValue(), argument[1].digitValue(), argument.mid(3)};
}

UsageProblem Problem(std::string text) { return UsageProblem{std::move(text)}; }

std::variant<SurfshotCommand, UsageProblem> ParseAll(int argc, char** argv) {
  if (argc < 3 || IsOptionName(argv[2])) return Problem("--all lacks a folder");
  if (argv[2][0] == '\0') return Problem("--all takes a folder, not an empty name");
  if (argc > 3) return Problem("unexpected argument after --all's folder: " + std::string(argv[3]));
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
    if (argc > 2) return Problem("--help takes no arguments, not " + std::string(argv[2]));
    SurfshotCommand command;
    command.action = SurfshotCommand::Action::kHelp;
    return command;
  }
  if (first == "--all") return ParseAll(argc, argv);

  SurfshotCommand command;
  command.program = FindProgram(first);
  if (!command.program) return Problem("unknown program: " + std::string(first));
  std::set<std::string_view> options_given;
  std::set<std::pair<int, int>> weights_given;
  std::vector<std::pair<const char*, QByteArray>> outputs_given;
  for (int i = 2; i < argc; i += 2) {
    const std::string_view argument = argv[i];
    if (IsLoneOption(argument)) return Problem(std::string(argument) + " comes first and alone");
    const OptionSpec* option = FindOption(argument);
    if (!option)
      return Problem((argument.size() > 1 && argument[0] == '-' ? "unknown option: "
                                                                : "unexpected argument: ") +
                     std::string(argument));
    const std::string name = option->name;
    if (i + 1 >= argc || IsOptionName(argv[i + 1])) return Problem(name + " lacks a value");
    const char* value = argv[i + 1];

    if (option->kind == OptionKind::kWeight) {
      const std::optional<WeightInput> weight = ParseWeight(QString::fromLocal8Bit(value));
      if (!weight)
        return Problem("--weight takes IJ=VALUE with I and J in 0..3, not " + std::string(value));
      if (!command.program->settings.weight_grid) return Problem("--weight applies to massnet only");
      if (!weights_given.insert({weight->row, weight->column}).second)
        return Problem("--weight " + std::string(value, 2) + " given twice");
      command.input.weights.push_back(*weight);
      continue;
    }
    if (!options_given.insert(option->name).second) return Problem(name + " given twice");
    if (option->kind == OptionKind::kInput) {
      command.input.*option->input = QString::fromLocal8Bit(value);
      continue;
    }
    const QByteArray path(value);
    if (path.isEmpty()) return Problem(name + " takes a file name, not an empty one");
    for (const auto& [other, other_path] : outputs_given)
      if (NameTheSameFile(path, other_path))
        return Problem(name + " names the same file as " + other + ": " + value);
    outputs_given.push_back({option->name, path});
    command.outputs.*option->output = path;
  }
  if (outputs_given.empty()) return Problem("no output: give --png, --svg, --obj or --calls");
  return command;
}
