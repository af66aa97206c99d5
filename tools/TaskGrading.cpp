#include "TaskGrading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A folder given stands for its scene files (*.json), in the order of their
// names: a lab's hand-ins; an empty one for itself, refused.
std::vector<QByteArray> SceneFiles(const std::vector<QByteArray>& given) {
  std::vector<QByteArray> files;
  for (const QByteArray& path : given) {
    const QDir folder(QFile::decodeName(path));
    const QStringList names =
        QFileInfo(folder.path()).isDir() ? folder.entryList({"*.json"}, QDir::Files, QDir::Name) : QStringList();
    if (names.isEmpty()) files.push_back(path);
    for (const QString& name : names)
      files.push_back(path + (path.endsWith('/') ? "" : "/") + QFile::encodeName(name));
  }
  return files;
}

}  // namespace

int GradeScenes(const std::vector<QByteArray>& given, bool json, std::FILE* out, std::FILE* err) {
  int status = kSurfshotDone;
  for (const QByteArray& file : SceneFiles(given)) {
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
