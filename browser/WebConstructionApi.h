#pragma once

// The page's entry points for the construction of the open program's
// picture (cwrap), as the desktop view's menu, probe and seam windows have
// it. Each change that redraws leaves web_drew and web_fault as a panel
// action does. Texts are UTF-8 JSON, valid until the next call returning one.
extern "C" {
// {"overlays": [names, in drawing order], "patches": 1 or 2, "join": whether
// the join can be broken, "blends": {"title", "names"}}; "" with no program.
const char* web_construction();
// Turns an overlay on or off; 0 for a name the program does not have.
int web_set_overlay(const char* name, int on);
// 1: the colour-blind-safe palette, 0: the programs' own colours.
void web_set_palette(int safe);
// The shading's controls: {"title", "modes": [[name, text]], "texts":
// {lines, more, fewer, turn, comb_u, comb_v, seam_comb (two patches)},
// "shown": {mode, lines, comb ("u", "v" or null), seam_comb}, "enabled":
// {lines, more, fewer, turn}}.
const char* web_shading();
// A shading control used: a mode's name, "lines" (on 0 or 1), "more",
// "fewer", "turn", "comb_u" or "comb_v" (on 0 or 1), "seam_comb" (on).
void web_shading_do(const char* what, int on);
// Breaks (1) or restores (0) the join; 0 for a program of one patch.
int web_set_join_broken(int broken);
// The probe shown at (u, v) of the patch (0 or 1): its mark and arrows in
// the picture; web_hide_probe takes them away.
void web_show_probe(int patch, double u, double v);
void web_hide_probe();
// {"text": the probe's texts as the desktop shows them} or {"fault": text,
// "text": ...} where the patch has no point there. A large net's table has
// its first terms and the sum alone unless `all`; "toggle" names the
// control that shows the other part ("term_count" terms in all).
const char* web_probe(int patch, double u, double v, int all);
// The probe as surfshot --probe prints it, or {"fault": text}.
const char* web_probe_json(int patch, double u, double v);
// {"seam": as surfshot --seam prints it} or {"fault": text}; "" for a
// program of one patch.
const char* web_seam();
// The mesh point nearest the picture's pixel: {"patch", "u", "v"}, or
// {"none": why}; {"started": false} before the first Start.
const char* web_pick(int x, int y);
// The texts of the basis plot whose widths lay it out (the curves' names
// along u, then along v), to be measured in its font: {"font", "texts"}.
const char* web_basis_texts();
// The basis plot at (u, v) laid out in a canvas `width` x `height`
// (Picture/BasisPanel.h), given the widths of web_basis_texts's texts
// ("12.5,40,..."): {"font", "halves": [half, half], "frame": {"color",
// "width"}, "curve_width", "marker": {"color", "width", "dash"}}, a half
// {"plot": [x, y, w, h], "zero": [x1, y1, x2, y2], "marker": [...],
// "curves": [[points per stretch] per function], "colors",
// "texts": [{"text", "x", "y", "top", "color"}]}, y of a text its baseline
// or, where "top", its top.
const char* web_basis(double u, double v, int width, int height, const char* widths);
// The points of the curves web_basis laid out last, x, y, x, y, ..., the
// stretches one after another in the order "curves" counts them.
const double* web_basis_points();
// The picture's labels, to paint over its pixels: [{"x", "y", "text",
// "color": [r, g, b]}].
const char* web_labels();
// The picture on show as SVG, as the desktop exports it.
const char* web_svg();
}
