#include "HelpText.h"

#include <QFile>

namespace {

QString Page(const QString& name) {
  QFile file(":/help/" + name + ".md");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QString HelpText(std::string_view program) {
  const QString name = QString::fromUtf8(program);
  const QString own = Page(name);
  if (own.isEmpty()) return {};
  return "# " + name + "\n\n" + own + "\n" + Page("panel");
}
