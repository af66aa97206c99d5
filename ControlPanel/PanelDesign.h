#pragma once

#include <QFont>
#include <QWidget>

#include "Picture/PanelTexts.h"

// The control panel's design, the same in every program: where its controls
// sit in the panel's client area, its labels' texts and its fonts. The panel
// is built from it, and so is the start-up benchmark's floor, which shows
// the same controls in plain Qt.
struct PlaceDesign {
  int left, top, width, height;
};
struct LabelDesign {
  const char* text;
  PlaceDesign place;
};

// The settings give the panel's outer size; its client area is that less a
// 96-dpi window frame: 4-pixel borders and a 19-pixel caption bar.
inline constexpr int kFrameWidth = 8, kFrameHeight = 27;
inline constexpr int kPanelFontPixels = 10, kLabelFontPixels = 15;
inline constexpr PlaceDesign kStartButtonPlace{197, 85, 39, 20}, kExitButtonPlace{242, 85, 40, 20};
inline constexpr PlaceDesign kEditX1Place{193, 33, 40, 21}, kEditX2Place{239, 33, 39, 21};
inline constexpr PlaceDesign kEditY1Place{193, 59, 40, 21}, kEditY2Place{239, 59, 39, 21};
inline constexpr PlaceDesign kSpinAlfaPlace{104, 32, 49, 22}, kSpinBetaPlace{104, 56, 49, 22};
inline constexpr LabelDesign kLabels[] = {
    {kAxonometryLabelText, {7, 7, 75, 20}}, {kAlfaLabelText, {7, 33, 93, 20}},
    {kBetaLabelText, {7, 59, 86, 20}},      {kScaleLabelText, {167, 7, 39, 20}},
    {kXLabelText, {167, 33, 20, 20}},       {kYLabelText, {167, 59, 21, 20}},
};

// The weight grid (massnet): a bold mark, a header of column numbers, and
// 4 x 4 spin edits, each row led by its number. The mark and the row
// numbers take their own size.
inline constexpr int kMarkFontPixels = 13;
inline constexpr int kWeightMarkLeft = 24, kWeightMarkTop = 112;
inline constexpr PlaceDesign kWeightHeaderPlace{56, 115, 154, 17};
inline constexpr int kWeightColumnStep = 48, kWeightRowStep = 24;
inline constexpr int kRowNumberLeft = 24, kFirstRowNumberTop = 140;
inline constexpr PlaceDesign kFirstWeightSpinPlace{40, 136, 41, 22};
constexpr int RowNumberTop(int row) { return kFirstRowNumberTop + kWeightRowStep * row; }
// The weight spin edit of a row and a column, each 0..3.
constexpr PlaceDesign WeightSpinPlace(int row, int column) {
  return {kFirstWeightSpinPlace.left + kWeightColumnStep * column,
          kFirstWeightSpinPlace.top + kWeightRowStep * row, kFirstWeightSpinPlace.width,
          kFirstWeightSpinPlace.height};
}

// Puts the widget where the design places it, and hands it back.
template <class Widget>
Widget* Placed(Widget* widget, const PlaceDesign& place) {
  widget->setGeometry(place.left, place.top, place.width, place.height);
  return widget;
}

// The design's font at a pixel height; where "MS Sans Serif" is missing the
// platform's sans-serif font stands in.
inline QFont DesignFont(int pixel_size) {
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  return font;
}
