#include "SceneFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "EscapedUtf8.h"
#include "SceneAdditions.h"
#include "JsonTextPrecheck.h"
#include "JsonNumber.h"
#include "Picture/NumberText.h"
#include "ProgramTable/PanelLimits.h"
#include "surfaces/ShortestText.h"

namespace {

using Json = nlohmann::json;

const char* const kViewKeys[] = {"alfa", "beta", "x1", "x2", "y1"};

// The member of an object, or nothing (a missing key).
const Json* Member(const Json& object, const std::string& key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Reads one scene, field by field; the first fault stops it and names the field.
class SceneReader {
 public:
  SceneReader(const ProgramRecord& program, std::string* error) : program_(program), error_(error) {}

  std::optional<Scene> Read(const Json& root) {
    Scene scene;
    if (!ReadInto(root, scene)) return std::nullopt;
    return scene;
  }

 private:
  bool ReadInto(const Json& root, Scene& scene) {
    const std::string program(program_.name);
    scene.program = program;
    const Json* name = Member(root, "program");
    if (!name || !name->is_string()) return Fail("program", !name ? "missing" : "not a text");
    if (name->get<std::string>() != program)
      return Fail("program", "a scene of " + ShownUtf8(name->get<std::string>()) + ", not of " + program);
    if (!ReadView(Member(root, "view"), scene.view)) return false;
    for (const PointGrid& built_in : program_.module.BuiltInData()) {
      PointGrid grid;
      if (!ReadGrid(Member(root, built_in.name), built_in, grid)) return false;
      scene.data.push_back(std::move(grid));
    }
    if (program_.settings.weight_grid) {
      scene.weights.emplace();
      if (!ReadWeights(Member(root, "weights"), *scene.weights)) return false;
    }
    if (!ReadSceneAdditions(root, program_, scene, error_)) return false;
    for (const auto& [key, value] : root.items())
      if (!Known(key)) return Fail(ShownUtf8(key), "not a key of a " + program + " scene");
    return true;
  }

  // Keeps the first fault; false, to be returned.
  bool Fail(const std::string& field, const std::string& problem) {
    *error_ = field + ": " + problem;
    return false;
  }

  bool Known(const std::string& key) const {
    if (key == "program" || key == "view" || IsSceneAdditionKey(key)) return true;
    if (key == "weights") return program_.settings.weight_grid;
    for (const PointGrid& grid : program_.module.BuiltInData())
      if (key == grid.name) return true;
    return false;
  }

  bool Number(const Json* value, const std::string& field, double& out) {
    const std::optional<std::string_view> problem = NumberProblem(value, out);
    return !problem || Fail(field, std::string(*problem));
  }

  bool WholeNumber(const Json* value, const std::string& field, int low, int high, int& out) {
    double number = 0;
    if (!Number(value, field, number)) return false;
    if (number != std::floor(number) || number < low || number > high)
      return Fail(field, "not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    out = int(number);
    return true;
  }

  // The horizontal angle, as far round as the view turns.
  bool TurnAngle(const Json* value, const std::string& field, int& out) {
    double number = 0;
    if (!Number(value, field, number)) return false;
    if (number != std::floor(number) || number < kTurnAlfaMin || number > kTurnAlfaMax ||
        !IsTurnAlfa(static_cast<long long>(number)))
      return Fail(field, std::string("not a whole number ") + kTurnAlfaRange);
    out = int(number);
    return true;
  }

  bool ReadView(const Json* value, SceneView& view) {
    if (!value || !value->is_object()) return Fail("view", !value ? "missing" : "not an object");
    for (const auto& [key, member] : value->items())
      if (std::find(std::begin(kViewKeys), std::end(kViewKeys), key) == std::end(kViewKeys))
        return Fail("view." + ShownUtf8(key), "not a key of the view");
    return TurnAngle(Member(*value, "alfa"), "view.alfa", view.alfa) &&
           WholeNumber(Member(*value, "beta"), "view.beta", kAngleMin, kAngleMax, view.beta) &&
           Number(Member(*value, "x1"), "view.x1", view.x1) &&
           Number(Member(*value, "x2"), "view.x2", view.x2) &&
           Number(Member(*value, "y1"), "view.y1", view.y1);
  }

  static std::string Indexed(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
  }

  bool ReadGrid(const Json* value, const PointGrid& built_in, PointGrid& grid) {
    const std::string& field = built_in.name;
    if (!value || !value->is_array()) return Fail(field, !value ? "missing" : "not a list of rows");
    grid.name = built_in.name;
    grid.rows = int(value->size());
    if (!SizeFits(field, "rows", grid.rows, built_in.rows)) return false;
    for (int i = 0; i < grid.rows; ++i) {
      const std::string row_field = Indexed(field, std::size_t(i));
      const Json& row = (*value)[std::size_t(i)];
      if (!row.is_array()) return Fail(row_field, "not a list of points");
      if (i == 0) {
        grid.columns = int(row.size());
        if (!SizeFits(row_field, "points", grid.columns, built_in.columns)) return false;
      } else if (int(row.size()) != grid.columns) {
        return Fail(row_field, std::to_string(row.size()) + " points, not " + std::to_string(grid.columns) +
                                   " as in row 0");
      }
      for (int j = 0; j < grid.columns; ++j)
        if (!ReadPoint(row[std::size_t(j)], Indexed(row_field, std::size_t(j)), grid.points.emplace_back()))
          return false;
    }
    return true;
  }

  // A size the program takes: the built-in one, or for a program of any
  // degree, 2 to kMaxDegree + 1.
  bool SizeFits(const std::string& field, const std::string& what, int size, int built_in_size) {
    if (!program_.module.any_degree) {
      if (size == built_in_size) return true;
      return Fail(field, std::to_string(size) + " " + what + ", not " + std::to_string(built_in_size));
    }
    if (size >= 2 && size <= kMaxDegree + 1) return true;
    return Fail(field, std::to_string(size) + " " + what + ": the degree must be 1 to " +
                           std::to_string(kMaxDegree) + " (2 to " + std::to_string(kMaxDegree + 1) + " " +
                           what + ")");
  }

  bool ReadPoint(const Json& value, const std::string& field, TPoint3D& point) {
    if (!value.is_array() || value.size() != 3) return Fail(field, "not a point [x, y, z]");
    return Number(&value[0], field + "[0]", point.x) && Number(&value[1], field + "[1]", point.y) &&
           Number(&value[2], field + "[2]", point.z);
  }

  bool ReadWeights(const Json* value, WeightSpinValues& weights) {
    if (!value || !value->is_array()) return Fail("weights", !value ? "missing" : "not a list of rows");
    if (value->size() != 4) return Fail("weights", std::to_string(value->size()) + " rows, not 4");
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string row_field = Indexed("weights", i);
      const Json& row = (*value)[i];
      if (!row.is_array() || row.size() != 4) return Fail(row_field, "not a row of 4 weights");
      for (std::size_t j = 0; j < 4; ++j)
        if (!WholeNumber(&row[j], Indexed(row_field, j), kWeightMin, kWeightMax, weights[i][j])) return false;
    }
    return true;
  }

  const ProgramRecord& program_;
  std::string* error_;
};

// The reader's account quotes the text it stopped at ("last read: '...'"),
// which may be a whole long string: shortened, as every outside text is.
std::string ShownAccount(const std::string& why) {
  const std::string quote = "last read: '";
  const std::size_t quoted = why.find(quote);
  if (quoted == std::string::npos) return EscapedUtf8(why);
  const std::size_t from = quoted + quote.size();
  std::size_t end = why.find("'; expected", from);
  if (end == std::string::npos) end = why.rfind('\'');
  if (end == std::string::npos || end < from) return EscapedUtf8(why);
  return EscapedUtf8(why.substr(0, from)) + ShownUtf8(why.substr(from, end - from)) + EscapedUtf8(why.substr(end));
}

// The reader's account of text that is not JSON, without its own numbering
// ("[json.exception.parse_error.101] parse error at line 1, column 3: why"),
// and the byte it stopped at. The account quotes the file's text where it
// stopped: escaped as every such text is.
std::string NotJson(const Json::exception& fault, const PrecheckedJsonText& prechecked) {
  std::string why = fault.what();
  const std::size_t colon = why.find(": ");
  if (colon != std::string::npos) why.erase(0, colon + 2);
  const auto* parse_error = dynamic_cast<const Json::parse_error*>(&fault);
  return "not JSON: " + ShownAccount(why) + (parse_error ? " at byte " + std::to_string(prechecked.FileByte(parse_error->byte)) : "");
}

}  // namespace

Scene BuiltInScene(const ProgramRecord& program) {
  const PanelSettings& s = program.settings;
  Scene scene{std::string(program.name),
              {s.alfa, s.beta, TextToFloat(s.edit_x1), TextToFloat(s.edit_x2), TextToFloat(s.edit_y1)},
              program.module.BuiltInData(),
              std::nullopt, {}, std::nullopt};
  if (s.weight_grid) {
    scene.weights.emplace();
    for (auto& row : *scene.weights) row.fill(kWeightStart);
  }
  return scene;
}

// Written by hand rather than by the JSON library, whose pretty form puts
// every number on a line of its own: a teacher edits these files, a row of
// the net a line.
std::string SceneText(const Scene& scene) {
  std::string json;
  auto point = [&json](const TPoint3D& p) {
    json.append("[").append(ShortestText(p.x)).append(", ").append(ShortestText(p.y));
    json.append(", ").append(ShortestText(p.z)).append("]");
  };
  // key: [ rows ], a row a line, each row written by row(i).
  auto table = [&json](const std::string& key, int count, auto&& row) {
    json.append(",\n    \"").append(key).append("\": [\n");
    for (int i = 0; i < count; ++i) {
      json.append("        [");
      row(i);
      json.append(i + 1 < count ? "],\n" : "]\n");
    }
    json.append("    ]");
  };
  const SceneView& v = scene.view;
  json.append("{\n    \"program\": \"").append(scene.program).append("\",\n");
  json.append("    \"view\": {\"alfa\": ").append(std::to_string(v.alfa));
  json.append(", \"beta\": ").append(std::to_string(v.beta));
  json.append(", \"x1\": ").append(ShortestText(v.x1)).append(", \"x2\": ").append(ShortestText(v.x2));
  json.append(", \"y1\": ").append(ShortestText(v.y1)).append("}");
  for (const PointGrid& grid : scene.data)
    table(grid.name, grid.rows, [&](int i) {
      for (int j = 0; j < grid.columns; ++j) {
        if (j) json.append(", ");
        point(grid.At(i, j));
      }
    });
  if (scene.weights)
    table("weights", 4, [&](int i) {
      for (int j = 0; j < 4; ++j) json.append(j ? ", " : "").append(std::to_string((*scene.weights)[i][j]));
    });
  AppendSceneAdditions(scene, json);
  return json.append("\n}\n");
}

namespace {

// The file's text as a JSON object, or nothing and why.
std::optional<Json> SceneDocument(std::string_view json, std::string* error) {
  const PrecheckedJsonText prechecked = PrecheckJsonText(std::string(json));
  if (!prechecked.fault.empty()) {
    *error = prechecked.fault;
    return std::nullopt;
  }
  Json document;
  try {
    document = Json::parse(prechecked.text);
  } catch (const Json::exception& fault) {
    *error = NotJson(fault, prechecked);
    return std::nullopt;
  }
  if (!document.is_object()) {
    *error = "not a scene: the file holds no JSON object";
    return std::nullopt;
  }
  return document;
}

}  // namespace

std::optional<Scene> ReadSceneText(std::string_view json, const ProgramRecord& program,
                                   std::string* error) {
  const std::optional<Json> document = SceneDocument(json, error);
  if (!document) return std::nullopt;
  return SceneReader(program, error).Read(*document);
}

std::optional<Scene> ReadAnySceneText(std::string_view json, std::string* error) {
  const std::optional<Json> document = SceneDocument(json, error);
  if (!document) return std::nullopt;
  const Json* name = Member(*document, "program");
  const ProgramRecord* program = name && name->is_string() ? FindProgram(name->get<std::string>()) : nullptr;
  if (name && name->is_string() && !program) {
    *error = "program: " + EscapedUtf8(name->get<std::string>()) + ": not one of the programs";
    return std::nullopt;
  }
  // Without a name, the first program's reader says what is missing.
  return SceneReader(program ? *program : AllPrograms().front(), error).Read(*document);
}

std::optional<std::string> UnsavableSceneField(const Scene& scene) {
  auto fault = [](const std::string& field, double value) -> std::optional<std::string> {
    if (std::isfinite(value)) return std::nullopt;
    return field + (std::isnan(value) ? ": not a number" : ": infinite") +
           ", and a scene holds finite numbers only";
  };
  const SceneView& v = scene.view;
  if (auto f = fault("view.x1", v.x1)) return f;
  if (auto f = fault("view.x2", v.x2)) return f;
  if (auto f = fault("view.y1", v.y1)) return f;
  for (const PointGrid& grid : scene.data)
    for (int i = 0; i < grid.rows; ++i)
      for (int j = 0; j < grid.columns; ++j) {
        const TPoint3D& p = grid.At(i, j);
        const std::string point = grid.name + "[" + std::to_string(i) + "][" + std::to_string(j) + "]";
        if (auto f = fault(point + "[0]", p.x)) return f;
        if (auto f = fault(point + "[1]", p.y)) return f;
        if (auto f = fault(point + "[2]", p.z)) return f;
      }
  return std::nullopt;
}
