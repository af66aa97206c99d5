#pragma once

// The page's entry points for the hand on the picture and the data editor,
// called from JavaScript (browser/hand.js) on the open program. Pixels are
// the picture's (0..width, 0..height, fractions allowed). A gesture answers
// what it did (web_gesture_outcomes): nothing, the view changed, Start
// comes first (the text of web_start_first_text), a click (at web_click_x,
// web_click_y), a point taken or let go.
extern "C" {
int web_started();
const char* web_start_first_text();
// A press near a data point takes it (taken, its cell: web_picked); a motion
// then moves it (along z alone where along_z is not 0), and the release lets
// it go (taken). Elsewhere a press and a drag turn the view.
int web_press(double x, double y);
int web_move(double x, double y, int along_z);
int web_release();
int web_click_x();
int web_click_y();
// notches: positive away from the user (nearer), as many as turned.
int web_wheel(double x, double y, double notches);
// A wheel event as the browser reports it: its wheelDeltaY (0 where it has
// none), else its deltaMode (0 pixels, 1 lines, 2 pages) and deltaY.
int web_wheel_event(double x, double y, double wheel_delta, int delta_mode, double delta);
// Two fingers: begun, then at their midpoint with their distance over the
// first one's, then ended.
int web_pinch_begin();
int web_pinch_to(double x, double y, double distance_ratio);
void web_pinch_end();
// A key on the picture by its name (the DOM's KeyboardEvent.key): the
// arrows, + = -, Home, F, Escape (the mark let go); -1 for a key the view
// has no use for. web_is_page_key: 1 for a view key meant anywhere on the
// page (F).
int web_key(const char* name);
int web_is_page_key(const char* name);
// The window edges that hold the whole picture, as the desktop's Fit.
int web_fit();
// What the page says of the hand: {"howTo", "startFirst", "undo", "redo", "fit"}.
const char* web_hand_texts();
// What the gestures answer, by name: {"nothing", "changed", "startFirst",
// "click", "taken", "notAKey"}.
const char* web_gesture_outcomes();
// The point marked: "[table, row, column]" or "null"; a cell of the data
// editor chosen marks its point (a table below 0: no mark).
const char* web_picked();
void web_pick_cell(int table, int row, int column);
// The undo history of the data editor's changes, the drags and the scenes
// opened: 1 where a step was taken; whether there is an undo, a redo to take.
int web_undo();
int web_redo();
int web_can_undo();
int web_can_redo();
// A cell left: its next change is another step.
void web_settle_history();

// The data editor: the tables as JSON ({"texts": {"title", "rows",
// "columns", "reset", "weights"}, "tables": [{"name", "rows", "columns",
// "row_headers", "column_headers", "cells": [[[x, y, z] texts]]}],
// "weights": {"row_headers", "column_headers", "labels" (row by row),
// "cells": [[texts]]} or null,
// "any_size": [min, max] or null}); a cell, weight or size typed (1: taken,
// 0: refused, nothing changed); reset to the built-in data.
const char* web_data();
const char* web_not_a_number_text();
int web_set_cell(int table, int row, int column, int coordinate, const char* text);
int web_set_weight_cell(int row, int column, const char* text);
int web_resize(int rows, int columns);
void web_reset_data();
}
