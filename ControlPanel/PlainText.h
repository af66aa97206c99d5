#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

// Texts from outside (a scene's fields, a file's name, a typed value) shown
// as they are. A box, label or tool tip left to itself takes a text that
// looks like HTML for HTML: markup in a scene would show as formatting, a
// working link or a local picture, and a long text of tags would take
// minutes to lay out.

// A warning box whose text is plain text, for exec().
std::unique_ptr<QMessageBox> PlainWarningBox(QWidget* parent, const QString& title, const QString& text);

// A tool tip's text that shows as it is: one that looks like markup is
// given escaped, in rich text that keeps its blanks and lines.
QString PlainToolTip(const QString& text);
