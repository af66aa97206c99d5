#include "PlainText.h"

#include <QTextDocument>

std::unique_ptr<QMessageBox> PlainWarningBox(QWidget* parent, const QString& title, const QString& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);  // before the text: it is never looked at as HTML
  box->setText(text);
  return box;
}

QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}
