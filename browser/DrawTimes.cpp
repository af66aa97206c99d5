// web_draw_times [SECONDS]: the page's redraw natively, through the same
// entry points the page calls: per program, the median time of a redraw
// (an angle's arrow, up and down in turn) after Start, in milliseconds, one
// "NAME MS" line each. browser/benchmark.mjs runs the same in WebAssembly.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ProgramTable/ProgramTable.h"
#include "WebApi.h"
#include "WebPanelApi.h"
#include "WebPanel.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0.5;
  constexpr int kDrawsPerBatch = 4;
  for (const ProgramRecord& program : AllPrograms()) {
    const std::string name(program.name);
    web_open(name.c_str());
    web_start();
    std::vector<double> batches;
    const auto begin = std::chrono::steady_clock::now();
    int direction = 1;
    while (batches.size() < 5 ||
           std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() < seconds) {
      const auto start = std::chrono::steady_clock::now();
      for (int k = 0; k < kDrawsPerBatch; ++k, direction = -direction) web_step(kFieldAlfa, direction);
      batches.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                        kDrawsPerBatch);
    }
    std::nth_element(batches.begin(), batches.begin() + batches.size() / 2, batches.end());
    std::printf("%s %.4f\n", name.c_str(), batches[batches.size() / 2]);
  }
}
