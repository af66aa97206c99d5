#include "WebConstructionApi.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OpenProgram.h"
#include "ProbeMemo.h"
#include "Picture/BasisPanel.h"
#include "Picture/ExportTexts.h"
#include "Picture/InspectorTexts.h"
#include "Picture/Inspect.h"
#include "Picture/InspectText.h"
#include "Picture/NumberText.h"
#include "Picture/PictureSvg.h"
#include "Shading/ShadingMenuText.h"
#include "Scenes/SceneFormat.h"
#include "WebConstruction.h"
#include "surfaces/Overlays.h"
#include "tools/ConstructionJson.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

constexpr int kPickRadius = 8;  // pixels, as the desktop view picks
const char* const kNoSurfaceHere = "No mesh point here: click on the surface to probe it.";
const char* const kNoSuchPoint = "no such point: patch 1 or 2, u and v in 0..1";

std::weak_ptr<WebConstruction> attached;

// A fault's answer, with the members that go with it.
std::string Fault(const std::string& text, const std::string& more = "") {
  return "{\"fault\": " + JsonString(text) + more + "}";
}

// A number or vector as the probe and the seam show it: [text, exact].
std::string Shown(const ShownText& shown) {
  std::string pair = "[";
  pair += JsonString(shown.text);
  pair += ", ";
  pair += JsonString(shown.exact);
  return pair += "]";
}

// Column titles as a JSON array.
template <std::size_t n>
std::string Columns(const char* const (&titles)[n]) {
  std::string json;
  for (const char* title : titles) json += (json.empty() ? "" : ", ") + JsonString(title);
  return "[" + json + "]";
}

// A table of up to kWholeTable terms is shown whole; a larger net's shows
// its first kTermsAtOnce (about what the table's box holds) and the sum
// until all are asked for: a slider's step formats and lays out only these.
constexpr std::size_t kWholeTable = 40, kTermsAtOnce = 12;

std::size_t TermsShown(const Outcome<ProbeResult>& probe, bool all) {
  return all || !probe.value || probe.value->terms.size() <= kWholeTable ? kAllTerms : kTermsAtOnce;
}

// The control that shows the table whole or in part, none where the table
// is short.
std::string TermsToggleJson(const ProbeText& text, bool all) {
  if (text.term_count <= kWholeTable) return "null";
  return JsonString(all ? "Show the first " + std::to_string(kTermsAtOnce) + " terms"
                        : "Show all " + std::to_string(text.term_count) + " terms");
}

std::string ProbeTextJson(const ProbeText& text, bool all) {
  std::string rows;
  for (const ProbeRowText& row : text.rows)
    rows += std::string(rows.empty() ? "" : ", ") + "{\"label\": " + JsonString(row.label) +
            ", \"coefficient\": " + (row.coefficient ? Shown(*row.coefficient) : "null") +
            ", \"vector\": " + Shown(row.vector) + "}";
  return "{\"columns\": " + Columns(kProbeColumns) + ", \"point\": " + JsonString(text.point) +
         ", \"point_exact\": " + (text.point_exact ? JsonString(*text.point_exact) : "null") +
         ", \"rows\": [" + rows + "], \"term_count\": " + std::to_string(text.term_count) +
         ", \"toggle\": " + TermsToggleJson(text, all) + "}";
}

std::string SeamTextJson(const SeamText& text) {
  std::string rows;
  for (const std::vector<ShownText>& row : text.rows) {
    std::string cells;
    for (const ShownText& cell : row) cells += (cells.empty() ? "" : ", ") + Shown(cell);
    rows += (rows.empty() ? "[" : ", [") + cells + "]";
  }
  return "{\"columns\": " + Columns(kSeamColumns) + ", \"rows\": [" + rows + "], \"verdict\": " +
         JsonString(text.verdict) + "}";
}

// The page's type for the basis plot: a 12-pixel sans-serif, its lines 14
// pixels apart, 11 of them above the baseline.
const char* const kPlotFont = "12px sans-serif";
const PlotType kPageType{14, 11, {}};

