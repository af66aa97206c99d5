# What a student looks for in the menu: each program's generic name, and the
# words a menu search finds it by (the desktop entry's Keywords, also read
# by software centres). Both with and without the accent, as people type.
set(generic_name_fournet "Bézier patch")
set(keywords_fournet "Bézier;Bezier;Bernstein;bicubic;control net;surface;patch;CAGD")
set(generic_name_anynet "Bézier patch of any degree")
set(keywords_anynet "Bézier;Bezier;Bernstein;degree;control net;surface;patch;CAGD")
set(generic_name_massnet "Rational Bézier patch")
set(keywords_massnet "Bézier;Bezier;rational;weight;NURBS;control net;surface;patch;CAGD")
set(generic_name_netjoin "Two Bézier patches joined smoothly")
set(keywords_netjoin "Bézier;Bezier;join;continuity;tangent plane;surface;patch;CAGD")
set(generic_name_tangentgrid "Ferguson patch")
set(keywords_tangentgrid "Ferguson;Hermite;tangent;twist;bicubic;surface;patch;CAGD")
set(generic_name_cornerweave "Coons B-spline patch")
set(keywords_cornerweave "Coons;B-spline;bicubic;control net;surface;patch;CAGD")
set(generic_name_weavejoin "Two Coons patches joined")
set(keywords_weavejoin "Coons;B-spline;join;continuity;surface;patch;CAGD")
set(generic_name_edgeweave "Coons patch from four boundary curves")
set(keywords_edgeweave "Coons;boundary curve;blending;transfinite;surface;patch;CAGD")
