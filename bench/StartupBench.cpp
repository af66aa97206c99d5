// Start-up: process start to the first painted windows, and peak memory, of
// each program against a bare Qt program, in alternating pairs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kPairs = 41;  // at least 30

struct Run {
  double milliseconds;
  long peak_kilobytes;
};

// Runs the program to its end; false if it could not start or did not end well.
bool RunOnce(const std::string& path, Run& run) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;  // the programs' Qt notes stay off the table
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  run.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.peak_kilobytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench BARE_PROGRAM PROGRAM...\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SURFACES_EXIT_AFTER_FIRST_PAINT", "1", 1);
  const std::string bare = argv[1];
  int missed = 0;
  std::printf("%-12s %9s %9s %7s %7s %9s %9s %7s %10s %10s %7s %7s\n", "program", "start ms",
              "bare ms", "ratio", "target", "fastest", "bare", "ratio", "peak KiB", "bare KiB",
              "ratio", "target");
  for (int p = 2; p < argc; ++p) {
    std::vector<double> times, bare_times, time_ratios;
    std::vector<long> peaks, bare_peaks;
    Run run{}, floor{};
    RunOnce(argv[p], run);  // warm the file cache for both
    RunOnce(bare, floor);
    for (int k = 0; k < kPairs; ++k) {
      if (!RunOnce(argv[p], run) || !RunOnce(bare, floor)) {
        std::fprintf(stderr, "startup_bench: %s or the bare program failed\n", argv[p]);
        return 1;
      }
      times.push_back(run.milliseconds);
      bare_times.push_back(floor.milliseconds);
      time_ratios.push_back(run.milliseconds / floor.milliseconds);
      peaks.push_back(run.peak_kilobytes);
      bare_peaks.push_back(floor.peak_kilobytes);
    }
    // Each pair's ratio, then their median: a slow spell of the machine
    // weighs on both runs of a pair alike.
    const double time_ratio = Median(time_ratios);
    const double peak_ratio = double(Median(peaks)) / double(Median(bare_peaks));
    const bool met = time_ratio <= 1.15 && peak_ratio <= 1.2;
    missed += !met;
    const std::string name = std::string(argv[p]).substr(std::string(argv[p]).rfind('/') + 1);
    const double fastest = *std::min_element(times.begin(), times.end());
    const double bare_fastest = *std::min_element(bare_times.begin(), bare_times.end());
    std::printf("%-12s %9.1f %9.1f %6.2fx %7s %9.1f %9.1f %6.2fx %10ld %10ld %6.2fx %7s%s\n",
                name.c_str(), Median(times), Median(bare_times), time_ratio, "<=1.15x", fastest,
                bare_fastest, fastest / bare_fastest, Median(peaks), Median(bare_peaks), peak_ratio,
                "<=1.20x", met ? "" : "  MISSED");
  }
  std::printf("(%d alternating pairs, offscreen: median times, the median of the pairs' ratios,\n"
              " the fastest runs, and median peak memory)\n", kPairs);
  return missed == 0 ? 0 : 1;
}
