/*
 * Derives WinY2 from the other three edges and the image size first, because SetWindow then takes
 * it.
 */
#include "PictureOpening.h"

#include "Graph3d/WindowTop.h"

void OpenPicture(TDraw3D& view, double Alfa, double Beta) {
  view.WinY2 = WindowTop(view.WinX1, view.WinX2, view.WinY1, view.Image().Width(),
                         view.Image().Height());
  view.SetWindow(view.WinX1, view.WinX2, view.WinY1, view.WinY2);
  view.SetAxonometry(Alfa, Beta);
}
