#include "HelpKey.h"

#include <QKeySequence>
#include <QShortcut>

#include <memory>
#include <string>

#include "HelpText.h"
#include "HelpWindow.h"

namespace {

class HelpOpener : public QObject {
 public:
  HelpOpener(std::string_view program, QObject* owner, HelpWindow::ProgramLink program_link)
      : QObject(owner), program_(program), program_link_(std::move(program_link)) {}

  void Open() {
    if (!window_)
      window_ = std::make_unique<HelpWindow>(QString::fromStdString(program_), HelpText(program_),
                                             program_link_);
    if (window_->isVisible()) {  // open already: to the front
      window_->raise();
      window_->activateWindow();
    }
    window_->show();
  }

 private:
  std::string program_;
  HelpWindow::ProgramLink program_link_;
  std::unique_ptr<HelpWindow> window_;  // made at the first F1: start-up pays nothing
};

}  // namespace

std::function<void()> AddHelpKey(std::string_view program, std::initializer_list<QWidget*> windows,
                                 std::function<void(const QString& name)> program_link) {
  if (windows.size() == 0) return [] {};
  auto* opener = new HelpOpener(program, *windows.begin(), std::move(program_link));
  for (QWidget* window : windows) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, opener, &HelpOpener::Open);
  }
  return [opener] { opener->Open(); };
}
