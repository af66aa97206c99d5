#include "Scene.h"

#include <QFile>

#include "Export/RegularFile.h"
#include "Export/WholeFile.h"

QByteArray SceneJson(const Scene& scene) { return QByteArray::fromStdString(SceneText(scene)); }

std::optional<Scene> ParseScene(const QByteArray& json, const ProgramRecord& program,
                                QString* error) {
  std::string problem;
  std::optional<Scene> scene = ReadSceneText(std::string_view(json.constData(), std::size_t(json.size())),
                                             program, &problem);
  if (!scene) *error = QString::fromStdString(problem);
  return scene;
}

std::optional<Scene> ReadSceneFile(const QString& path, const ProgramRecord& program,
                                   QString* error) {
  QString problem;
  std::optional<Scene> scene;
  if (const std::optional<QByteArray> json = ReadRegularFile(QFile::encodeName(path), kMaxSceneFileBytes, &problem))
    scene = ParseScene(*json, program, &problem);
  else
    problem = "cannot be read: " + problem;
  if (!scene) *error = path + ": " + problem;
  return scene;
}

std::optional<Scene> ReadAnySceneFile(const QByteArray& path, QString* error) {
  QString problem;
  const std::optional<QByteArray> json = ReadRegularFile(path, kMaxSceneFileBytes, &problem);
  if (!json) {
    *error = "cannot be read: " + problem;
    return std::nullopt;
  }
  std::string fault;
  std::optional<Scene> scene =
      ReadAnySceneText(std::string_view(json->constData(), std::size_t(json->size())), &fault);
  if (!scene) *error = QString::fromStdString(fault);
  return scene;
}

std::optional<QString> UnsavableField(const Scene& scene) {
  if (std::optional<std::string> field = UnsavableSceneField(scene)) return QString::fromStdString(*field);
  return std::nullopt;
}

std::optional<QString> WriteSceneFile(const QByteArray& path, const Scene& scene) {
  if (std::optional<QString> field = UnsavableField(scene)) return field;
  return WriteWholeFile(path, SceneJson(scene));
}
