/*
 * Writes draw calls as text, one line each under a header, with fields separated by single spaces.
 */
#include "CallLog.h"

#include "surfaces/ShortestText.h"

const char* const kCallLogHeader = "# operation red green blue pen_width n x y z ...";

namespace {

void AppendNumber(std::string& line, double value) { line.append(" ").append(ShortestText(value)); }

}  // namespace

std::string FormatCallLine(const DrawCall& call) {
  std::string line = call.operation;
  // The casts give the list one type, so one loop writes all five whole numbers. The last is the
  // point count: after a 2, six coordinates follow.
  for (int value : {int(call.color.red), int(call.color.green), int(call.color.blue),
                    call.pen_width, int(call.points.size())})
    line += ' ' + std::to_string(value);
  for (const TPoint3D& p : call.points) {
    AppendNumber(line, p.x);
    AppendNumber(line, p.y);
    AppendNumber(line, p.z);
  }
  return line;
}

std::string CallLogOf(const std::vector<DrawCall>& calls) {
  std::string text = std::string(kCallLogHeader) + '\n';
  for (const DrawCall& call : calls) text += FormatCallLine(call) + '\n';
  return text;
}
