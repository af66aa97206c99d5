#include "Scene.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "Picture/NumberText.h"
#include "ProgramTable/PanelLimits.h"
#include "EscapedText.h"
#include "JsonPrecheck.h"
#include "surfaces/ShortestText.h"
#include "Export/RegularFile.h"
#include "Export/WholeFile.h"

namespace {

const char* const kViewKeys[] = {"alfa", "beta", "x1", "x2", "y1"};

QString Name(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Reads one scene, field by field; the first fault stops it and names the field.
class SceneReader {
 public:
  SceneReader(const ProgramRecord& program, QString* error) : program_(program), error_(error) {}

  std::optional<Scene> Read(const QJsonObject& root) {
    Scene scene;
    if (!ReadInto(root, scene)) return std::nullopt;
    return scene;
  }

 private:
  bool ReadInto(const QJsonObject& root, Scene& scene) {
    scene.program = std::string(program_.name);
    const QJsonValue name = root.value("program");
    if (!name.isString()) return Fail("program", name.isUndefined() ? "missing" : "not a text");
    if (name.toString() != Name(program_.name))
      return Fail("program", "a scene of " + EscapedText(name.toString()) + ", not of " + Name(program_.name));
    if (!ReadView(root.value("view"), scene.view)) return false;
    for (const PointGrid& built_in : program_.module.BuiltInData()) {
      PointGrid grid;
      if (!ReadGrid(root.value(Name(built_in.name)), built_in, grid)) return false;
      scene.data.push_back(std::move(grid));
    }
    if (program_.settings.weight_grid) {
      scene.weights.emplace();
      if (!ReadWeights(root.value("weights"), *scene.weights)) return false;
    }
    for (const QString& key : root.keys())
      if (!Known(key)) return Fail(EscapedText(key), "not a key of a " + Name(program_.name) + " scene");
    return true;
  }

  // Keeps the first fault; false, to be returned.
  bool Fail(const QString& field, const QString& problem) {
    *error_ = field + ": " + problem;
    return false;
  }

  bool Known(const QString& key) const {
    if (key == "program" || key == "view") return true;
    if (key == "weights") return program_.settings.weight_grid;
    for (const PointGrid& grid : program_.module.BuiltInData())
      if (key == Name(grid.name)) return true;
    return false;
  }

  bool Number(const QJsonValue& value, const QString& field, double& out) {
    if (value.isUndefined()) return Fail(field, "missing");
    if (!value.isDouble()) return Fail(field, "not a number");
    out = value.toDouble();
    if (!std::isfinite(out)) return Fail(field, "not a finite number");
    return true;
  }

  bool WholeNumber(const QJsonValue& value, const QString& field, int low, int high, int& out) {
    double number = 0;
    if (!Number(value, field, number)) return false;
    if (number != std::floor(number) || number < low || number > high)
      return Fail(field, QString("not a whole number from %1 to %2").arg(low).arg(high));
    out = int(number);
    return true;
  }

  // The horizontal angle, as far round as the view turns.
  bool TurnAngle(const QJsonValue& value, const QString& field, int& out) {
    double number = 0;
    if (!Number(value, field, number)) return false;
    if (number != std::floor(number) || number < kTurnAlfaMin || number > kTurnAlfaMax ||
        !IsTurnAlfa(static_cast<long long>(number)))
      return Fail(field, QString("not a whole number ") + kTurnAlfaRange);
    out = int(number);
    return true;
  }

  bool ReadView(const QJsonValue& value, SceneView& view) {
    if (!value.isObject()) return Fail("view", value.isUndefined() ? "missing" : "not an object");
    const QJsonObject object = value.toObject();
    for (const QString& key : object.keys())
      if (std::find(std::begin(kViewKeys), std::end(kViewKeys), key) == std::end(kViewKeys))
        return Fail("view." + EscapedText(key), "not a key of the view");
    return TurnAngle(object.value("alfa"), "view.alfa", view.alfa) &&
           WholeNumber(object.value("beta"), "view.beta", kAngleMin, kAngleMax, view.beta) &&
           Number(object.value("x1"), "view.x1", view.x1) &&
           Number(object.value("x2"), "view.x2", view.x2) &&
           Number(object.value("y1"), "view.y1", view.y1);
  }

  bool ReadGrid(const QJsonValue& value, const PointGrid& built_in, PointGrid& grid) {
    const QString field = Name(built_in.name);
    if (!value.isArray()) return Fail(field, value.isUndefined() ? "missing" : "not a list of rows");
    const QJsonArray rows = value.toArray();
    grid.name = built_in.name;
    grid.rows = int(rows.size());
    if (!SizeFits(field, "rows", grid.rows, built_in.rows)) return false;
    for (int i = 0; i < grid.rows; ++i) {
      const QString row_field = QString("%1[%2]").arg(field).arg(i);
      if (!rows[i].isArray()) return Fail(row_field, "not a list of points");
      const QJsonArray row = rows[i].toArray();
      if (i == 0) {
        grid.columns = int(row.size());
        if (!SizeFits(row_field, "points", grid.columns, built_in.columns)) return false;
      } else if (row.size() != grid.columns) {
        return Fail(row_field, QString("%1 points, not %2 as in row 0").arg(row.size()).arg(grid.columns));
      }
      for (int j = 0; j < grid.columns; ++j)
        if (!ReadPoint(row[j], QString("%1[%2]").arg(row_field).arg(j), grid.points.emplace_back()))
          return false;
    }
    return true;
  }

  // A size the program takes: the built-in one, or for a program of any
  // degree, 2 to kMaxDegree + 1.
  bool SizeFits(const QString& field, const char* what, int size, int built_in_size) {
    if (!program_.module.any_degree) {
      if (size == built_in_size) return true;
      return Fail(field, QString("%1 %2, not %3").arg(size).arg(what).arg(built_in_size));
    }
    if (size >= 2 && size <= kMaxDegree + 1) return true;
    return Fail(field, QString("%1 %2: the degree must be 1 to %3 (2 to %4 %2)")
                            .arg(size).arg(what).arg(kMaxDegree).arg(kMaxDegree + 1));
  }

  bool ReadPoint(const QJsonValue& value, const QString& field, TPoint3D& point) {
    if (!value.isArray() || value.toArray().size() != 3)
      return Fail(field, "not a point [x, y, z]");
    const QJsonArray xyz = value.toArray();
    return Number(xyz[0], field + "[0]", point.x) && Number(xyz[1], field + "[1]", point.y) &&
           Number(xyz[2], field + "[2]", point.z);
  }

  bool ReadWeights(const QJsonValue& value, WeightSpinValues& weights) {
    if (!value.isArray()) return Fail("weights", value.isUndefined() ? "missing" : "not a list of rows");
    const QJsonArray rows = value.toArray();
    if (rows.size() != 4) return Fail("weights", QString("%1 rows, not 4").arg(rows.size()));
    for (int i = 0; i < 4; ++i) {
      const QString row_field = QString("weights[%1]").arg(i);
      if (!rows[i].isArray() || rows[i].toArray().size() != 4)
        return Fail(row_field, "not a row of 4 weights");
      for (int j = 0; j < 4; ++j)
        if (!WholeNumber(rows[i].toArray()[j], QString("%1[%2]").arg(row_field).arg(j), kWeightMin,
                         kWeightMax, weights[i][j]))
          return false;
    }
    return true;
  }

  const ProgramRecord& program_;
  QString* error_;
};

}  // namespace

Scene BuiltInScene(const ProgramRecord& program) {
  const PanelSettings& s = program.settings;
  Scene scene{std::string(program.name),
              {s.alfa, s.beta, TextToFloat(s.edit_x1), TextToFloat(s.edit_x2), TextToFloat(s.edit_y1)},
              program.module.BuiltInData(),
              std::nullopt};
  if (s.weight_grid) {
    scene.weights.emplace();
    for (auto& row : *scene.weights) row.fill(kWeightStart);
  }
  return scene;
}

// Written by hand rather than by QJsonDocument, which puts every number on
// a line of its own: a teacher edits these files, a row of the net a line.
QByteArray SceneJson(const Scene& scene) {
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
  return QByteArray::fromStdString(json.append("\n}\n"));
}

std::optional<Scene> ParseScene(const QByteArray& json, const ProgramRecord& program,
                                QString* error) {
  const PrecheckedJson prechecked = PrecheckJson(json);
  if (!prechecked.fault.isEmpty()) {
    *error = prechecked.fault;
    return std::nullopt;
  }
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(prechecked.text, &parse_error);
  if (parse_error.error != QJsonParseError::NoError) {
    *error = QString("not JSON: %1 at byte %2").arg(parse_error.errorString()).arg(parse_error.offset);
    return std::nullopt;
  }
  if (!document.isObject()) {
    *error = "not a scene: the file holds no JSON object";
    return std::nullopt;
  }
  return SceneReader(program, error).Read(document.object());
}

std::optional<Scene> ReadSceneFile(const QString& path, const ProgramRecord& program,
                                   QString* error) {
  QString problem;
  std::optional<Scene> scene;
  if (const std::optional<QByteArray> json = ReadRegularFile(QFile::encodeName(path), kMaxSceneFileBytes, &problem))
    scene = ParseScene(*json, program, &problem);
  else
    problem = "cannot be read: " + problem;
  if (!scene) *error = path + ": " + problem;
  return scene;
}

std::optional<QString> UnsavableField(const Scene& scene) {
  auto fault = [](const QString& field, double value) -> std::optional<QString> {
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
        const QString point = QString("%1[%2][%3]").arg(Name(grid.name)).arg(i).arg(j);
        if (auto f = fault(point + "[0]", p.x)) return f;
        if (auto f = fault(point + "[1]", p.y)) return f;
        if (auto f = fault(point + "[2]", p.z)) return f;
      }
  return std::nullopt;
}

std::optional<QString> WriteSceneFile(const QByteArray& path, const Scene& scene) {
  if (std::optional<QString> field = UnsavableField(scene)) return field;
  return WriteWholeFile(path, SceneJson(scene));
}
