#include "WebCore.h"

#include "Graph3d/FloatFault.h"
#include "Graph3d/ViewImageSize.h"

namespace {
constexpr int kStartPenWidth = 2;
constexpr Rgb kWhite{255, 255, 255};
}  // namespace

WebPicture::WebPicture(const ProgramRecord& program) : program_(program) {
  view_.SetImageSize(kViewImageWidth, kViewImageHeight);
  view_.ClearImage(kWhite.red, kWhite.green, kWhite.blue);
  view_.SetPenWidth(kStartPenWidth);
  view_.SetPenCanvas(&pen_);
}

std::optional<std::string> WebPicture::Draw(const PanelState& state) {
  const SurfaceModule& module = program_.module;
  // The module keeps what it last read: hand it what the panel has read, and
  // nothing before the first Start, whose data is still zero.
  if (state.data_read) {
    if (module.ReadWeights && program_.settings.weight_grid) module.ReadWeights(state.weights);
    module.ReadParameters(module.BuiltInData());
  }
  view_.WinX1 = state.win_x1;
  view_.WinX2 = state.win_x2;
  view_.WinY1 = state.win_y1;
  view_.WinY2 = state.win_y2;
  view_.ClearImage(kWhite.red, kWhite.green, kWhite.blue);
  try {
    module.DrawSurface(view_, state.alfa, state.beta);
  } catch (const FloatFault& fault) {
    return fault.what();
  }
  return std::nullopt;
}
