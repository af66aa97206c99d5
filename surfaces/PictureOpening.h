#pragma once

#include "Graph3d/Draw3D.h"

// The opening of every draw step: the window's top edge recomputed from the
// image's aspect ratio, then SetWindow and SetAxonometry.
void OpenPicture(TDraw3D& view, double Alfa, double Beta);
