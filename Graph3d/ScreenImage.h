#pragma once

#include <QImage>
#include <QPainter>

#include "Raster.h"

// Paints the raster at (0, 0). Qt paints a 24-bit image through a slow
// generic conversion but a 32-bit one by plain copying, so the rows go through
// a small 32-bit strip image of the same pixels, a band at a time; the strip
// is kept by the caller between paints.
void PaintRaster(QPainter& painter, const Raster& raster, QImage& strip);