std::string NumbersJson(std::initializer_list<double> numbers) {
  std::string json;
  for (const double number : numbers) {
    json += json.empty() ? "[" : ", ";
    json += JsonNumber(number);
  }
  return json + "]";
}
std::string ColorJson(Rgb color) { return NumbersJson({double(color.red), double(color.green), double(color.blue)}); }
std::string LineJson(const PlotLine& line) { return NumbersJson({line.from.x, line.from.y, line.to.x, line.to.y}); }
std::string TextJson(const PlotText& text) {
  return "{\"text\": " + JsonString(text.text) + ", \"x\": " + JsonNumber(text.at.x) + ", \"y\": " +
         JsonNumber(text.at.y) + ", \"top\": " + (text.from_top ? "true" : "false") +
         ", \"color\": " + ColorJson(text.color) + "}";
}

// The basis plot's curves, the last web_basis laid out: x, y, x, y, ...,
// stretch after stretch. Handed over as numbers, not as text: a slider's
// step lays out some 1600 of them.
std::vector<double> plot_points;

// The texts of a half of the basis plot that hang on its names alone (the
// axis's ends, the names in their colours and places), JSON objects after
// commas: the same while the net's size and the names' widths are.
std::string HalfNamesJson(const BasisPlotHalf& half) {
  std::string texts;
  for (const PlotText& label : half.axis_labels) texts += ", " + TextJson(label);
  for (const PlotText& name : half.names) texts += ", " + TextJson(name);
  return texts;
}

// One half of the basis plot as the page strokes it but for its marker, the
// members of a JSON object, `names` its HalfNamesJson; its curves' points
// added to `points`.
std::string HalfJsonWithoutMarker(const BasisPlotHalf& half, const std::string& names, std::vector<double>& points) {
  std::string curves;
  for (const auto& stretches : half.curves) {
    std::string lengths;
    for (const std::vector<PlotPoint>& stretch : stretches) {
      for (const PlotPoint& p : stretch) points.insert(points.end(), {p.x, p.y});
      if (!lengths.empty()) lengths += ',';
      lengths += std::to_string(stretch.size());
    }
    curves += curves.empty() ? "[" : ",[";
    curves += lengths;
    curves += ']';
  }
  std::string colors;
  for (const Rgb color : half.colors) {
    if (!colors.empty()) colors += ", ";
    colors += ColorJson(color);
  }
  return "\"plot\": " + NumbersJson({half.plot.x, half.plot.y, half.plot.width, half.plot.height}) +
         ", \"zero\": " + LineJson(half.zero) + ", \"curves\": [" + curves + "], \"colors\": [" + colors +
         "], \"texts\": [" + TextJson(half.title) + ", " + TextJson(half.top) + names + "]";
}

// A half of the plot as the page last had it, all but its marker: a step of
// the one parameter leaves the half drawn at the other as it was (a u step,
// the half along u), its functions not sampled again.
struct ShownHalf {
  // What the names' texts hang on, and those texts (HalfNamesJson).
  const BlendFamily* blends = nullptr;
  std::size_t count = 0;
  double width = 0, height = 0;
  std::string widths, names;
  // What the rest hangs on.
  SurfaceState state;
  double other = 0;  // v along u, u along v
  PlotRect frame;
  BasisPanel panel;  // its curves and range, kept where the other parameter does not change them
  std::string json;  // without the marker
  std::vector<double> points;
};
std::optional<ShownHalf> shown_halves[2];  // along u, along v

// The texts of the plot whose widths the page measures: the names, the
// only texts whose places hang on their widths (they wrap into rows).
std::vector<std::string> PlotTexts(const BlendFamily& blends) {
  std::vector<std::string> texts;
  for (bool along_u : {true, false})
    for (const char* name : blends.NamesAlong(along_u)) texts.push_back(name);
  return texts;
}

bool ProbeSpotValid(const ProgramRecord& program, int patch, double u, double v) {
  return patch >= 0 && patch < program.module.patch_count && u >= 0 && u <= 1 && v >= 0 && v <= 1;
}


}  // namespace

