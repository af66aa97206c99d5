#include "PictureSvg.h"

#include <cstring>

#include "Caught.h"
#include "PngBytes.h"
#include "Graph3d/ViewImageSize.h"
#include "LabelHalo.h"
#include "LabelSpread.h"

namespace {

bool Inside(PixelPos p) { return p.x >= 0 && p.x < kViewImageWidth && p.y >= 0 && p.y < kViewImageHeight; }

// A pixel's centre: pixel (x, y) covers x..x+1, y..y+1.
std::string Centre(int coordinate) { return std::to_string(coordinate) + ".5"; }

}  // namespace

std::string PictureSvg(const std::vector<DrawCall>& calls, const PictureView& view,
                       const std::vector<PictureLabel>& labels, const Raster* shading) {
  const std::string size = "width=\"" + std::to_string(kViewImageWidth) + "\" height=\"" +
                           std::to_string(kViewImageHeight) + "\"";
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " +
                    std::to_string(kViewImageWidth) + " " + std::to_string(kViewImageHeight) +
                    "\">\n<rect " + size + " fill=\"white\"/>\n";
  if (shading)
    svg += "<image " + size + " image-rendering=\"pixelated\" href=\"data:image/png;base64," +
           Base64(PngBytes(*shading)) + "\"/>\n";
  // No scale: the picture stopped before its first line.
  if (view.scale_x != 0) {
    const TDraw3D mapping = PictureMapping(view);
    const bool stopped = Caught([&] {
      for (const DrawCall& call : calls) {
        const bool raster = std::strncmp(call.operation, "Draw", 4) == 0;
        svg += "<g stroke=\"rgb(" + std::to_string(call.color.red) + "," +
               std::to_string(call.color.green) + "," + std::to_string(call.color.blue) +
               ")\" stroke-width=\"" + std::to_string(call.pen_width) + "\"" +
               (raster ? " stroke-linecap=\"square\"" : " stroke-linecap=\"round\"") + ">\n";
        for (std::size_t i = 0; i + 1 < call.points.size(); ++i) {
          const PixelPos a = mapping.PixelOf(call.points[i]);
          const PixelPos b = mapping.PixelOf(call.points[i + 1]);
          if (raster && !(Inside(a) && Inside(b))) continue;
          svg += "<line x1=\"" + Centre(a.x) + "\" y1=\"" + Centre(a.y) + "\" x2=\"" +
                 Centre(b.x) + "\" y2=\"" + Centre(b.y) + "\"/>\n";
        }
        svg += "</g>\n";
      }
    }).has_value();
    if (stopped) svg += "</g>\n";  // the picture stopped here too
  }
  // The labels' halos under all their texts, as the image has them.
  for (const PictureLabel& label : labels) {
    const LabelBox box = BoxOf(label);
    svg += "<rect x=\"" + std::to_string(box.left - kHaloMargin) + "\" y=\"" +
           std::to_string(box.top - kHaloMargin) + "\" width=\"" +
           std::to_string(box.right - box.left + 2 * kHaloMargin) + "\" height=\"" +
           std::to_string(box.bottom - box.top + 2 * kHaloMargin) + "\" fill=\"white\" fill-opacity=\"" +
           std::to_string(kHaloLightening / 8.0) + "\"/>\n";
  }
  for (const PictureLabel& label : labels) {
    std::string text;
    for (char c : label.text) text += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    svg += "<text x=\"" + std::to_string(label.at.x) + "\" y=\"" + std::to_string(label.at.y) +
           "\" fill=\"rgb(" + std::to_string(label.color.red) + "," +
           std::to_string(label.color.green) + "," + std::to_string(label.color.blue) +
           ")\" font-family=\"sans-serif\" font-size=\"11\">" + text + "</text>\n";
  }
  return svg + "</svg>\n";
}
