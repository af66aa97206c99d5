// Scene files on the disk: only a regular file is read, and never waited
// for; only a scene that reads back is written.
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Scenes/Scene.h"

namespace {

// A FIFO with no writer would block a plain open for ever; a socket cannot
// be opened at all. Each is refused naming what it is.
TEST(SceneFileKindTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo.json"), socket_path = dir.filePath("socket.json");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(socket_path).constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_TRUE(QFile::link(fifo, dir.filePath("link.json")));
  const struct {
    QString path;
    const char* problem;
  } cases[] = {
      {fifo, "a FIFO, not a regular file"},
      {dir.filePath("link.json"), "a FIFO, not a regular file"},
      {socket_path, "a socket, not a regular file"},
      {"/dev/zero", "a device, not a regular file"},
      {dir.path(), "a folder, not a regular file"},
      {dir.filePath("missing.json"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ReadSceneFile(c.path, *FindProgram("fournet"), &error));
    EXPECT_EQ(error, c.path + ": cannot be read: " + c.problem);
  }
  ::close(socket);
}

// A number JSON cannot write is refused naming its field, before anything
// is written: the file that was there stays as it was.
TEST(SceneFileWriteTest, ASceneWithANumberThatIsNotFiniteIsNotWritten) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double kNaN = std::nan("");
  const struct {
    const char* program;
    void (*spoil)(Scene&, double, double);
    const char* fault;
  } cases[] = {
      {"fournet", [](Scene& s, double inf, double) { s.view.x1 = inf; }, "view.x1: infinite"},
      {"fournet", [](Scene& s, double inf, double) { s.view.x2 = -inf; }, "view.x2: infinite"},
      {"massnet", [](Scene& s, double, double nan) { s.view.y1 = nan; }, "view.y1: not a number"},
      {"fournet", [](Scene& s, double inf, double) { s.data[0].points[2 * 4 + 3].y = -inf; }, "net[2][3][1]: infinite"},
      {"netjoin", [](Scene& s, double, double nan) { s.data.back().points.back().z = nan; },
       "second_net_rows[1][3][2]: not a number"},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("s.json");
  const QByteArray old_scene = "the scene that was there\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old_scene);
    }
    Scene scene = BuiltInScene(*FindProgram(c.program));
    c.spoil(scene, kInfinity, kNaN);
    const QString want = QString(c.fault) + ", and a scene holds finite numbers only";
    EXPECT_EQ(UnsavableField(scene), want);
    EXPECT_EQ(WriteSceneFile(QFile::encodeName(path), scene), want);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old_scene);
  }
  // The largest finite numbers are written, and read back.
  Scene scene = BuiltInScene(*FindProgram("fournet"));
  scene.view.x1 = -std::numeric_limits<double>::max();
  scene.data[0].points[0].x = std::numeric_limits<double>::max();
  scene.data[0].points[1].x = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(UnsavableField(scene), std::nullopt);
  EXPECT_EQ(WriteSceneFile(QFile::encodeName(path), scene), std::nullopt);
  QString error;
  const std::optional<Scene> read = ReadSceneFile(path, *FindProgram("fournet"), &error);
  ASSERT_TRUE(read) << error.toStdString();
  EXPECT_EQ(read->view.x1, scene.view.x1);
  EXPECT_EQ(read->data[0].points, scene.data[0].points);
}

}  // namespace
