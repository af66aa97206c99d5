#pragma once

// The page's entry points for the panel of the open program (fields
// numbered as in Picture/PanelFields.h), called from JavaScript (cwrap).
extern "C" {
// The panel as the page builds it, for the open program, as JSON: the field
// numbers, each field's name and a spin field's limits, the labels, the
// arrows and their repeat, the weight grid's numbers; "" with none open.
const char* web_panel_design();
const char* web_text(int field);
// Typing into a field, Start, an arrow (steps of the increment), leaving a
// field. A weight spin edit's change is a step of the undo history, one
// until the edit is left, as a weight cell's in the data editor.
void web_type(int field, const char* text);
void web_start();
void web_step(int field, int steps);
void web_leave(int field);
// A spin field's value: its text's whole number, or its minimum.
int web_spin_value(int field);
}
