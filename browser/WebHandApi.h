#pragma once

// The page's entry points for the hand on the picture and the data editor,
// called from JavaScript (browser/hand.js) on the open program. Pixels are
// the picture's (0..width, 0..height, fractions allowed). A gesture answers
// what it did: 0 nothing, 1 the view changed, 2 Start comes first (the text
// of web_start_first_text), 3 a click (at web_click_x, web_click_y).
extern "C" {
int web_started();
const char* web_start_first_text();
// A press near a data point takes it (4, its cell: web_picked); a motion
// then moves it (along z alone where along_z is not 0), and the release lets
// it go (4). Elsewhere a press and a drag turn the view.
int web_press(double x, double y);
int web_move(double x, double y, int along_z);
int web_release();
int web_click_x();
int web_click_y();
// notches: positive away from the user (nearer), as many as turned.
int web_wheel(double x, double y, double notches);
// Two fingers: begun, then at their midpoint with their distance over the
// first one's, then ended.
int web_pinch_begin();
int web_pinch_to(double x, double y, double distance_ratio);
void web_pinch_end();
int web_arrow(int right, int up);
// + (in > 0) or - (in < 0) about the picture's centre.
int web_zoom_key(int in);
int web_home();
// The window edges that hold the whole picture, as the desktop's Fit.
int web_fit();
// The point marked: "[table, row, column]" or "null"; a cell of the data
// editor chosen marks its point (a table below 0: no mark).
const char* web_picked();
void web_pick_cell(int table, int row, int column);
// The undo history of the data editor's changes, the drags and the scenes
// opened: 1 where a step was taken; web_history's bit 1 an undo to take,
// bit 2 a redo.
int web_undo();
int web_redo();
int web_history();
// A cell left: its next change is another step.
void web_settle_history();

// The data editor: the tables as JSON ({"tables": [{"name", "rows",
// "columns", "cells": [[[x, y, z] texts]]}], "weights": [[texts]] or null,
// "any_size": [min, max] or null}); a cell, weight or size typed (1: taken,
// 0: refused, nothing changed); reset to the built-in data.
const char* web_data();
const char* web_not_a_number_text();
int web_set_cell(int table, int row, int column, int coordinate, const char* text);
int web_set_weight_cell(int row, int column, const char* text);
int web_resize(int rows, int columns);
void web_reset_data();
}
