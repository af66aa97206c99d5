// The construction of the open program's picture, as the desktop view's menu
// and windows show it: the probe (sliders, patch, point, derivatives, normal,
// the terms and their sum, the basis plot; a click on the surface probes),
// the seam inspector of two joined patches, the overlays and the
// colour-blind-safe palette; the help; the picture exported as PNG and SVG.
// The numbers come from the core (browser/WebConstructionApi.cpp), the same
// as the renderer prints. A classic script: page.js tells it of each program
// it opens ('surfaces:open') and each picture it paints ('surfaces:painted');
// a click on the picture comes as 'surfaces:click' from hand.js, which
// tells a click from a drag.
'use strict';

(function () {
  const kLabelFont = '11px sans-serif';
  const kPlotWidth = 520, kPlotHeight = 200;

  const { element } = window.SurfacesDom;


  // A cell of the probe's or the seam's table: its text as the core has it,
  // the exact value on hover.
  function Cell(shown) {
    return shown ? element('td', { title: shown[1] }, shown[0]) : element('td');
  }
  // A cell made by Cell given another text.
  function PutCell(cell, shown) {
    const [text, exact] = shown || ['', null];
    if (cell.textContent !== text) cell.textContent = text;
    if (exact === null) cell.removeAttribute('title');
    else if (cell.title !== exact) cell.title = exact;
  }

  // The program's help as HTML: the site's own, written when it was built
  // (help.js), the one HTML the page takes. Where Trusted Types are enforced
  // it passes through this policy alone, which takes nothing else.
  const helpPages = window.surfaceHelp || {};
  const helpPolicy = window.trustedTypes?.createPolicy('surfaces-help', {
    createHTML: (html) => {
      if (!Object.values(helpPages).includes(html)) throw new TypeError('not a help page of this site');
      return html;
    },
  });
  function HelpHtml(name) {
    const html = Object.hasOwn(helpPages, name) ? helpPages[name] : '';
    return helpPolicy && html ? helpPolicy.createHTML(html) : html;
  }

  function Bind(m) {
    return {
      construction: m.cwrap('web_construction', 'string', []),
      setOverlay: m.cwrap('web_set_overlay', 'number', ['string', 'number']),
      probeStep: m.cwrap('web_probe_step', 'number', ['number']),
      setPalette: m.cwrap('web_set_palette', null, ['number']),
      setJoinBroken: m.cwrap('web_set_join_broken', 'number', ['number']),
      showProbe: m.cwrap('web_show_probe', null, ['number', 'number', 'number']),
      hideProbe: m.cwrap('web_hide_probe', null, []),
      probe: m.cwrap('web_probe', 'string', ['number', 'number', 'number', 'number']),
      probeJson: m.cwrap('web_probe_json', 'string', ['number', 'number', 'number']),
      seam: m.cwrap('web_seam', 'string', []),
      pick: m.cwrap('web_pick', 'string', ['number', 'number']),
      basisTexts: m.cwrap('web_basis_texts', 'string', []),
      basis: m.cwrap('web_basis', 'string', ['number', 'number', 'number', 'number', 'string']),
      basisPoints: m.cwrap('web_basis_points', 'number', []),
      labels: m.cwrap('web_labels', 'string', []),
      svg: m.cwrap('web_svg', 'string', []),
      started: m.cwrap('web_started', 'number', []),
      shows: m.cwrap('web_shows', 'string', []),
      parameterWords: m.cwrap('web_parameter_words', 'string', ['string', 'number']),
      shading: m.cwrap('web_shading', 'string', []),
      shadingDo: m.cwrap('web_shading_do', null, ['string', 'number']),
      buffer: () => m.HEAPU8.buffer,
    };
  }

  // A window of the page: a caption with a close button, hidden at first.
  function Window(label, id, ...content) {
    const close = element('button', { type: 'button', class: 'close', 'aria-label': `close ${label}` }, '×');
    const section = element('section', { class: 'window tool', id, 'aria-label': label, hidden: true },
      element('div', { class: 'caption' }, label, close), element('div', { class: 'body' }, ...content));
    return { section, close };
  }

  // The basis plot at (u, v) as the core lays it out: its names measured in
  // its font, then every line, curve and text where the core puts them.
  // The names' widths measured, the last names a plot had: the same net
  // has the same names step after step.
  const measuredNames = new WeakMap();  // canvas -> { names, widths }
  function PlotBasis(canvas, api, u, v) {
    const g = canvas.getContext('2d');
    const names = api.basisTexts();
    const { font, texts } = JSON.parse(names);
    g.font = font;
    let measured = measuredNames.get(canvas);
    if (measured?.names !== names) {
      measured = { names, widths: texts.map((text) => g.measureText(text).width).join(',') };
      measuredNames.set(canvas, measured);
    }
    const { widths } = measured;
    const plot = JSON.parse(api.basis(u, v, canvas.width, canvas.height, widths));
    const points = new Float64Array(api.buffer(), api.basisPoints());
    let at = 0;
    const rgb = (color) => `rgb(${color.join(',')})`;
    const line = ([x1, y1, x2, y2]) => {
      g.beginPath();
      g.moveTo(x1, y1);
      g.lineTo(x2, y2);
      g.stroke();
    };
    g.fillStyle = '#fff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    for (const half of plot.halves) {
      g.setLineDash([]);
      g.strokeStyle = rgb(plot.frame.color);
      g.lineWidth = plot.frame.width;
      g.strokeRect(...half.plot);
      line(half.zero);
      g.lineWidth = plot.curve_width;
      half.curves.forEach((stretches, k) => {
        g.strokeStyle = rgb(half.colors[k]);
        g.beginPath();
        for (const length of stretches) {
          g.moveTo(points[at], points[at + 1]);
          for (let p = 1; p < length; ++p) g.lineTo(points[at + 2 * p], points[at + 2 * p + 1]);
          at += 2 * length;
        }
        g.stroke();
      });
      for (const text of half.texts) {
        g.fillStyle = rgb(text.color);
        g.textBaseline = text.top ? 'top' : 'alphabetic';
        g.fillText(text.text, text.x, text.y);
      }
      g.strokeStyle = rgb(plot.marker.color);
      g.lineWidth = plot.marker.width;
      g.setLineDash(plot.marker.dash.map((length) => length * plot.marker.width));
      line(half.marker);
    }
    g.setLineDash([]);
  }

  function Download(name, blob) {
    const url = URL.createObjectURL(blob);
    const link = element('a', { href: url, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  function Open({ core, program, canvas, show }) {
    const api = Bind(core.module);
    const about = JSON.parse(api.construction());
    const { sliderSteps } = about;  // the probe's u and v stand on the core's steps
    const name = program.name;
    const note = element('p', { class: 'message', role: 'status', id: 'construction-note' });
    const Note = (text) => { note.textContent = text; };
    // After an action of the construction: the picture, as the panel shows
    // its own actions' results.
    function Redrawn() { Note(''); show(); }

    // The labels of the overlays, over the picture's pixels.
    canvas.addEventListener('surfaces:painted', () => {
      const g = canvas.getContext('2d');
      g.font = kLabelFont;
      g.textBaseline = 'alphabetic';
      for (const label of JSON.parse(api.labels())) {
        g.fillStyle = `rgb(${label.color.join(',')})`;
        g.fillText(label.text, label.x, label.y);
      }
      Refresh();
    });

    // The probe.
    const slider = (label) => element('input', { type: 'range', min: 0, max: sliderSteps, step: 1,
      value: sliderSteps / 2, 'aria-label': label });
    const uSlider = slider('u'), vSlider = slider('v');
    const patchChooser = element('select', { 'aria-label': 'patch' });
    for (let patch = 0; patch < about.patches; ++patch)
      patchChooser.append(element('option', { value: patch }, `patch ${patch + 1}`));
    const pointText = element('pre', { class: 'point', id: 'probe-point' });
    const termColumns = element('tr', { 'aria-rowindex': 1 }), terms = element('tbody');
    const termsTable = element('table', { class: 'terms', tabindex: '0', 'aria-label': 'the terms and their sum' },
      element('thead', {}, termColumns), terms);
    // A large net's table shows its first terms and the sum until all are
    // asked for (the core's texts of both).
    let allTerms = false;
    const termsToggle = element('button', { type: 'button', class: 'terms-toggle', hidden: true,
      'aria-controls': 'probe-terms' }, '');
    termsTable.id = 'probe-terms';
    termsToggle.addEventListener('click', () => {
      allTerms = !allTerms;
      termsToggle.setAttribute('aria-expanded', String(allTerms));
      UpdateProbe();
    });
    const plot = element('canvas', { width: kPlotWidth, height: kPlotHeight, class: 'basis', role: 'img',
      'aria-label': `Blending functions: ${about.blends.title}` });
    const parameters = element('div', { class: 'parameters' },
      element('label', {}, 'u ', uSlider), element('label', {}, 'v ', vSlider));
    if (about.patches > 1) parameters.append(element('label', {}, 'patch ', patchChooser));
    const probe = Window('Probe', 'probe', parameters, pointText,
      // Scrolled by the keys too: a Tab stop of its own.
      termsTable, termsToggle,
      element('p', {}, `Blending functions: ${about.blends.title}`), plot);
    const Spot = () => ({ patch: Math.max(0, patchChooser.selectedIndex),
      u: uSlider.valueAsNumber / sliderSteps, v: vSlider.valueAsNumber / sliderSteps });
    // The renderer's JSON of the probe shown, asked for by whoever reads it
    // (a step shows none of it).
    probe.section.probeJson = () => {
      const { patch, u, v } = Spot();
      return api.probeJson(patch, u, v);
    };
    function UpdateProbe() {
      probeUpdated = true;
      const { patch, u, v } = Spot();
      uSlider.setAttribute('aria-valuetext', api.parameterWords('u', u));
      vSlider.setAttribute('aria-valuetext', api.parameterWords('v', v));
      PlotBasis(plot, api, u, v);
      const answer = JSON.parse(api.probe(patch, u, v, allTerms ? 1 : 0));
      const { text } = answer;
      if (!termColumns.cells.length) termColumns.append(...text.columns.map((title) => element('th', {}, title)));
      pointText.textContent = text.point;
      if (text.point_exact !== null) pointText.title = text.point_exact;
      termsToggle.hidden = !text.toggle;
      if (text.toggle && termsToggle.textContent !== text.toggle) termsToggle.textContent = text.toggle;
      // The rows shown placed in the whole table (the sum its last row).
      const termCount = text.term_count ?? Math.max(text.rows.length - 1, 0);
      termsTable.setAttribute('aria-rowcount', String(text.rows.length ? termCount + 2 : 1));
      // As many terms as shown (a slider's step): their texts put in place,
      // which is cheaper than a table anew on a large net.
      if (terms.rows.length === text.rows.length) {
        text.rows.forEach((row, k) => {
          const [label, coefficient, vector] = terms.rows[k].cells;
          if (label.textContent !== row.label) label.textContent = row.label;
          PutCell(coefficient, row.coefficient);
          PutCell(vector, row.vector);
        });
        if (terms.lastElementChild) terms.lastElementChild.setAttribute('aria-rowindex', String(termCount + 2));
        return;
      }
      terms.replaceChildren(...text.rows.map((row, k) => {
        const sum = k === text.rows.length - 1;
        return element('tr', { class: sum ? 'sum' : undefined, 'aria-rowindex': sum ? termCount + 2 : k + 2 },
          element('td', {}, row.label), Cell(row.coefficient), Cell(row.vector));
      }));
    }
    // The probe's texts once: the picture painted with its mark updates
    // them (Refresh); where none was painted (before Start), here.
    let probeUpdated = false;
    function MoveProbe() {
      const { patch, u, v } = Spot();
      api.showProbe(patch, u, v);
      probeUpdated = false;
      Redrawn();
      if (!probeUpdated) UpdateProbe();
    }
    // `reveal`: the probe asked for by its button, scrolled into view; a tap
    // on the picture leaves the page where it is, the picture under the finger.
    function ShowProbeAt(patch, u, v, reveal = false) {
      uSlider.value = api.probeStep(u);
      vSlider.value = api.probeStep(v);
      patchChooser.selectedIndex = Math.min(Math.max(patch, 0), about.patches - 1);
      const opening = probe.section.hidden;
      probe.section.hidden = false;
      MoveProbe();
      if (opening && reveal) probe.section.scrollIntoView({ block: 'nearest' });  // beside the picture
    }
    for (const control of [uSlider, vSlider, patchChooser]) control.addEventListener('input', MoveProbe);
    probe.close.addEventListener('click', () => {
      probe.section.hidden = true;
      api.hideProbe();
      Redrawn();
    });

    // The seam inspector.
    const seamColumns = element('tr'), seamRows = element('tbody');
    const verdict = element('p', { id: 'seam-verdict', role: 'status' });
    const breakJoin = element('input', { type: 'checkbox', id: 'break-join' });
    const seam = Window('Seam', 'seam',
      element('p', {}, about.texts.seamBoundary),
      // Wider than a phone: scrolled by the keys too, a Tab stop of its own.
      element('table', { class: 'samples', tabindex: '0', 'aria-label': 'the seam\'s samples' },
        element('thead', {}, seamColumns), seamRows),
      verdict, element('label', { class: 'seam-break' }, breakJoin, ` ${about.texts.breakJoin}`));
    function RefreshSeam() {
      const answer = JSON.parse(api.seam());
      seam.section.dataset.json = answer.seam ? JSON.stringify(answer.seam) : '';
      seamColumns.replaceChildren(...answer.text.columns.map((title) => element('th', {}, title)));
      seamRows.replaceChildren(...answer.text.rows.map((row) => element('tr', {}, ...row.map(Cell))));
      verdict.textContent = answer.text.verdict;
    }
    breakJoin.addEventListener('change', () => {
      api.setJoinBroken(breakJoin.checked ? 1 : 0);
      Redrawn();
      RefreshSeam();
    });

    // Every picture painted may come from new data (Start reads it anew).
    function Refresh() {
      if (!probe.section.hidden) UpdateProbe();
      if (!seam.section.hidden) RefreshSeam();
    }

    // The overlays (the probe's is the probe window's own) and the palette.
    const overlayBoxes = new Map();
    const overlays = element('fieldset', { class: 'overlays' }, element('legend', {}, 'Overlays'));
    for (const overlay of about.overlays.filter((o) => o !== 'probe')) {
      const box = element('input', { type: 'checkbox', id: `overlay-${overlay}` });
      box.addEventListener('change', () => { api.setOverlay(overlay, box.checked ? 1 : 0); Redrawn(); });
      overlayBoxes.set(overlay, box);
      overlays.append(element('label', {}, box, ` Overlay: ${overlay}`));
    }
    const safe = element('input', { type: 'checkbox', id: 'safe-palette' });
    safe.addEventListener('change', () => { api.setPalette(safe.checked ? 1 : 0); Redrawn(); });
    overlays.append(element('label', {}, safe, ' Colour-blind-safe palette'));
    seam.close.addEventListener('click', () => {
      seam.section.hidden = true;
      api.setOverlay('seam', 0);
      overlayBoxes.get('seam').checked = false;
      Redrawn();
    });

    // The shading, as the view's Shading menu has it: its texts and which of
    // its controls apply come from the core.
    const menu = JSON.parse(api.shading());
    const mode = element('select', { id: 'shade-mode', 'aria-label': menu.title },
      ...menu.modes.map(([value, text]) => element('option', { value }, text)));
    const check = (id, text) => {
      const box = element('input', { type: 'checkbox', id });
      return { box, label: element('label', {}, box, ` ${text}`) };
    };
    const lines = check('shade-lines', menu.texts.lines);
    const combU = check('comb-u', menu.texts.comb_u), combV = check('comb-v', menu.texts.comb_v);
    const seamComb = menu.texts.seam_comb ? check('seam-comb', menu.texts.seam_comb) : null;
    const steps = ['more', 'fewer', 'turn'].map((what) =>
      element('button', { type: 'button', id: `stripes-${what}` }, menu.texts[what]));
    const shading = element('fieldset', { class: 'overlays shading' }, element('legend', {}, menu.title),
      mode, lines.label, element('div', { class: 'buttons' }, ...steps), combU.label, combV.label,
      ...(seamComb ? [seamComb.label] : []));
    function ShowShading() {
      const { shown, enabled } = JSON.parse(api.shading());
      mode.value = shown.mode;
      lines.box.checked = shown.lines;
      lines.box.disabled = !enabled.lines;
      steps.forEach((button, k) => { button.disabled = !enabled[['more', 'fewer', 'turn'][k]]; });
      combU.box.checked = shown.comb === 'u';
      combV.box.checked = shown.comb === 'v';
      if (seamComb) seamComb.box.checked = shown.seam_comb;
    }
    const Shade = (what, on = 0) => { api.shadingDo(what, on); ShowShading(); Redrawn(); };
    mode.addEventListener('change', () => Shade(mode.value));
    lines.box.addEventListener('change', () => Shade('lines', lines.box.checked ? 1 : 0));
    steps.forEach((button, k) => button.addEventListener('click', () => Shade(['more', 'fewer', 'turn'][k])));
    combU.box.addEventListener('change', () => Shade('comb_u', combU.box.checked ? 1 : 0));
    combV.box.addEventListener('change', () => Shade('comb_v', combV.box.checked ? 1 : 0));
    seamComb?.box.addEventListener('change', () => Shade('seam_comb', seamComb.box.checked ? 1 : 0));
    ShowShading();

    // The help, as F1 shows it on the desktop.
    const help = Window(`${name}: help`, 'help');
    help.section.querySelector('.body').tabIndex = 0;  // it scrolls, by the keys too
    help.section.querySelector('.body').innerHTML = HelpHtml(name);
    for (const pre of help.section.querySelectorAll('pre')) pre.tabIndex = 0;  // wide code scrolls by the keys
    const ToggleHelp = (on) => { help.section.hidden = !on; };
    help.close.addEventListener('click', () => ToggleHelp(false));
    document.addEventListener('keydown', (event) => {
      if (event.key === 'F1') { event.preventDefault(); ToggleHelp(true); help.section.scrollIntoView(); }
      else if (event.key === 'Escape' && !help.section.hidden) ToggleHelp(false);
    });

    // Export: the canvas's pixels, or the renderer's SVG of the same picture.
    function Export(type) {
      if (!api.started()) { Note(about.noPicture); return; }
      Note('');
      // Without the point marked (hand.js), as the desktop exports: the
      // canvas's bitmap is taken as toBlob is called.
      (window.surfacesWithoutMark || ((act) => act()))(() => {
        if (type === 'svg') Download(`${name}.svg`, new Blob([api.svg()], { type: 'image/svg+xml' }));
        else canvas.toBlob((blob) => Download(`${name}.png`, blob), 'image/png');
      });
    }

    const buttons = element('div', { class: 'buttons' },
      element('button', { type: 'button', id: 'open-probe', onclick: () => {
        const { patch, u, v } = Spot();
        ShowProbeAt(patch, u, v, true);
      } }, about.texts.openProbe));
    if (about.join)
      buttons.append(element('button', { type: 'button', id: 'open-seam', onclick: () => {
        seam.section.hidden = false;
        api.setOverlay('seam', 1);
        overlayBoxes.get('seam').checked = true;
        Redrawn();
        RefreshSeam();
        seam.section.scrollIntoView({ block: 'nearest' });
      } }, about.texts.openSeam));
    buttons.append(
      element('button', { type: 'button', id: 'open-help', onclick: () => ToggleHelp(help.section.hidden) }, 'Help (F1)'),
      element('button', { type: 'button', id: 'export-png', onclick: () => Export('png') }, 'Export PNG'),
      element('button', { type: 'button', id: 'export-svg', onclick: () => Export('svg') }, 'Export SVG'));
    const tools = element('section', { class: 'window construction', 'aria-label': 'Construction' },
      element('div', { class: 'caption' }, 'Construction'),
      element('div', { class: 'body' }, buttons, overlays, shading, note,
        element('p', { class: 'hint' }, 'Click on the surface to probe it.')));

    // The probe at the mesh point nearest the click.
    canvas.addEventListener('surfaces:click', (event) => {
      const answer = JSON.parse(api.pick(Math.floor(event.detail.x), Math.floor(event.detail.y)));
      if (answer.started === false) return;  // nothing is drawn to probe yet
      if (answer.none !== undefined) { Note(answer.none); return; }
      ShowProbeAt(answer.patch, answer.u, answer.v);
    });

    // The probe moved by another part of the page (a sweep of steps.js).
    canvas.addEventListener('surfaces:probe-to', (event) => {
      ShowProbeAt(event.detail.patch, event.detail.u, event.detail.v);
    });

    // A scene opened sets what the view shows: the controls follow the core.
    document.addEventListener('surfaces:scene', () => {
      const shows = JSON.parse(api.shows());
      for (const [overlay, box] of overlayBoxes) box.checked = shows.overlays.includes(overlay);
      safe.checked = shows.palette === 'safe';
      breakJoin.checked = shows.join_broken;
      if (shows.probe) ShowProbeAt(shows.probe.patch, shows.probe.u, shows.probe.v);
      else probe.section.hidden = true;
      seam.section.hidden = !shows.overlays.includes('seam');
      ShowShading();
      Refresh();
    });

    canvas.closest('.program').append(element('div', { class: 'column' }, tools, probe.section, seam.section), help.section);
  }

  document.addEventListener('surfaces:open', (event) => Open(event.detail));
})();
