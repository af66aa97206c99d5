#include "TaskGrading.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "Scenes/Scene.h"
#include "Scenes/TaskCheck.h"
#include "Surfshot.h"

namespace {

struct Grade {
  int status = kSurfshotDone;
  std::string line;  // after "FILE: ", or the JSON object's members after "file"
};

Grade Refused(const std::string& why, bool json) {
  return {kSurfshotUsage, json ? "\"refused\": " + JsonText(why) : "refused: " + why};
}

Grade GradeFile(const QByteArray& file, bool json) {
  QString problem;
  const std::optional<Scene> scene = ReadAnySceneFile(file, &problem);
  if (!scene) return Refused(problem.toStdString(), json);
  if (!scene->task) return Refused("no task: the scene holds no \"task\" to check", json);
  const std::vector<CheckVerdict> verdicts = CheckTask(*FindProgram(scene->program), *scene);
  const int status = AllPassed(verdicts) ? kSurfshotDone : kSurfshotFault;
  if (json) return {status, VerdictsJson(verdicts)};
  return {status, status == kSurfshotDone ? "passed" : "failed: " + FailedText(verdicts)};
}

}  // namespace

int GradeScenes(const std::vector<QByteArray>& files, bool json, std::FILE* out, std::FILE* err) {
  int status = kSurfshotDone;
  for (const QByteArray& file : files) {
    const Grade grade = GradeFile(file, json);
    status = std::max(status, grade.status);
    const std::string name = file.toStdString();
    if (json)
      std::fprintf(out, "{\"file\": %s, %s}\n", JsonText(name).c_str(), grade.line.c_str());
    else
      std::fprintf(out, "%s: %s\n", name.c_str(), grade.line.c_str());
  }
  // Verdicts sent to a full disk or a closed pipe are verdicts not given.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "surfshot: cannot write the verdicts: %s\n", std::strerror(errno));
    return kSurfshotUsage;
  }
  return status;
}
