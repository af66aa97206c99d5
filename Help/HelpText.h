#pragma once

#include <QString>

#include <string_view>

// The named program's help in Markdown: its own page (docs/help/NAME.md),
// then the page on the panel that every program shares (docs/help/panel.md).
// Empty for a name without a page.
QString HelpText(std::string_view program);
