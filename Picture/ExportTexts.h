#pragma once

// What an export says when there is nothing to export, on both faces.
inline constexpr const char* kNoPictureToExportText = "Press Start first: there is no picture to export yet.";
