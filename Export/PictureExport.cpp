#include "PictureExport.h"

#include <QBuffer>

#include "Picture/PictureSvg.h"
#include "surfaces/ShortestText.h"

std::string SvgOf(const Snapshot& snapshot) {
  return PictureSvg(snapshot.calls, snapshot.view, snapshot.labels,
                    snapshot.shading ? &*snapshot.shading : nullptr);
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
