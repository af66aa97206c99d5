#include "Scene.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include "EscapedText.h"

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

std::optional<Scene> ReadSceneFile(const QByteArray& path, const ProgramRecord& program,
                                   QString* error) {
  QString problem;
  std::optional<Scene> scene;
  if (const std::optional<QByteArray> json = ReadRegularFile(path, kMaxSceneFileBytes, &problem))
    scene = ParseScene(*json, program, &problem);
  else
    problem = "cannot be read: " + problem;
  if (!scene) *error = ShownText(QFile::decodeName(path)) + ": " + problem;
  return scene;
}

std::optional<Scene> ReadSceneFile(const QString& path, const ProgramRecord& program,
                                   QString* error) {
  return ReadSceneFile(NameOnDisk(path), program, error);
}

QByteArray NameOnDisk(const QString& path) {
  const QByteArray encoded = QFile::encodeName(path);
  struct stat status{};
  if (!path.contains(QChar::ReplacementCharacter) || ::lstat(encoded.constData(), &status) == 0) return encoded;
  const qsizetype slash = path.lastIndexOf('/');
  const QString name = path.mid(slash + 1);
  const QByteArray folder = slash < 0 ? QByteArray() : NameOnDisk(slash == 0 ? QString("/") : path.left(slash));
  const QByteArray prefix = folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
  DIR* entries = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (!entries) return encoded;
  QByteArray found;
  int matches = 0;
  while (const dirent* entry = ::readdir(entries))
    if (QFile::decodeName(entry->d_name) == name && ++matches == 1) found = entry->d_name;
  ::closedir(entries);
  return matches == 1 ? prefix + found : encoded;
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
