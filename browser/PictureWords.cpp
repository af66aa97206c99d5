#include "PictureWords.h"

#include <cmath>
#include <vector>

#include "Picture/Inspect.h"
#include "ProbeMemo.h"
#include "Picture/ReadableNumber.h"
#include "surfaces/SurfaceModule.h"
#include "surfaces/ShortestText.h"

namespace {

std::string Readable(double value) { return ReadableNumber(value, std::fabs(value)); }

std::string Point(const TPoint3D& p) {
  const double largest = std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z)));
  std::string out = "(";
  out += ReadableNumber(p.x, largest);
  out += ", ";
  out += ReadableNumber(p.y, largest);
  out += ", ";
  out += ReadableNumber(p.z, largest);
  return out + ")";
}

std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) out += k + 1 == names.size() ? " and " : ", ";
    out += names[k];
  }
  return out;
}

}  // namespace

std::string PictureWords(const WebPanel& panel) {
  const std::string program(panel.Program().name);
  if (!panel.Started()) return program + ": no picture yet; press Start to draw the surface.";
  // As drawn: the top edge derived from the others.
  const PictureView& drawn = panel.Shown().view;
  std::string words = program + " seen from a horizontal angle of " + Readable(drawn.alfa) +
                      " degrees and a vertical angle of " + Readable(drawn.beta) +
                      " degrees; world window x from " + Readable(drawn.win_x1) + " to " +
                      Readable(drawn.win_x2) + ", y from " + Readable(drawn.win_y1) + " to " +
                      Readable(drawn.win_y2) + ".";
  const Construction& shown = panel.View().construction;
  std::vector<std::string> overlays;
  for (const std::string& name : shown.overlays)
    if (name != "probe") overlays.push_back(name);
  words += overlays.empty() ? " The program's own drawing, no overlays."
                            : " Overlays shown: " + Listed(overlays) + ".";
  if (shown.palette == Palette::kSafe) words += " Colour-blind-safe palette.";
  if (shown.probe) {
    const ProbeSpot& spot = *shown.probe;
    words += " The probe marks u = " + ShortestText(spot.u) + ", v = " + ShortestText(spot.v);
    if (panel.Program().module.patch_count > 1) words += " of patch " + std::to_string(spot.patch + 1);
    const Outcome<ProbeResult>& probe = RememberedProbe(panel.Program(), panel.State(), spot);
    words += probe.value ? ", the point S = " + Point(probe.value->point) + "." : ": no point there.";
  }
  if (panel.Fault()) words += " Drawing stopped at a fault: " + *panel.Fault();
  return words;
}

std::string ParameterWords(std::string_view name, double value) {
  return std::string(name) + " = " + ShortestText(value);
}
