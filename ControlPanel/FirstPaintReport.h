#pragma once

#include <chrono>
#include <cstdio>

// For the start-up benchmark: the moment the first frame is on screen, on the
// system-wide monotonic clock, so that the parent can subtract its own spawn
// time. Teardown after that moment is not start-up.
inline void ReportFirstPaint() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("first-paint %lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stdout);
}
