#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string_view>

// F1 in any of the windows opens the program's help window (one for all of
// them) or brings it to the front. The first window owns it. Returns what
// F1 does, for a menu entry to do the same.
std::function<void()> AddHelpKey(std::string_view program, std::initializer_list<QWidget*> windows);
