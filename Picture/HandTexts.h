#pragma once

// What the page says of the hand on its picture: how the gestures go (the
// gestures' model, ViewGestures.h, and the undo history), the short reminder
// shown until Start, and the view's buttons for a hand without keys.
inline constexpr const char* kHandHowToText =
    "Drag the picture to turn it (one finger on a touch screen); drag a data point to move it "
    "(with Shift along z); the wheel, two fingers, + and \u2212 zoom about the point under the pointer; "
    "the arrow keys turn by a degree; Home resets the view; F fits the picture; Ctrl+Z undoes, "
    "Ctrl+Shift+Z redoes. ";
inline constexpr const char* kStartFirstShortText = "Press Start first.";
inline constexpr const char* kUndoButtonText = "Undo";
inline constexpr const char* kRedoButtonText = "Redo";
inline constexpr const char* kFitButtonText = "Fit";