// The panel's amendment owns the construction, so it ends with its panel and
// a newly opened program starts with none.
WebConstruction* OpenConstruction() {
  WebPanel* panel = OpenProgram();
  if (!panel) return nullptr;
  if (const std::shared_ptr<WebConstruction> construction = attached.lock()) return construction.get();
  auto construction = std::make_shared<WebConstruction>(*panel);
  panel->SetAmendment(
      [construction](SurfaceState& state, ViewState& view) { construction->Amend(state, view); });
  attached = construction;
  return construction.get();
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_construction() {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const SurfaceModule& module = panel->Program().module;
  std::string overlays;
  for (const ConstructionOverlay* overlay : OverlaysOf(module))
    if (overlay->name != kConstructionOverlay)  // the steps' own, turned on with them
      overlays += (overlays.empty() ? "" : ", ") + JsonString(overlay->name);
  std::string names;
  for (const char* name : module.blends->names) names += (names.empty() ? "" : ", ") + JsonString(name);
  return Returned("{\"overlays\": [" + overlays + "], \"patches\": " +
                  std::to_string(module.patch_count) + ", \"join\": " +
                  (module.breakable_join ? "true" : "false") + ", \"blends\": {\"title\": " +
                  JsonString(module.blends->title) + ", \"names\": [" + names + "]}, \"noPicture\": " +
                  JsonString(kNoPictureToExportText) + ", \"sliderSteps\": " + std::to_string(kProbeSpotSteps) +
                  ", \"texts\": {\"openProbe\": " + JsonString(kOpenProbeText) + ", \"openSeam\": " +
                  JsonString(kOpenSeamText) + ", \"seamBoundary\": " + JsonString(kSeamBoundaryText) +
                  ", \"breakJoin\": " + JsonString(kBreakJoinText) + "}}");
}

// The probe's slider step nearest t, t held to [0, 1].
EMSCRIPTEN_KEEPALIVE int web_probe_step(double t) { return ProbeStepOf(t); }

EMSCRIPTEN_KEEPALIVE int web_set_overlay(const char* name, int on) {
  WebConstruction* construction = OpenConstruction();
  return construction && construction->SetOverlay(name, on != 0);
}

EMSCRIPTEN_KEEPALIVE void web_set_palette(int safe) {
  if (WebConstruction* construction = OpenConstruction())
    construction->SetPalette(safe ? Palette::kSafe : Palette::kDefault);
}

EMSCRIPTEN_KEEPALIVE const char* web_shading() {
  const WebConstruction* construction = OpenConstruction();
  if (!construction) return "";
  const Shading& shown = construction->ShadingShown();
  std::string modes;
  for (const ShadeMode mode : kShadeModes)
    modes += std::string(modes.empty() ? "" : ", ") + "[" + JsonString(ShadeModeName(mode)) + ", " +
             JsonString(ShadeModeLabel(mode)) + "]";
  const ShadingControls enabled = ControlsOf(shown);
  const auto flag = [](bool on) { return on ? std::string("true") : std::string("false"); };
  const bool seam = OpenProgram()->Program().module.patch_count > 1;
  return Returned(
      "{\"title\": " + JsonString(kShadingMenuTitle) + ", \"modes\": [" + modes + "], \"texts\": {\"lines\": " +
      JsonString(kShadingLinesText) + ", \"more\": " + JsonString(kMoreStripesText) + ", \"fewer\": " +
      JsonString(kFewerStripesText) + ", \"turn\": " + JsonString(kTurnStripesText) + ", \"comb_u\": " +
      JsonString(kCombAlongUText) + ", \"comb_v\": " + JsonString(kCombAlongVText) +
      (seam ? ", \"seam_comb\": " + JsonString(kSeamCombText) : std::string()) + "}, \"shown\": {\"mode\": " +
      JsonString(ShadeModeName(shown.mode)) + ", \"lines\": " + flag(shown.lines) + ", \"comb\": " +
      (shown.comb ? JsonString(shown.comb->along_u ? "u" : "v") : std::string("null")) +
      ", \"seam_comb\": " + flag(shown.seam_comb) + "}, \"enabled\": {\"lines\": " + flag(enabled.lines) +
      ", \"more\": " + flag(enabled.more_stripes) + ", \"fewer\": " + flag(enabled.fewer_stripes) +
      ", \"turn\": " + flag(enabled.turn_stripes) + "}}");
}

EMSCRIPTEN_KEEPALIVE void web_shading_do(const char* what, int on) {
  WebConstruction* construction = OpenConstruction();
  if (!construction) return;
  const std::string_view action = what;
  Shading shading = construction->ShadingShown();
  if (const std::optional<ShadeMode> mode = ShadeModeNamed(action)) shading.mode = *mode;
  else if (action == "lines") shading.lines = on != 0;
  else if (action == "more") shading = WithStripes(shading, 1);
  else if (action == "fewer") shading = WithStripes(shading, -1);
  else if (action == "turn") shading = StripesTurned(shading);
  else if (action == "seam_comb") shading.seam_comb = on != 0 && OpenProgram()->Program().module.patch_count > 1;
  else if (action == "comb_u" || action == "comb_v")
    return construction->SetComb(on ? std::optional(action == "comb_u") : std::nullopt);
  construction->SetShading(shading);
}

EMSCRIPTEN_KEEPALIVE int web_set_join_broken(int broken) {
  WebConstruction* construction = OpenConstruction();
  return construction && construction->SetJoinBroken(broken != 0);
}

EMSCRIPTEN_KEEPALIVE void web_show_probe(int patch, double u, double v) {
  WebConstruction* construction = OpenConstruction();
  if (!construction || patch < 0 || patch >= OpenProgram()->Program().module.patch_count) return;
  construction->SetProbe(ProbeSpot{patch, u, v});
  construction->SetOverlay(kProbeOverlay, true);
}

EMSCRIPTEN_KEEPALIVE void web_hide_probe() {
  if (WebConstruction* construction = OpenConstruction()) construction->SetOverlay(kProbeOverlay, false);
}

EMSCRIPTEN_KEEPALIVE const char* web_probe(int patch, double u, double v, int all) {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const ProgramRecord& program = panel->Program();
  if (!ProbeSpotValid(program, patch, u, v)) return Returned(Fault(kNoSuchPoint));
  const ProbeSpot spot{patch, u, v};
  const Outcome<ProbeResult>& probe = RememberedProbe(program, panel->State(), spot);
  const std::string text = ProbeTextJson(ProbeTextOf(probe, spot, TermsShown(probe, all != 0)), all != 0);
  if (!probe.value) return Returned(Fault(probe.fault.value_or(""), ", \"text\": " + text));
  return Returned("{\"text\": " + text + "}");
}

// The renderer's JSON of the probe at a spot (what `surfshot --probe`
// prints), asked for apart from the texts: a step shows none of it.
EMSCRIPTEN_KEEPALIVE const char* web_probe_json(int patch, double u, double v) {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const ProgramRecord& program = panel->Program();
  if (!ProbeSpotValid(program, patch, u, v)) return Returned(Fault(kNoSuchPoint));
  const Outcome<ProbeResult>& probe = RememberedProbe(program, panel->State(), ProbeSpot{patch, u, v});
  if (!probe.value) return Returned(Fault(probe.fault.value_or("")));
  const std::optional<int> shown_patch =
      program.module.patch_count > 1 ? std::optional(patch + 1) : std::nullopt;
  return Returned(ProbeJson(program.name, shown_patch, u, v, *probe.value));
}

EMSCRIPTEN_KEEPALIVE const char* web_seam() {
  const WebPanel* panel = OpenProgram();
  if (!panel || !panel->Program().module.breakable_join) return "";
  const Outcome<SeamReport> seam = SeamOf(panel->Program(), panel->State());
  const std::string text = ", \"text\": " + SeamTextJson(SeamTextOf(seam));
  if (!seam.value) return Returned(Fault(seam.fault.value_or(""), text));
  return Returned("{\"seam\": " + SeamJson(panel->Program().name, *seam.value) + text + "}");
}

EMSCRIPTEN_KEEPALIVE const char* web_pick(int x, int y) {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  if (!panel->Started()) return "{\"started\": false}";
  const Outcome<std::optional<ProbeSpot>> pick =
      PickAt(panel->Program(), panel->State(), panel->Shown().view, {x, y}, kPickRadius);
  const std::optional<ProbeSpot> spot = pick.value.value_or(std::nullopt);
  if (!spot) {
    std::string why = kNoSurfaceHere;
    if (pick.fault) why += " (" + *pick.fault + ")";
    return Returned("{\"none\": " + JsonString(why) + "}");
  }
  return Returned("{\"patch\": " + std::to_string(spot->patch) + ", \"u\": " + JsonNumber(spot->u) +
                  ", \"v\": " + JsonNumber(spot->v) + "}");
}

EMSCRIPTEN_KEEPALIVE const char* web_basis_texts() {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  std::string json;
  for (const std::string& text : PlotTexts(*panel->Program().module.blends))
    json += (json.empty() ? "" : ", ") + JsonString(text);
  return Returned("{\"font\": " + JsonString(kPlotFont) + ", \"texts\": [" + json + "]}");
}

EMSCRIPTEN_KEEPALIVE const char* web_basis(double u, double v, int width, int height, const char* widths) {
  if (!OpenProgram()) return "";
  // The widths come in the order web_basis_texts gave the texts, after commas.
  const std::vector<std::string> texts = PlotTexts(*OpenProgram()->Program().module.blends);
  std::vector<double> measured;
  for (std::string_view numbers(widths); measured.size() < texts.size();) {
    measured.push_back(TextToFloat(numbers));
    const std::size_t comma = numbers.find(',');
    numbers.remove_prefix(comma == std::string_view::npos ? numbers.size() : comma + 1);
  }
  measured.push_back(0);  // a text not listed: its box is none of the page's business
  PlotType type = kPageType;
  type.width = [&](const std::string& text) {
    return measured[std::size_t(std::find(texts.begin(), texts.end(), text) - texts.begin())];
  };
  const BlendFamily& blends = *OpenProgram()->Program().module.blends;
  const SurfaceState& state = OpenProgram()->State();
  plot_points.clear();
  std::string halves;
  for (bool along_u : {true, false}) {
    std::optional<ShownHalf>& shown = shown_halves[along_u ? 0 : 1];
    const double other = along_u ? v : u, marker = along_u ? u : v;
    const std::size_t count = blends.CountAlong(state, along_u);
    const bool same_names = shown && shown->blends == &blends && shown->count == count && shown->width == width &&
                            shown->height == height && shown->widths == widths;
    const bool same_curves = same_names && SameState(shown->state, state);
    if (!same_curves || shown->other != other) {
      // The other parameter moved alone: a basis it does not change keeps
      // its curves (sampling them is most of a step on a large net).
      BasisPanel panel;
      if (same_curves && !blends.other_matters) {
        panel = std::move(shown->panel);
        panel.title = BasisPanelTitle(along_u, u, v);
      } else {
        panel = BasisPanelOf(blends, state, along_u, u, v);
      }
      const BasisPlotHalf half =
          BasisPlotHalfOf(panel, blends.NamesAlong(along_u), along_u, marker, width, height, type);
      std::string names = same_names ? std::move(shown->names) : HalfNamesJson(half);
      std::vector<double> points;
      std::string json = HalfJsonWithoutMarker(half, names, points);
      shown = ShownHalf{&blends, count,     double(width),    double(height),  widths,          std::move(names),
                        state,   other,     half.plot,        std::move(panel), std::move(json), std::move(points)};
    }
    plot_points.insert(plot_points.end(), shown->points.begin(), shown->points.end());
    halves += std::string(halves.empty() ? "" : ", ") + "{\"marker\": " +
              LineJson(BasisMarker(shown->frame, shown->panel.low, shown->panel.high, marker)) + ", " + shown->json + "}";
  }
  return Returned("{\"font\": " + JsonString(kPlotFont) + ", \"halves\": [" + halves + "], \"frame\": {\"color\": " +
                  ColorJson(kPlotFrameColor) + ", \"width\": " + JsonNumber(kPlotFrameWidth) +
                  "}, \"curve_width\": " + JsonNumber(kPlotCurveWidth) + ", \"marker\": {\"color\": " +
                  ColorJson(kPlotTextColor) + ", \"width\": " + JsonNumber(kPlotMarkerWidth) + ", \"dash\": " +
                  NumbersJson({kPlotMarkerDash[0], kPlotMarkerDash[1]}) + "}}");
}

EMSCRIPTEN_KEEPALIVE const double* web_basis_points() { return plot_points.data(); }

EMSCRIPTEN_KEEPALIVE const char* web_labels() {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "[]";
  std::string json = "[";
  for (const PictureLabel& label : panel->Shown().labels) {
    if (json.size() > 1) json += ", ";
    json += "{\"x\": " + std::to_string(label.at.x) + ", \"y\": " + std::to_string(label.at.y) +
            ", \"text\": " + JsonString(label.text) + ", \"color\": [" +
            std::to_string(label.color.red) + ", " + std::to_string(label.color.green) + ", " +
            std::to_string(label.color.blue) + "]}";
  }
  return Returned(json + "]");
}

EMSCRIPTEN_KEEPALIVE const char* web_svg() {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const Picture& shown = panel->Shown();
  return Returned(PictureSvg(shown.calls, shown.view, shown.labels,
                             shown.shading ? &*shown.shading : nullptr));
}

}  // extern "C"
