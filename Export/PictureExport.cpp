/*
 * Turns a snapshot into the bytes of an SVG, OBJ or PNG file. SvgOf maps the recorded calls to
 * pixels and adds the labels, ObjOf writes the same calls in model coordinates without the view,
 * and PngOf encodes an image already drawn. None of them touches a file; they return the content.
 */
#include "PictureExport.h"

#include <QBuffer>

#include <cstring>

#include "Picture/Caught.h"
#include "surfaces/ShortestText.h"
#include "Graph3d/ViewImageSize.h"

namespace {

bool Inside(PixelPos p) { return p.x >= 0 && p.x < kViewImageWidth && p.y >= 0 && p.y < kViewImageHeight; }

// A pixel's centre: pixel (x, y) covers x..x+1, y..y+1.
std::string Centre(int coordinate) { return std::to_string(coordinate) + ".5"; }

}  // namespace

std::string SvgOf(const Snapshot& snapshot) {
  const std::string size = "width=\"" + std::to_string(kViewImageWidth) + "\" height=\"" +
                           std::to_string(kViewImageHeight) + "\"";
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " +
                    std::to_string(kViewImageWidth) + " " + std::to_string(kViewImageHeight) +
                    "\">\n<rect " + size + " fill=\"white\"/>\n";
  // No scale: the picture stopped before its first line.
  if (snapshot.view.scale_x != 0) {
    const TDraw3D mapping = PictureMapping(snapshot.view);
    const bool stopped = Caught([&] {
      for (const DrawCall& call : snapshot.calls) {
        // Calls whose operation starts with Draw get square line ends and lose a segment with
        // either end outside the image; other calls keep such segments and get round ends.
        const bool raster = std::strncmp(call.operation, "Draw", 4) == 0;
        svg += "<g stroke=\"rgb(" + std::to_string(call.color.red) + "," +
               std::to_string(call.color.green) + "," + std::to_string(call.color.blue) +
               ")\" stroke-width=\"" + std::to_string(call.pen_width) + "\"" +
               (raster ? " stroke-linecap=\"square\"" : " stroke-linecap=\"round\"") + ">\n";
        // Written as i + 1 < size because size - 1 would wrap around for a call without points.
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
    // A failure inside the loop skips the closing tag of the group being written, so it is added
    // here to keep the SVG well formed.
    if (stopped) svg += "</g>\n";  // the picture stopped here too
  }
  for (const PictureLabel& label : snapshot.labels) {
    std::string text;
    // Escaping one character at a time keeps the ampersands it adds from being escaped again.
    for (char c : label.text) text += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    svg += "<text x=\"" + std::to_string(label.at.x) + "\" y=\"" + std::to_string(label.at.y) +
           "\" fill=\"rgb(" + std::to_string(label.color.red) + "," +
           std::to_string(label.color.green) + "," + std::to_string(label.color.blue) +
           ")\" font-family=\"sans-serif\" font-size=\"11\">" + text + "</text>\n";
  }
  return svg + "</svg>\n";
}

std::string ObjOf(const Snapshot& snapshot) {
  std::string obj = "# the picture's 3-D lines, model coordinates\n";
  int part = 0;
  int objects = 0;
  std::size_t vertices = 0;
  for (const DrawCall& call : snapshot.calls) {
    // A new object starts when the part changes; the test for zero objects starts the first one
    // even if its part is 0.
    if (objects == 0 || part != call.part) {
      part = call.part;
      std::string name = *call.group ? call.group : "lines";
      // Spaces would split the name, so a third object in group "cut line" becomes 3_cut_line.
      for (char& c : name)
        if (c == ' ') c = '_';
      obj += "o " + std::to_string(++objects) + "_" + name + "\n";
    }
    for (const TPoint3D& p : call.points)
      obj += "v " + ShortestText(p.x) + " " + ShortestText(p.y) + " " + ShortestText(p.z) + "\n";
    for (std::size_t i = 1; i < call.points.size(); ++i)
      obj += "l " + std::to_string(vertices + i) + " " + std::to_string(vertices + i + 1) + "\n";
    vertices += call.points.size();
  }
  return obj;
}

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // An image that cannot be encoded gives an empty array, not a partial file.
  if (!image.save(&buffer, "PNG")) return {};
  return png;
}
