#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SceneFormat.h"

// A scene's task checked against the scene's own data, weights and join:
// the same verdicts on the desktop, in the page and from the renderer.

// One check's verdict, in words with what to change where it fails
// ("S(0.5, 0.5) is 38.2 below the target: z 261.8, 300 asked within 5").
struct CheckVerdict {
  bool passed = false;
  std::string text;
};

// Each check's verdict in the task's order; none without a task.
std::vector<CheckVerdict> CheckTask(const ProgramRecord& program, const Scene& scene);

bool AllPassed(const std::vector<CheckVerdict>& verdicts);

// What the verdicts come to, for the student: "Passed: every check holds."
// or "Not yet: 1 of 3 checks fails."
std::string VerdictsSummary(const std::vector<CheckVerdict>& verdicts);
// A verdict as a line under it: "passed: ..." or "failed: ...".
std::string VerdictLine(const CheckVerdict& verdict);

// The failed checks' texts, joined by "; ".
std::string FailedText(const std::vector<CheckVerdict>& verdicts);

// A text as a JSON string (UTF-8; a byte that is not UTF-8 becomes U+FFFD).
std::string JsonText(std::string_view text);

// The verdicts as JSON object members: "passed": whether all passed,
// "checks": [{"passed", "text"}, ...].
std::string VerdictsJson(const std::vector<CheckVerdict>& verdicts);
