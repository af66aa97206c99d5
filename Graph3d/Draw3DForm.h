#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "PictureLabel.h"
#include "Raster.h"

// The view window: shows an image unscaled at its top left corner, with its
// labels. Closing it only hides it.
class TDraw3DForm : public QWidget {
 public:
  TDraw3DForm();

  // Shows the image and labels, which the caller keeps, from the next paint on.
  void Show(const Raster& image, const std::vector<PictureLabel>& labels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Raster* image_ = nullptr;
  const std::vector<PictureLabel>* labels_ = nullptr;
  QImage screen_strip_;  // a band of the image as painted, kept between paints
};
