#pragma once

// The page's entry points for the net edits (Picture/NetEdits.h), as the
// desktop view's Net edits menu has them. Texts are UTF-8 JSON, valid until
// the next call returning one.
extern "C" {
// {"title", "split": [{"overlay", "text"}], "raise": [{"along_u", "text"}]},
// each list empty where the program has none; "" with no program.
const char* web_net_edits();
// Raises the degree of the open program's net in u (1) or v (0), one step
// of the history: {"changed": true or false, "text": what happened}; "" with
// no program.
const char* web_raise_degree(int along_u);
}
