#pragma once

#include <QWidget>

#include "Draw3D.h"
#include "QtPenCanvas.h"

// The view window: shows the engine's image unscaled at its top left corner.
// Closing it only hides it.
class TDraw3DForm : public QWidget {
 public:
  TDraw3DForm();

  TDraw3D& Engine() { return engine_; }
  const TDraw3D& Engine() const { return engine_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TDraw3D engine_;
  QtPenCanvas pen_canvas_{engine_.Image()};
  QImage screen_strip_;  // a band of the image as painted, kept between paints
};
