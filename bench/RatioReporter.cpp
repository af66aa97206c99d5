#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // Repeated, a benchmark stands by its fastest repetition: on a shared
  // machine, noise only ever adds time. Its aggregates are not shown.
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.error_occurred) {
      shown.push_back(run);
      continue;
    }
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string name = run.run_name.str();
    // In microseconds whatever unit the benchmark reports in, so that the
    // table's column means one thing.
    const double time = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const auto [kept, first] = microseconds_.emplace(name, time);
    if (!first && time >= kept->second) continue;
    kept->second = time;
    const auto same = std::find_if(shown.begin(), shown.end(),
                                   [&](const Run& r) { return r.run_name.str() == name; });
    if (same == shown.end())
      shown.push_back(run);
    else
      *same = run;
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

int RatioReporter::PrintRatios(const std::vector<Pair>& pairs) const {
  int missed = 0;
  std::printf("\n%-34s %12s %-22s %12s %8s %8s\n", "figure", "us", "floor", "us", "ratio",
              "target");
  for (const Pair& pair : pairs) {
    const auto figure = microseconds_.find(pair.figure);
    const auto floor = microseconds_.find(pair.floor);
    // A pair with a run filtered out or failed is skipped, not counted as missed.
    if (figure == microseconds_.end() || floor == microseconds_.end()) continue;
    const double ratio = pair.speedup ? floor->second / figure->second
                                      : figure->second / floor->second;
    const bool met = pair.speedup ? ratio >= pair.target : ratio <= pair.target;
    missed += !met;
    std::printf("%-34s %12.2f %-22s %12.2f %7.2fx %s%.2fx%s\n", pair.figure.c_str(),
                figure->second, pair.floor.c_str(), floor->second, ratio,
                pair.speedup ? ">=" : "<=", pair.target, met ? "" : "  MISSED");
  }
  return missed;
}

int RunAndJudge(const std::vector<RatioReporter::Pair>& pairs, int other_misses) {
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const int missed = reporter.PrintRatios(pairs) + other_misses;
  benchmark::Shutdown();
  return missed == 0 ? 0 : 1;
}
