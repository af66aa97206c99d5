// References of the start-up benchmark (its judged floor is
// BarePanelProgram.cpp): a bare Qt program that shows one window with a
// cleared 500 x 505 image of the view's format, reports its first paint and
// ends.
//
// Built twice more to show what any program with text pays before its first
// frame: once loading the system's font configuration (and nothing else),
// once with one label.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#if defined(FLOOR_LOADS_FONT_CONFIGURATION)
#include <fontconfig/fontconfig.h>
#elif defined(FLOOR_SHOWS_LABEL)
#include <QLabel>
#endif

#include "ControlPanel/FirstPaintReport.h"
#include "Graph3d/ViewImageSize.h"

namespace {

class ImageWindow : public QWidget {
 public:
  ImageWindow() : image_(kViewImageWidth, kViewImageHeight, QImage::Format_BGR888) {
    image_.fill(Qt::white);
    resize(image_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawImage(0, 0, image_);
    QTimer::singleShot(0, [] {
      ReportFirstPaint();
      QCoreApplication::exit(0);
    });
  }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ImageWindow window;
#if defined(FLOOR_LOADS_FONT_CONFIGURATION)
  FcInit();
#elif defined(FLOOR_SHOWS_LABEL)
  new QLabel("Start", &window);
#endif
  window.show();
  return app.exec();
}
