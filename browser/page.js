// The page: one program's control panel as HTML and its picture, drawn by
// the core (surfaces.js). The panel's fields, labels, limits and what each
// control reads and redraws come from the core's panel model, the desktop
// panel's own; this script only builds the controls it describes, passes
// the texts and events on and shows the results.
// A classic script, not a module: a page opened as a file may load no module.
'use strict';

(function () {
  // The service worker's address, the one script address the page hands the
  // browser: where Trusted Types are enforced it passes this policy alone,
  // which takes nothing else.
  const kWorkerScript = 'sw.js';
  function WorkerAddress() {
    const policy = window.trustedTypes?.createPolicy('surfaces-worker', {
      createScriptURL: (address) => {
        if (address !== kWorkerScript) throw new TypeError('not the site\'s service worker');
        return address;
      },
    });
    return policy ? policy.createScriptURL(kWorkerScript) : kWorkerScript;
  }

  const kinds = window.surfacePrograms || [];

  const { element } = window.SurfacesDom;


  // The program asked for by ?program=, the first one if none is: null if
  // there is no such program.
  function ProgramName(list) {
    const asked = new URLSearchParams(location.search).get('program');
    if (asked === null) return list[0].name;
    return list.some((p) => p.name === asked) ? asked : null;
  }

  // The core's functions, bound as cwrap binds them but with every text
  // (and 'bytes', a Uint8Array or null) copied into the core's heap: cwrap
  // copies a text onto the core's 5 MB stack, which a long one overruns for
  // good. A text longer than an edit holds is cut there, as the desktop's
  // edits cut it. The first call that traps stops the core: every later one
  // answers nothing, and the page is told once ('surfaces:trap').
  function HeapBinder(m) {
    const cwrap = m.cwrap;
    let trapped = null;
    let longest = Infinity;
    function Bind(name, returns, args = []) {
      const call = cwrap(name, returns === 'string' ? 'number' : returns,
        args.map((type) => (type === 'string' || type === 'bytes' ? 'number' : type)));
      const nothing = returns === 'string' ? '' : 0;
      return (...values) => {
        if (trapped) return nothing;
        const copies = [];
        const Copy = (type, value) => {
          if (type === 'bytes') {
            if (value === null) return 0;
            const at = m._malloc(Math.max(value.length, 1));
            copies.push(at);
            m.HEAPU8.set(value, at);
            return at;
          }
          if (type !== 'string') return value;
          const text = value.length > longest ? value.slice(0, longest) : value;
          const size = m.lengthBytesUTF8(text) + 1;
          const at = m._malloc(size);
          copies.push(at);
          m.stringToUTF8(text, at, size);
          return at;
        };
        try {
          const answer = call(...values.map((value, k) => Copy(args[k], value)));
          return returns === 'string' ? m.UTF8ToString(answer) : answer;
        } catch (error) {
          trapped = error;
          document.dispatchEvent(new CustomEvent('surfaces:trap', { detail: { error } }));
          return nothing;
        } finally {
          if (!trapped) copies.forEach((at) => m._free(at));
        }
      };
    }
    longest = Bind('web_longest_text', 'number')();
    return { Bind, longest, trapped: () => trapped !== null };
  }

  function ListPrograms(list, current) {
    const ul = document.getElementById('programs');
    for (const p of list) {
      const kind = kinds.find((k) => k.name === p.name);
      const link = element('a', { href: `?program=${p.name}`, 'aria-current': p.name === current && 'page',
        onclick: (event) => {
          if (p.name !== current && !window.surfacesMayLeave()) event.preventDefault();
        } }, kind ? `${p.name}: ${kind.kind}` : p.name);
      ul.append(element('li', {}, link));
    }
  }

  function Open(core, program, programs) {
    const kind = kinds.find((k) => k.name === program.name);
    document.title = `${program.name}: ${kind ? kind.kind : ''} — Parametric surfaces`;
    const design = JSON.parse(core.panelDesign());
    const { fields, texts } = design;
    const inputs = new Map();   // field -> input element
    const canvas = element('canvas', { width: core.width(), height: core.height(), role: 'img',
      'aria-label': texts.picture, 'aria-describedby': 'picture-words' });
    const words = element('p', { class: 'description', id: 'picture-words' });
    const context = canvas.getContext('2d');
    const faultText = element('p', { id: 'fault-text' });
    const faultAdvice = element('p', { id: 'fault-advice' });
    const fault = element('div', { class: 'fault', role: 'alert', hidden: true },
      element('strong', {}, program.name), faultText, faultAdvice);

    // After every action: the fields as the core has them, the picture if it
    // was drawn, the fault if one stopped it.
    function Show() {
      if (core.trapped()) return;  // the fields keep what the student typed
      document.dispatchEvent(new Event('surfaces:shown'));  // scene.js keeps the scene
      for (const [field, input] of inputs) {
        const text = core.text(field);
        if (input.value !== text) input.value = text;
        if (input.getAttribute('role') === 'spinbutton') input.setAttribute('aria-valuenow', core.spinValue(field));
      }
      if (core.drew()) Paint();
      words.textContent = core.pictureWords();
      const text = core.fault();
      fault.hidden = text === '';
      faultText.textContent = text;
      faultAdvice.textContent = core.faultAdvice();
    }
    function Paint() {
      const w = core.width(), h = core.height();
      const bytes = core.module.HEAPU8.subarray(core.pixels(), core.pixels() + w * h * 4);
      context.putImageData(new ImageData(new Uint8ClampedArray(bytes), w, h), 0, 0);
      canvas.dispatchEvent(new Event('surfaces:painted'));  // the labels go over it
    }
    // Leaving a field for another control of the page (not for another
    // window) pulls a spin edit into range or derives y2.
    function Leave(field) {
      if (!document.hasFocus()) return;
      core.leave(field);
      Show();
    }

    function Edit(field, disabled) {
      const input = element('input', { type: 'text', id: `field-${field}`, 'aria-label': design.names[field],
        disabled, spellcheck: 'false', autocomplete: 'off', maxlength: core.longest });
      inputs.set(field, input);
      if (disabled) return input;
      input.addEventListener('input', () => { core.type(field, input.value); Show(); });
      input.addEventListener('blur', () => Leave(field));
      return input;
    }

    function Spin(field) {
      const label = design.names[field];
      const limits = design.limits[field];
      const input = Edit(field, false);
      input.setAttribute('inputmode', 'numeric');
      input.setAttribute('role', 'spinbutton');
      input.setAttribute('aria-valuemin', limits.min);
      input.setAttribute('aria-valuemax', limits.max);
      const pageSteps = design.page_steps;
      input.addEventListener('keydown', (event) => {
        const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: pageSteps, PageDown: -pageSteps }[event.key];
        if (!steps) return;
        event.preventDefault();
        core.step(field, steps);
        Show();
      });
      // The arrows keep the focus in the edit, as the desktop's do, and
      // repeat while held.
      function Arrow({ steps, glyph, name }) {
        let timer = null;
        const stop = () => { clearTimeout(timer); clearInterval(timer); timer = null; };
        const step = () => { core.step(field, steps); Show(); };
        return element('button', { type: 'button', tabindex: '-1', 'aria-label': `${label} ${name}`,
          onpointerdown: (event) => {
            event.preventDefault();
            input.focus();
            step();
            stop();
            timer = setTimeout(() => { timer = setInterval(step, design.repeat_interval_ms); }, design.repeat_delay_ms);
          },
          onpointerup: stop, onpointerleave: stop, onpointercancel: stop,
          onclick: (event) => { if (event.detail === 0) step(); },  // the keyboard's click
        }, glyph);
      }
      return element('span', { class: 'spin' }, input, element('span', {}, ...design.arrows.map(Arrow)));
    }

    const start = element('button', { type: 'button', id: 'start',
      onclick: () => { core.start(); Show(); } }, texts.start);
    const panel = element('div', { class: 'panel' },
      element('div', { class: 'angles' },
        element('span', { class: 'title' }, texts.axonometry),
        element('label', { for: `field-${fields.alfa}` }, texts.alfa), Spin(fields.alfa), element('span'),
        element('label', { for: `field-${fields.beta}` }, texts.beta), Spin(fields.beta), element('span')),
      element('div', { class: 'scale' },
        element('span', { class: 'title' }, texts.scale),
        element('label', { for: `field-${fields.x1}` }, texts.x), Edit(fields.x1, false), Edit(fields.x2, false),
        element('label', { for: `field-${fields.y1}` }, texts.y), Edit(fields.y1, false), Edit(fields.y2, true)),
      element('div', { class: 'actions' }, start));
    if (program.weight_grid) {
      const grid = element('div', { class: 'weights', role: 'group', 'aria-label': texts.weights },
        element('span', { class: 'mark' }, texts.weight_mark));
      const numbers = design.weight_numbers;
      for (const number of numbers) grid.append(element('span', {}, number));
      numbers.forEach((number, i) => {
        grid.append(element('span', {}, number));
        numbers.forEach((_, j) => grid.append(Spin(fields.first_weight + numbers.length * i + j)));
      });
      panel.append(grid);
    }

    const main = document.getElementById('main');
    main.replaceChildren(
      element('h2', {}, kind ? `${program.name}: ${kind.kind}` : program.name),
      element('p', { class: 'summary' }, kind ? kind.summary : ''),
      element('div', { class: 'program' },
        // The fault's text stands under the panel, beside the picture.
        element('div', { class: 'column' },
          element('section', { class: 'window', 'aria-label': program.panel_caption },
            element('div', { class: 'caption' }, program.panel_caption), panel),
          fault),
        element('section', { class: 'window view', 'aria-label': program.view_caption },
          element('div', { class: 'caption' }, program.view_caption), canvas, words)));
    Show();
    Paint();  // the cleared view before the first Start
    start.focus();
    // The page's other scripts (hand.js) add to the program's view here.
    document.dispatchEvent(new CustomEvent('surfaces:open', { detail: { core, program, programs, canvas, start, show: Show } }));
  }

  function Main() {
    // The core compiles at once (a module or a promise of one, by version).
    Promise.resolve().then(() => createSurfaces()).then((m) => {
      const binder = HeapBinder(m);
      // The page's other scripts bind the core's functions the same way.
      m.cwrap = binder.Bind;
      const core = {
        module: m,
        longest: binder.longest,
        trapped: binder.trapped,
        programs: m.cwrap('web_programs', 'string', []),
        open: m.cwrap('web_open', 'number', ['string']),
        unknown: m.cwrap('web_unknown_program', 'string', ['string']),
        panelDesign: m.cwrap('web_panel_design', 'string', []),
        text: m.cwrap('web_text', 'string', ['number']),
        type: m.cwrap('web_type', null, ['number', 'string']),
        start: m.cwrap('web_start', null, []),
        step: m.cwrap('web_step', null, ['number', 'number']),
        leave: m.cwrap('web_leave', null, ['number']),
        drew: m.cwrap('web_drew', 'number', []),
        fault: m.cwrap('web_fault', 'string', []),
        faultAdvice: m.cwrap('web_fault_advice', 'string', []),
        pixels: m.cwrap('web_pixels', 'number', []),
        width: m.cwrap('web_width', 'number', []),
        height: m.cwrap('web_height', 'number', []),
        pictureWords: m.cwrap('web_picture_words', 'string', []),
        spinValue: m.cwrap('web_spin_value', 'number', ['number']),
      };
      const list = JSON.parse(core.programs());
      const name = ProgramName(list);
      ListPrograms(list, name);
      window.surfacesReadyMs = performance.now();
      if (name === null) {
        // Nothing opens in its place: the list is the way on.
        const asked = new URLSearchParams(location.search).get('program');
        document.getElementById('main').replaceChildren(
          element('p', { class: 'fault', role: 'alert', id: 'program-unknown' }, core.unknown(asked)));
        document.body.dataset.ready = '';
        return;
      }
      core.open(name);
      Open(core, list.find((p) => p.name === name), list);
      document.body.dataset.ready = name;
      // Served over http(s), the site is an app that keeps itself for
      // offline use and updates itself (sw.js, written by make-site); opened
      // as a file, which may fetch nothing, it is the page alone.
      if (location.protocol !== 'file:') {
        document.head.append(element('link', { rel: 'manifest', href: 'manifest.webmanifest' }));
        if ('serviceWorker' in navigator) navigator.serviceWorker.register(WorkerAddress()).catch(() => {});
      }
    }, (error) => {
      document.getElementById('main').textContent = `The page could not start: ${error}`;
    });
  }

  // Until scene.js knows of edits, the page may always be left.
  window.surfacesMayLeave = () => true;
  Main();
})();
