#pragma once

#include <QByteArray>
#include <QImage>

#include <string>

#include "Snapshot.h"

// The picture as vector graphics (PictureSvg).
std::string SvgOf(const Snapshot& snapshot);

// The picture's 3-D lines in model coordinates as Wavefront OBJ: one object
// per part (net, mesh, tangents, boundary curves; each patch's own), a vertex
// per call point and a line record per segment. Labels are text of the
// picture, not lines: the OBJ has none.
std::string ObjOf(const Snapshot& snapshot);

// The picture as PNG; empty if it could not be encoded.
QByteArray PngOf(const QImage& image);
