#pragma once

#include <QWidget>

#include <initializer_list>
#include <string_view>

// F1 in any of the windows opens the program's help window (one for all of
// them) or brings it to the front. The first window owns it.
void AddHelpKey(std::string_view program, std::initializer_list<QWidget*> windows);
