#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, and afterwards each figure beside its floor from the
// same run: the ratio and whether it meets its target. With repetitions,
// each benchmark's fastest.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Pair {
    std::string figure;
    std::string floor;
    // A figure must be at most target times its floor; with speedup set, the
    // floor must be at least target times the figure.
    double target;
    bool speedup = false;
  };

  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints the table; returns the number of pairs that missed their target.
  int PrintRatios(const std::vector<Pair>& pairs) const;

 private:
  std::map<std::string, double> microseconds_;
};

// Runs the registered benchmarks, prints the pairs' table and shuts the
// library down: a bench's exit status, 0 where every pair and none of the
// `other_misses` it counted itself missed.
int RunAndJudge(const std::vector<RatioReporter::Pair>& pairs, int other_misses = 0);
