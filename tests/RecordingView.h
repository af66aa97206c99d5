#pragma once

#include "Graph3d/Draw3D.h"
#include "Graph3d/ViewImageSize.h"

// A fresh engine of the view's image size with the world window's left,
// right and bottom edges set, recording every drawing call.
struct RecordingView {
  RecordingView(double x1, double x2, double y1) {
    view.SetImageSize(kViewImageWidth, kViewImageHeight);
    view.WinX1 = x1;
    view.WinX2 = x2;
    view.WinY1 = y1;
    view.SetCallObserver(&recorder);
  }
  const std::vector<DrawCall>& Calls() const { return recorder.Calls(); }

  TDraw3D view;
  CallRecorder recorder;
};
