#pragma once

// The view window's image: its client area, in pixels.
constexpr int kViewImageWidth = 500;
constexpr int kViewImageHeight = 505;
