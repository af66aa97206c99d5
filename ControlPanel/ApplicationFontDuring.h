#pragma once

#include <QFont>
#include <QGuiApplication>

// Makes a font the application's while this object lives, then gives the
// application its font back. Qt's line edit lays its text out in the
// application's font in its constructor, before it takes its parent's: with
// the panel's font standing in while the controls are built, a start loads
// no font its first frame does not show. QGuiApplication's setter, unlike
// QApplication's, leaves the fonts a desktop theme gives single classes
// (menus, tooltips, item views) as they are. Qt keeps the font given back
// as set by the program: a platform theme that reported a desktop font
// change while the program runs would no longer change it (Qt 6.4's own
// themes report none). The controls built meanwhile hold the parent's font
// as their own start (a font copied from one of them onto another widget
// carries none of the parent's settings).
class ApplicationFontDuring {
 public:
  explicit ApplicationFontDuring(const QFont& font) : previous_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
  }
  ~ApplicationFontDuring() { QGuiApplication::setFont(previous_); }
  ApplicationFontDuring(const ApplicationFontDuring&) = delete;
  ApplicationFontDuring& operator=(const ApplicationFontDuring&) = delete;

 private:
  QFont previous_;
};
