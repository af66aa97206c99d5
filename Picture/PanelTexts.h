#pragma once

// The panel's own texts, the same on the desktop and in the page.
inline constexpr const char* kAxonometryLabelText = "Axonometry";
inline constexpr const char* kAlfaLabelText = "Horizont. angle";
inline constexpr const char* kBetaLabelText = "Vertical angle";
inline constexpr const char* kScaleLabelText = "Scale";
inline constexpr const char* kXLabelText = "x =";
inline constexpr const char* kYLabelText = "y =";
inline constexpr const char* kStartButtonText = "Start";
inline constexpr const char* kExitButtonText = "Exit";
// The weight grid (massnet): its bold mark and the header of column numbers.
inline constexpr const char* kWeightMarkText = "m";
inline constexpr const char* kWeightHeaderText = "0             1              2               3";
