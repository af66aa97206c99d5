#pragma once

#include <string>
#include <string_view>

#include "WebPanel.h"

// What the page's entry points share: the one open program's panel (none
// before web_open) and the text handed back to JavaScript, which stays valid
// until the next call returns one.
WebPanel* OpenProgram();
// How many times a program was opened: what was made for the open program
// (its hand, its history) is another's once this has changed.
int OpenedCount();
const char* Returned(std::string text);
// A name (of a file, an address, a program) as a message shows it: whole if
// short, else its start and its end around "…".
std::string ShownName(std::string_view name);
// The text as a JSON string literal.
std::string JsonString(std::string_view text);
