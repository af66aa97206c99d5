// The renderer's OBJ names one object per part of the picture, each patch's
// parts apart, so that a 3-D viewer lists them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>

class ObjPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void ObjectsArePartsPerPatch_data() {
    QTest::addColumn<QString>("program");
    // Each object's name and its vertex count: 4 or 6 points per net line,
    // 21 per mesh curve (51 in edgeweave), 2 per tangent.
    QTest::addColumn<QStringList>("objects");
    QTest::newRow("fournet") << "fournet" << QStringList{"1_net 32", "2_mesh 882"};
    QTest::newRow("anynet") << "anynet" << QStringList{"1_net 72", "2_mesh 882"};
    QTest::newRow("massnet") << "massnet" << QStringList{"1_net 32", "2_mesh 882"};
    QTest::newRow("netjoin") << "netjoin"
                             << QStringList{"1_net 32", "2_mesh 882", "3_net 32", "4_mesh 882"};
    QTest::newRow("tangentgrid") << "tangentgrid" << QStringList{"1_tangents 16", "2_mesh 882"};
    QTest::newRow("cornerweave") << "cornerweave" << QStringList{"1_mesh 882"};
    QTest::newRow("weavejoin") << "weavejoin" << QStringList{"1_mesh 882", "2_mesh 882"};
    QTest::newRow("edgeweave") << "edgeweave"
                               << QStringList{"1_mesh 5202", "2_boundary_curves 204"};
  }

  void ObjectsArePartsPerPatch() {
    QFETCH(QString, program);
    QFETCH(QStringList, objects);
    QTemporaryDir dir;
    const QString obj = dir.filePath("picture.obj");
    QProcess surfshot;
    surfshot.start(SURFSHOT_PATH, {program, "--obj", obj});
    QVERIFY(surfshot.waitForFinished(60000));
    QCOMPARE(surfshot.exitCode(), 0);

    QFile file(obj);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList got;
    QString name;
    int vertices = 0;
    auto close_object = [&] {
      if (!name.isEmpty()) got << QString("%1 %2").arg(name).arg(vertices);
    };
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.startsWith("o ")) {
        close_object();
        name = QString::fromUtf8(line.mid(2));
        vertices = 0;
      } else if (line.startsWith("v ")) {
        ++vertices;
      }
    }
    close_object();
    QCOMPARE(got, objects);
  }
};

QTEST_GUILESS_MAIN(ObjPartsTest)
#include "ObjPartsTest.moc"
