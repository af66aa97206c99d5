#pragma once

#include <string>

// Qt aborts the process when its platform cannot start (an X display that
// is gone, a Wayland display without Qt's Wayland plugin), after notes that
// name the cause. While it lives, this object keeps Qt's notes back; if Qt
// gives up, the program ends with status 1 and one line: the program's name
// and the first platform note. Made just before QApplication; Started()
// once it stands passes the notes on as they came.
class PlatformStart {
 public:
  explicit PlatformStart(std::string program);
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  void Started();
};
