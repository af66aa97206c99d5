// Start-up: process start to the first painted windows, and peak memory, of
// each program against a floor program, in pairs whose order alternates.
// Each child reports the moment of its first painted frame on the system-wide
// monotonic clock; the time to its exit is shown beside it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kPairs = 41;  // at least 30
// Against the floor given: the judged one shows each program's windows in
// Qt's own widgets, built as cheaply as Qt allows, so the ratio is what the
// program adds to them. For a panel without the weight grid they take about
// the instructions of a bare program with one label (its second window and
// its controls' memory take 1.10x that program's time).
constexpr double kFirstPaintTarget = 1.10, kPeakTarget = 1.20;

struct Run {
  double first_paint_ms;
  double exit_ms;
  long peak_kilobytes;
};

double MillisecondsSinceEpoch(std::chrono::steady_clock::time_point when) {
  return std::chrono::duration<double, std::milli>(when.time_since_epoch()).count();
}

// Runs the program, with the argument if one is given, to its end; false if
// it could not start, did not end well or did not report its first paint.
bool RunAndRead(const std::string& path, const std::string& argument, Run& run) {
  int report[2];
  if (pipe(report) != 0) return false;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, report[1], 1);
  posix_spawn_file_actions_addclose(&files, report[0]);
  posix_spawn_file_actions_addclose(&files, report[1]);
  // The programs' Qt notes stay off the table.
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path.c_str()),
                  argument.empty() ? nullptr : const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, path.c_str(), &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  close(report[1]);
  int status = 0;
  rusage usage{};
  const bool ended = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
  const auto end = std::chrono::steady_clock::now();
  std::string output;  // a line or two: it fits the pipe, so reading after the end is safe
  char buffer[256];
  for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(report[0]);
  long long first_paint_ns = 0;
  const auto line = output.find("first-paint ");
  if (!ended || line == std::string::npos ||
      std::sscanf(output.c_str() + line, "first-paint %lld", &first_paint_ns) != 1)
    return false;
  run.first_paint_ms = double(first_paint_ns) / 1e6 - MillisecondsSinceEpoch(start);
  run.exit_ms = std::chrono::duration<double, std::milli>(end - start).count();
  run.peak_kilobytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The same, saying which run failed.
bool RunOnce(const std::string& path, const std::string& argument, Run& run) {
  if (RunAndRead(path, argument, run)) return true;
  std::fprintf(stderr, "startup_bench: %s%s%s did not start, end well or report its first paint\n",
               path.c_str(), argument.empty() ? "" : " ", argument.c_str());
  return false;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The medians of one program's pairs.
struct Figures {
  double first_paint_ms, bare_first_paint_ms, first_paint_ratio;
  double exit_ms, bare_exit_ms, exit_ratio;
  long peak_kilobytes, bare_peak_kilobytes;
  double peak_ratio;
};

// False if a run failed. Pairs alternate which of the two runs first, so
// that whatever the first run of a pair pays, both pay alike.
bool MeasurePairs(const std::string& program, const std::string& bare,
                  const std::string& bare_argument, Figures& figures) {
  std::vector<double> paints, bare_paints, paint_ratios, exits, bare_exits, exit_ratios;
  std::vector<long> peaks, bare_peaks;
  Run run{}, floor{};
  // Warms the file cache for both.
  if (!RunOnce(program, {}, run) || !RunOnce(bare, bare_argument, floor)) return false;
  for (int k = 0; k < kPairs; ++k) {
    const bool ran = k % 2 == 0 ? RunOnce(program, {}, run) && RunOnce(bare, bare_argument, floor)
                                : RunOnce(bare, bare_argument, floor) && RunOnce(program, {}, run);
    if (!ran) return false;
    paints.push_back(run.first_paint_ms);
    bare_paints.push_back(floor.first_paint_ms);
    paint_ratios.push_back(run.first_paint_ms / floor.first_paint_ms);
    exits.push_back(run.exit_ms);
    bare_exits.push_back(floor.exit_ms);
    exit_ratios.push_back(run.exit_ms / floor.exit_ms);
    peaks.push_back(run.peak_kilobytes);
    bare_peaks.push_back(floor.peak_kilobytes);
  }
  // Each pair's ratio, then their median: a slow spell of the machine weighs
  // on both runs of a pair alike.
  figures = {Median(paints), Median(bare_paints), Median(paint_ratios),
             Median(exits),  Median(bare_exits),  Median(exit_ratios),
             Median(peaks),  Median(bare_peaks),  double(Median(peaks)) / double(Median(bare_peaks))};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // --reference: the figures alone, with no target to meet. --named-floor:
  // the floor is run with each program's name, and shows its windows.
  bool judged = true, named_floor = false, known = true;
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    const std::string option = argv[first];
    judged = judged && option != "--reference";
    named_floor = named_floor || option == "--named-floor";
    known = known && (option == "--reference" || option == "--named-floor");
  }
  if (!known || argc < first + 2) {
    std::fprintf(stderr,
                 "usage: startup_bench [--reference] [--named-floor] FLOOR PROGRAM...\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SURFACES_EXIT_AFTER_FIRST_PAINT", "1", 1);
  const std::string bare = argv[first];
  char paint_target[16] = "", peak_target[16] = "";
  if (judged) {
    std::snprintf(paint_target, sizeof paint_target, "<=%.2fx", kFirstPaintTarget);
    std::snprintf(peak_target, sizeof peak_target, "<=%.2fx", kPeakTarget);
  }
  int missed = 0;
  std::printf("%-20s %9s %9s %7s %7s | %9s %9s %7s | %9s %9s %7s %7s\n", "program",
              "paint ms", "floor ms", "ratio", "target", "exit ms", "floor ms", "ratio", "peak KiB",
              "floor KiB", "ratio", "target");
  for (int p = first + 1; p < argc; ++p) {
    const std::string name = std::string(argv[p]).substr(std::string(argv[p]).rfind('/') + 1);
    Figures f{};
    if (!MeasurePairs(argv[p], bare, named_floor ? name : std::string(), f)) {
      return 1;
    }
    const bool met = !judged || (f.first_paint_ratio <= kFirstPaintTarget && f.peak_ratio <= kPeakTarget);
    missed += !met;
    std::printf("%-20s %9.1f %9.1f %6.2fx %7s | %9.1f %9.1f %6.2fx | %9ld %9ld %6.2fx %7s%s\n",
                name.c_str(), f.first_paint_ms, f.bare_first_paint_ms, f.first_paint_ratio,
                paint_target, f.exit_ms, f.bare_exit_ms, f.exit_ratio, f.peak_kilobytes,
                f.bare_peak_kilobytes, f.peak_ratio, peak_target, met ? "" : "  MISSED");
  }
  std::printf("(%d pairs, offscreen, each pair's order the other way round from the last:\n"
              " median times from spawn to the first painted frame and to the process's end,\n"
              " the median of the pairs' ratios, and median peak memory)\n", kPairs);
  return missed == 0 ? 0 : 1;
}
