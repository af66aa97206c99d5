#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string_view>

// F1 in any of the windows opens the program's help window (one for all of
// them) or brings it to the front. The first window owns it. Returns what
// F1 does, for a menu entry to do the same. A link of the help text to
// "program:NAME" calls program_link with NAME.
std::function<void()> AddHelpKey(std::string_view program, std::initializer_list<QWidget*> windows,
                                 std::function<void(const QString& name)> program_link = {});
