#include "SceneAdditions.h"

#include <algorithm>
#include <cmath>

#include "EscapedUtf8.h"
#include "JsonNumber.h"
#include "TaskCheck.h"
#include "surfaces/Overlays.h"
#include "surfaces/ShortestText.h"

namespace {

using Json = nlohmann::json;

const char* const kAdditionKeys[] = {"join_broken", "overlays", "palette", "probe", "shading", "construction", "task"};
const char* const kCheckKinds[] = {"point", "seam", "weight", "net"};
const char* const kSeamNames[] = {"none", "C0", "C1", "C2"};  // order + 1

const Json* Member(const Json& object, const std::string& key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::string Indexed(const std::string& field, std::size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

// Reads the optional fields; the first fault stops it and names the field.
class AdditionsReader {
 public:
  AdditionsReader(const ProgramRecord& program, const SurfaceData& data, std::string* error)
      : program_(program), data_(data), error_(error) {}

  bool Read(const Json& root, SceneShows& shows, std::optional<Task>& task) {
    if (const Json* join = Member(root, "join_broken")) {
      if (!join->is_boolean()) return Fail("join_broken", "not true or false");
      shows.join_broken = join->get<bool>();
      if (shows.join_broken && !program_.module.breakable_join)
        return Fail("join_broken", "this program has no join to break");
    }
    if (const Json* overlays = Member(root, "overlays"))
      if (!ReadOverlays(*overlays, shows.overlays)) return false;
    if (const Json* palette = Member(root, "palette")) {
      const std::optional<Palette> named =
          palette->is_string() ? PaletteNamed(palette->get<std::string>()) : std::nullopt;
      if (!named) return Fail("palette", "not \"default\" or \"safe\"");
      shows.palette = *named;
    }
    if (const Json* probe = Member(root, "probe")) {
      if (!Keys(*probe, "probe", {"patch", "u", "v"})) return false;
      ProbeSpot& spot = shows.probe.emplace();
      if (!Spot(*probe, "probe", spot)) return false;
      spot = OnProbeSteps(spot);  // as the probe's sliders show it: every face one spot
    }
    if (const Json* shading = Member(root, "shading"))
      if (!ReadShading(*shading, shows.shading)) return false;
    if (const Json* construction = Member(root, "construction"))
      if (!ReadConstruction(*construction, shows)) return false;
    if (const Json* found = Member(root, "task")) return ReadTask(*found, task.emplace());
    return true;
  }

 private:
  bool Fail(const std::string& field, const std::string& problem) {
    *error_ = field + ": " + problem;
    return false;
  }

  // An object of the keys given, none other.
  bool Keys(const Json& value, const std::string& field, std::initializer_list<const char*> keys) {
    if (!value.is_object()) return Fail(field, "not an object");
    for (const auto& [key, member] : value.items())
      if (std::none_of(keys.begin(), keys.end(), [&key = key](const char* k) { return key == k; }))
        return Fail(field + "." + EscapedUtf8(key), "not a key of " + field);
    return true;
  }

  bool Number(const Json* value, const std::string& field, double& out) {
    const std::optional<std::string_view> problem = NumberProblem(value, out);
    return !problem || Fail(field, std::string(*problem));
  }

  bool InRange(const Json* value, const std::string& field, double low, double high, double& out) {
    if (!Number(value, field, out)) return false;
    if (out < low || out > high)
      return Fail(field, "not in " + ShortestText(low) + ".." + ShortestText(high));
    return true;
  }

  bool WholeIndex(const Json* value, const std::string& field, int count, const std::string& of, int& out) {
    double number = 0;
    if (!Number(value, field, number)) return false;
    if (number != std::floor(number) || number < 0 || number >= count)
      return Fail(field, "not a whole number from 0 to " + std::to_string(count - 1) + " (" + of + ")");
    out = int(number);
    return true;
  }

  bool Flag(const Json& value, const std::string& field, bool& out) {
    if (!value.is_boolean()) return Fail(field, "not true or false");
    out = value.get<bool>();
    return true;
  }

  // {"mode": NAME, and at will "stripes", "stripe_angle", "lines", "comb":
  // {"patch", "along": "u" or "v", "at"}, "seam_comb"}.
  bool ReadShading(const Json& value, Shading& shading) {
    if (!Keys(value, "shading", {"mode", "stripes", "stripe_angle", "lines", "comb", "seam_comb"})) return false;
    const Json* mode = Member(value, "mode");
    const std::optional<ShadeMode> named =
        mode && mode->is_string() ? ShadeModeNamed(mode->get<std::string>()) : std::nullopt;
    if (!named) return Fail("shading.mode", "not \"none\", \"lit\", \"zebra\", \"gaussian\" or \"mean\"");
    shading.mode = *named;
    if (const Json* stripes = Member(value, "stripes")) {
      double number = 0;
      if (!InRange(stripes, "shading.stripes", 1, kMaxStripes, number)) return false;
      if (number != std::floor(number)) return Fail("shading.stripes", "not a whole number");
      shading.stripes = int(number);
    }
    if (const Json* angle = Member(value, "stripe_angle")) {
      if (!InRange(angle, "shading.stripe_angle", 0, 179, shading.stripe_angle)) return false;
      if (shading.stripe_angle != std::floor(shading.stripe_angle))
        return Fail("shading.stripe_angle", "not a whole number");
    }
    if (const Json* lines = Member(value, "lines"))
      if (!Flag(*lines, "shading.lines", shading.lines)) return false;
    if (const Json* comb = Member(value, "comb")) {
      if (!Keys(*comb, "shading.comb", {"patch", "along", "at"})) return false;
      const Json* along = Member(*comb, "along");
      if (!along || !along->is_string() || (*along != "u" && *along != "v"))
        return Fail("shading.comb.along", "not \"u\" or \"v\"");
      IsoCurve curve{0, *along == "u", 0};
      if (!Patch(Member(*comb, "patch"), "shading.comb.patch", curve.patch)) return false;
      if (!InRange(Member(*comb, "at"), "shading.comb.at", 0, 1, curve.at)) return false;
      shading.comb = curve;
    }
    if (const Json* seam = Member(value, "seam_comb")) {
      if (!Flag(*seam, "shading.seam_comb", shading.seam_comb)) return false;
      if (shading.seam_comb && program_.module.patch_count < 2)
        return Fail("shading.seam_comb", "this program has one patch");
    }
    return true;
  }

  // A patch: 1 or 2 in the file, where the program has two; the first if not given.
  bool Patch(const Json* value, const std::string& field, int& patch) {
    if (!value) return true;
    double number = 0;
    if (!Number(value, field, number)) return false;
    if (number != 1 && number != 2) return Fail(field, "not 1 or 2");
    if (number == 2 && program_.module.patch_count < 2) return Fail(field, "this program has one patch");
    patch = int(number) - 1;
    return true;
  }

  // A patch and (u, v).
  bool Spot(const Json& value, const std::string& field, ProbeSpot& spot) {
    if (!Patch(Member(value, "patch"), field + ".patch", spot.patch)) return false;
    return InRange(Member(value, "u"), field + ".u", 0, 1, spot.u) &&
           InRange(Member(value, "v"), field + ".v", 0, 1, spot.v);
  }

  bool ReadConstruction(const Json& value, SceneShows& shows) {
    if (!Keys(value, "construction", {"order", "level"})) return false;
    if (!shows.probe) return Fail("construction", "is built at the probe's spot: give \"probe\" too");
    SceneConstruction& construction = shows.construction.emplace();
    if (const Json* order = Member(value, "order")) {
      if (!order->is_string() || (*order != "uv" && *order != "vu")) return Fail("construction.order", "not \"uv\" or \"vu\"");
      construction.order = *order == "uv" ? ConstructOrder::kUFirst : ConstructOrder::kVFirst;
    }
    if (const Json* level = Member(value, "level")) {
      double number = 0;
      if (!InRange(level, "construction.level", 0, kMaxSceneLevel, number)) return false;
      if (number != std::floor(number)) return Fail("construction.level", "not a whole number");
      construction.level = std::size_t(number);
    }
    return true;
  }

  bool ReadOverlays(const Json& value, std::vector<std::string>& overlays) {
    if (!value.is_array()) return Fail("overlays", "not a list of names");
    std::vector<std::string> named;
    for (std::size_t k = 0; k < value.size(); ++k) {
      const std::string field = Indexed("overlays", k);
      if (!value[k].is_string()) return Fail(field, "not a name");
      const std::string name = value[k].get<std::string>();
      if (name == kProbeOverlay) return Fail(field, "the probe's mark is shown by the \"probe\" field");
      if (name == kConstructionOverlay)
        return Fail(field, "the construction is shown by the \"construction\" field");
      if (!FindOverlay(program_.module, name))
        return Fail(field, EscapedUtf8(name) + ": not an overlay of " + std::string(program_.name));
      if (std::find(named.begin(), named.end(), name) != named.end())
        return Fail(field, EscapedUtf8(name) + " given twice");
      named.push_back(name);
    }
    for (const ConstructionOverlay* overlay : OverlaysOf(program_.module))  // in drawing order
      if (std::find(named.begin(), named.end(), overlay->name) != named.end())
        overlays.push_back(overlay->name);
    return true;
  }

  bool ReadTask(const Json& value, Task& task) {
    if (!Keys(value, "task", {"text", "checks"})) return false;
    const Json* text = Member(value, "text");
    if (!text || !text->is_string()) return Fail("task.text", !text ? "missing" : "not a text");
    task.text = text->get<std::string>();
    const Json* checks = Member(value, "checks");
    if (!checks || !checks->is_array())
      return Fail("task.checks", !checks ? "missing" : "not a list of checks");
    if (checks->empty()) return Fail("task.checks", "empty: a task checks one thing at least");
    for (std::size_t k = 0; k < checks->size(); ++k)
      if (!ReadCheck((*checks)[k], Indexed("task.checks", k), task.checks)) return false;
    return true;
  }

  bool ReadCheck(const Json& value, const std::string& field, std::vector<TaskCheck>& checks) {
    if (!value.is_object() || value.size() != 1)
      return Fail(field, "not an object of one check: point, seam, weight or net");
    const std::string kind = value.begin().key();
    if (std::find(std::begin(kCheckKinds), std::end(kCheckKinds), kind) == std::end(kCheckKinds))
      return Fail(field + "." + EscapedUtf8(kind), "not a check: point, seam, weight or net");
    const Json& body = value.begin().value();
    const std::string at = field + "." + kind;
    if (kind == "point") {
      ProbeSpot spot;
      TaskTarget target;
      if (!Keys(body, at, {"patch", "u", "v", "near", "within"}) || !Spot(body, at, spot) ||
          !Target(body, at, target))
        return false;
      checks.push_back(PointCheck{spot.patch, spot.u, spot.v, target});
    } else if (kind == "seam") {
      if (!program_.module.breakable_join) return Fail(at, "this program has no seam");
      const auto named =
          body.is_string() ? std::find(std::begin(kSeamNames), std::end(kSeamNames), body.get<std::string>())
                           : std::end(kSeamNames);
      if (named == std::end(kSeamNames)) return Fail(at, "not \"C2\", \"C1\", \"C0\" or \"none\"");
      checks.push_back(SeamCheck{int(named - std::begin(kSeamNames)) - 1});
    } else if (kind == "weight") {
      if (!program_.settings.weight_grid) return Fail(at, "this program has no weights");
      WeightCheck check;
      if (!Keys(body, at, {"row", "col", "from", "to"}) ||
          !WholeIndex(Member(body, "row"), at + ".row", 4, "a row of the weights", check.row) ||
          !WholeIndex(Member(body, "col"), at + ".col", 4, "a column of the weights", check.column) ||
          !Number(Member(body, "from"), at + ".from", check.from) ||
          !Number(Member(body, "to"), at + ".to", check.to))
        return false;
      if (check.from > check.to) return Fail(at + ".to", "below from");
      checks.push_back(check);
    } else {
      NetCheck check;
      if (!Keys(body, at, {"table", "row", "col", "near", "within"})) return false;
      const Json* table = Member(body, "table");
      if (!table || !table->is_string()) return Fail(at + ".table", !table ? "missing" : "not a text");
      check.table = table->get<std::string>();
      const auto grid =
          std::find_if(data_.begin(), data_.end(), [&](const PointGrid& g) { return g.name == check.table; });
      if (grid == data_.end())
        return Fail(at + ".table",
                    EscapedUtf8(check.table) + ": not a table of " + std::string(program_.name));
      if (!WholeIndex(Member(body, "row"), at + ".row", grid->rows, "a row of " + grid->name, check.row) ||
          !WholeIndex(Member(body, "col"), at + ".col", grid->columns, "a column of " + grid->name,
                      check.column) ||
          !Target(body, at, check.target))
        return false;
      checks.push_back(check);
    }
    return true;
  }

  bool Target(const Json& body, const std::string& at, TaskTarget& target) {
    const Json* near = Member(body, "near");
    const std::string field = at + ".near";
    if (!near || !near->is_array() || near->size() != 3)
      return Fail(field, !near ? "missing" : "not [x, y, z] (null where not checked)");
    for (std::size_t c = 0; c < 3; ++c) {
      if ((*near)[c].is_null()) continue;
      double value = 0;
      if (!Number(&(*near)[c], Indexed(field, c), value)) return false;
      target.near[c] = value;
    }
    if (std::none_of(target.near.begin(), target.near.end(), [](const auto& c) { return c.has_value(); }))
      return Fail(field, "checks no coordinate: give one number at least");
    if (!Number(Member(body, "within"), at + ".within", target.within)) return false;
    if (target.within < 0) return Fail(at + ".within", "below 0: a distance");
    return true;
  }

  const ProgramRecord& program_;
  const SurfaceData& data_;
  std::string* error_;
};

std::string Text(const std::string& text) { return JsonText(text); }

std::string Target(const TaskTarget& target) {
  std::string json = "\"near\": [";
  for (std::size_t c = 0; c < 3; ++c)
    json.append(c ? ", " : "").append(target.near[c] ? ShortestText(*target.near[c]) : "null");
  return json.append("], \"within\": ").append(ShortestText(target.within));
}

std::string Spot(const ProbeSpot& spot) {
  return (spot.patch ? "\"patch\": 2, " : "") + std::string("\"u\": ") + ShortestText(spot.u) +
         ", \"v\": " + ShortestText(spot.v);
}

std::string ShadingText(const Shading& shading) {
  const Shading plain;
  std::string text = "{\"mode\": \"" + std::string(ShadeModeName(shading.mode)) + "\"";
  if (shading.stripes != plain.stripes) text += ", \"stripes\": " + std::to_string(shading.stripes);
  if (shading.stripe_angle != plain.stripe_angle) text += ", \"stripe_angle\": " + ShortestText(shading.stripe_angle);
  if (!shading.lines) text += ", \"lines\": false";
  if (shading.comb)
    text += std::string(", \"comb\": {") + (shading.comb->patch ? "\"patch\": 2, " : "") + "\"along\": \"" +
            (shading.comb->along_u ? "u" : "v") + "\", \"at\": " + ShortestText(shading.comb->at) + "}";
  if (shading.seam_comb) text += ", \"seam_comb\": true";
  return text + "}";
}

std::string CheckText(const TaskCheck& check) {
  if (const auto* point = std::get_if<PointCheck>(&check))
    return "{\"point\": {" + Spot({point->patch, point->u, point->v}) + ", " + Target(point->target) + "}}";
  if (const auto* seam = std::get_if<SeamCheck>(&check))
    return "{\"seam\": \"" + std::string(kSeamNames[seam->order + 1]) + "\"}";
  if (const auto* weight = std::get_if<WeightCheck>(&check))
    return "{\"weight\": {\"row\": " + std::to_string(weight->row) +
           ", \"col\": " + std::to_string(weight->column) + ", \"from\": " + ShortestText(weight->from) +
           ", \"to\": " + ShortestText(weight->to) + "}}";
  const auto& net = std::get<NetCheck>(check);
  return "{\"net\": {\"table\": " + Text(net.table) + ", \"row\": " + std::to_string(net.row) +
         ", \"col\": " + std::to_string(net.column) + ", " + Target(net.target) + "}}";
}

}  // namespace

bool IsSceneAdditionKey(std::string_view key) {
  return std::find(std::begin(kAdditionKeys), std::end(kAdditionKeys), key) != std::end(kAdditionKeys);
}

bool ReadSceneAdditions(const Json& root, const ProgramRecord& program, Scene& scene, std::string* error) {
  return AdditionsReader(program, scene.data, error).Read(root, scene.shows, scene.task);
}

void AppendSceneAdditions(const Scene& scene, std::string& json) {
  const SceneShows& shows = scene.shows;
  if (shows.join_broken) json.append(",\n    \"join_broken\": true");
  if (!shows.overlays.empty()) {
    json.append(",\n    \"overlays\": [");
    for (std::size_t k = 0; k < shows.overlays.size(); ++k)
      json.append(k ? ", " : "").append(Text(shows.overlays[k]));
    json.append("]");
  }
  if (shows.palette == Palette::kSafe) json.append(",\n    \"palette\": \"safe\"");
  if (shows.probe) json.append(",\n    \"probe\": {").append(Spot(*shows.probe)).append("}");
  if (!(shows.shading == Shading{})) json.append(",\n    \"shading\": ").append(ShadingText(shows.shading));
  if (const std::optional<SceneConstruction>& c = shows.construction) {
    json.append(",\n    \"construction\": {\"order\": ").append(c->order == ConstructOrder::kUFirst ? "\"uv\"" : "\"vu\"");
    if (c->level) json.append(", \"level\": ").append(std::to_string(*c->level));
    json.append("}");
  }
  if (!scene.task) return;
  json.append(",\n    \"task\": {\n        \"text\": ").append(Text(scene.task->text));
  json.append(",\n        \"checks\": [\n");
  const std::vector<TaskCheck>& checks = scene.task->checks;
  for (std::size_t k = 0; k < checks.size(); ++k)
    json.append("            ").append(CheckText(checks[k])).append(k + 1 < checks.size() ? ",\n" : "\n");
  json.append("        ]\n    }");
}
