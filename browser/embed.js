// ?embed=1: the page inside a course page's <iframe>: the picture, drawn at
// once and sized to the frame (handout.css), which turns and zooms by hand
// and takes points (a click probes the surface: the probe window opens
// under it), and the scene's task; the program list, the panel, the data
// editor, the scene bar, the construction's buttons, the seam inspector and
// the help are left out. program= and
// scene= work as without it. A classic script, loaded before page.js.
'use strict';

(function () {
  if (new URLSearchParams(location.search).get('embed') !== '1') return;
  document.documentElement.dataset.embed = '';
  document.addEventListener('surfaces:open', (event) => {
    // The frame shows no Start button: it is pressed now, as by hand.
    event.detail.start.click();
  });
})();
