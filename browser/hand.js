// The hand on the page's picture and the data editor: pointer, wheel, touch
// and keys on the canvas, and a table a point table. What each gesture or
// cell does is decided in the core (browser/WebHand.cpp, WebDataEditor.cpp),
// as the desktop view and data editor decide it; this script passes the
// events on and shows the results.
// A classic script, loaded before page.js, whose 'surfaces:open' event it
// waits for.
'use strict';

(function () {

  const { element } = window.SurfacesDom;


  function HandCore(m) {
    return {
      startFirstText: m.cwrap('web_start_first_text', 'string', [])(),
      notANumberText: m.cwrap('web_not_a_number_text', 'string', [])(),
      press: m.cwrap('web_press', 'number', ['number', 'number']),
      move: m.cwrap('web_move', 'number', ['number', 'number', 'number']),
      release: m.cwrap('web_release', 'number', []),
      clickX: m.cwrap('web_click_x', 'number', []),
      clickY: m.cwrap('web_click_y', 'number', []),
      outcomes: JSON.parse(m.cwrap('web_gesture_outcomes', 'string', [])()),
      texts: JSON.parse(m.cwrap('web_hand_texts', 'string', [])()),
      wheel: m.cwrap('web_wheel_event', 'number', ['number', 'number', 'number', 'number', 'number']),
      pinchBegin: m.cwrap('web_pinch_begin', 'number', []),
      pinchTo: m.cwrap('web_pinch_to', 'number', ['number', 'number', 'number']),
      pinchEnd: m.cwrap('web_pinch_end', null, []),
      key: m.cwrap('web_key', 'number', ['string']),
      isPageKey: m.cwrap('web_is_page_key', 'number', ['string']),
      fit: m.cwrap('web_fit', 'number', []),
      picked: m.cwrap('web_picked', 'string', []),
      pickCell: m.cwrap('web_pick_cell', null, ['number', 'number', 'number']),
      undo: m.cwrap('web_undo', 'number', []),
      redo: m.cwrap('web_redo', 'number', []),
      canUndo: m.cwrap('web_can_undo', 'number', []),
      canRedo: m.cwrap('web_can_redo', 'number', []),
      settleHistory: m.cwrap('web_settle_history', null, []),
      data: m.cwrap('web_data', 'string', []),
      setCell: m.cwrap('web_set_cell', 'number', ['number', 'number', 'number', 'number', 'string']),
      setWeight: m.cwrap('web_set_weight_cell', 'number', ['number', 'number', 'string']),
      resize: m.cwrap('web_resize', 'number', ['number', 'number']),
      resetData: m.cwrap('web_reset_data', null, []),
    };
  }

  // The canvas takes the hand: one pointer takes a data point near it or
  // turns, two (fingers) zoom, the wheel and + / - zoom, the arrows turn,
  // Home resets, Escape lets the point marked go. taken(): a point was taken
  // or let go.
  function Hand(hand, canvas, note, show, taken) {
    const { changed: kChanged, startFirst: kStartFirst, click: kClick, taken: kTaken, notAKey: kNotAKey } =
      hand.outcomes;
    canvas.tabIndex = 0;  // its touch-action (page.css): none, the page scrolls from elsewhere
    function Pixel(event) {
      const box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * canvas.width / box.width,
        (event.clientY - box.top) * canvas.height / box.height];
    }
    function Outcome(outcome) {
      if (outcome === kStartFirst) note.textContent = hand.startFirstText;
      else if (outcome === kChanged) note.textContent = '';
      if (outcome === kChanged) show();
      if (outcome === kTaken) taken();
      if (outcome === kClick) {
        canvas.dispatchEvent(new CustomEvent('surfaces:click', { detail: { x: hand.clickX(), y: hand.clickY() } }));
      }
      canvas.dispatchEvent(new CustomEvent('surfaces:hand', { detail: { outcome } }));
    }

    const pointers = new Map();  // pointer id -> its pixel
    let pinchDistance = 0;
    function Pinch() {
      const [[ax, ay], [bx, by]] = [...pointers.values()];
      return { x: (ax + bx) / 2, y: (ay + by) / 2, distance: Math.hypot(bx - ax, by - ay) };
    }
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      if (pointers.size >= 2) return;
      canvas.focus();
      canvas.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, Pixel(event));
      if (pointers.size === 1) {
        Outcome(hand.press(...Pixel(event)));
      } else {
        pinchDistance = Pinch().distance;
        Outcome(hand.pinchBegin());
      }
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!pointers.has(event.pointerId)) return;
      pointers.set(event.pointerId, Pixel(event));
      if (pointers.size === 1) {
        Outcome(hand.move(...Pixel(event), event.shiftKey ? 1 : 0));
      } else if (pinchDistance > 0) {
        const pinch = Pinch();
        Outcome(hand.pinchTo(pinch.x, pinch.y, pinch.distance / pinchDistance));
      }
    });
    function Up(event) {
      if (!pointers.has(event.pointerId)) return;
      const wasPinch = pointers.size === 2;
      pointers.delete(event.pointerId);
      if (wasPinch) {
        hand.pinchEnd();
        pinchDistance = 0;
        show();  // the one fault of the pinch, if it met one
      } else if (pointers.size === 0) {
        Outcome(hand.release());
      }
    }
    canvas.addEventListener('pointerup', Up);
    canvas.addEventListener('pointercancel', Up);
    canvas.addEventListener('wheel', (event) => {
      event.preventDefault();
      // The notches counted in the core from what the browser reports.
      Outcome(hand.wheel(...Pixel(event), event.wheelDeltaY || 0, event.deltaMode, event.deltaY));
    }, { passive: false });
    canvas.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      const outcome = hand.key(event.key);
      if (outcome === kNotAKey) return;
      event.preventDefault();
      event.stopPropagation();  // a key of the page's too (F) is taken once
      Outcome(outcome);
    });
  }

  // The data editor: a tab a point table (and the weights), a cell an
  // input; a changed cell takes effect at once, a bad one is marked.
  function DataEditor(hand, show, changed) {
    const { texts } = JSON.parse(hand.data());
    const tabs = element('div', { class: 'tabs', role: 'tablist' });
    const body = element('div', { class: 'table-scroll' });
    // Past the table in one Tab: the link before it, the sizes after it.
    const skip = element('a', { class: 'skip', href: '#after-data-table' }, 'Skip the table');
    const sizes = element('div', { class: 'sizes', id: 'after-data-table', tabindex: '-1' });
    const section = element('section', { class: 'window data-editor', 'aria-label': texts.title },
      element('div', { class: 'caption' }, texts.title), tabs,
      element('p', { class: 'hint' }, 'The table is one Tab stop: the arrow keys move from cell to cell.'),
      skip, body, sizes);
    let current = 0;
    let filling = false;  // the tables being made anew: a focus lost to that is none
    // The point a chosen cell marked goes once the focus leaves the table.
    body.addEventListener('focusout', (event) => {
      if (filling || body.contains(event.relatedTarget)) return;
      if (!event.target.dataset.cell || JSON.parse(hand.picked())?.join(' ') !== event.target.dataset.cell) return;
      hand.pickCell(-1, 0, 0);
      ShowPicked();
      show();
    });

    function Mark(input, good) {
      input.classList.toggle('bad', !good);
      input.title = good ? '' : hand.notANumberText;
      input.setAttribute('aria-invalid', good ? 'false' : 'true');
    }
    function Cell(text, label, take, cell) {
      const input = element('input', { type: 'text', value: text, 'aria-label': label, spellcheck: 'false',
        autocomplete: 'off', inputmode: 'decimal', tabindex: '-1' });
      input.addEventListener('input', () => {
        Mark(input, take(input.value) !== 0);
        show();
        changed();
      });
      // Typed key by key, a cell is one step until it is left.
      input.addEventListener('change', () => hand.settleHistory());
      // A point's cell chosen marks the point in the picture.
      if (cell) {
        input.dataset.cell = cell.join(' ');
        input.addEventListener('focus', () => {
          hand.pickCell(...cell);
          ShowPicked();
          show();
        });
      }
      return input;
    }
    // The cell of the point marked, selected: its x, y and z.
    function ShowPicked() {
      const picked = JSON.parse(hand.picked());
      const at = picked ? picked.join(' ') : null;
      for (const input of body.querySelectorAll('input[data-cell]')) {
        const on = input.dataset.cell === at;
        input.parentElement.classList.toggle('picked', on);
        input.parentElement.setAttribute('aria-selected', on ? 'true' : 'false');
      }
    }
    // The cell shown within the table's own scroll box. The page itself does
    // not move: the finger or pointer that took the point stays over it.
    function ScrollWithin(box, cell) {
      const outer = box.getBoundingClientRect(), inner = cell.getBoundingClientRect();
      if (inner.left < outer.left) box.scrollLeft -= outer.left - inner.left;
      else if (inner.right > outer.right) box.scrollLeft += inner.right - outer.right;
      if (inner.top < outer.top) box.scrollTop -= outer.top - inner.top;
      else if (inner.bottom > outer.bottom) box.scrollTop += inner.bottom - outer.bottom;
    }
    // The point taken by hand: its table brought forward, its cell selected
    // (the focus stays on the picture).
    function Select() {
      const picked = JSON.parse(hand.picked());
      if (picked && picked[0] !== current) current = picked[0];
      Fill();
      const first = body.querySelector('td.picked input');
      if (first) {
        for (const input of body.querySelectorAll('input')) input.tabIndex = -1;
        first.tabIndex = 0;
        ScrollWithin(body, first.parentElement);
      }
    }
    function Table(name, headers, rows) {
      const head = element('tr', {}, element('td'), ...headers.map((h) => element('th', { scope: 'col' }, h)));
      const table = element('table', { role: 'grid', 'aria-label': name },
        element('thead', {}, head), element('tbody', {}, ...rows));
      Roving(table);
      return table;
    }
    // The table is one Tab stop: the arrow keys move between its cells (at
    // the text's start or end for left and right, as the caret would go),
    // Ctrl+Home and Ctrl+End to its first and last.
    function Roving(table) {
      const cells = () => [...table.tBodies[0].rows].map((row) => [...row.querySelectorAll('input')]);
      let [row, column] = [0, 0];
      function Focus(r, c, take) {
        const grid = cells();
        row = Math.max(0, Math.min(r, grid.length - 1));
        column = Math.max(0, Math.min(c, grid[row].length - 1));
        for (const input of table.querySelectorAll('input')) input.tabIndex = -1;
        grid[row][column].tabIndex = 0;
        if (take) grid[row][column].focus();
      }
      Focus(0, 0, false);
      table.addEventListener('focusin', (event) => {
        const grid = cells();
        const r = grid.findIndex((inputs) => inputs.includes(event.target));
        if (r >= 0) Focus(r, grid[r].indexOf(event.target), false);
      });
      table.addEventListener('keydown', (event) => {
        const input = event.target;
        const atStart = input.selectionStart === 0 && input.selectionEnd === 0;
        const atEnd = input.selectionStart === input.value.length;
        const to = {
          ArrowUp: [row - 1, column], ArrowDown: [row + 1, column],
          ArrowLeft: atStart ? [row, column - 1] : null, ArrowRight: atEnd ? [row, column + 1] : null,
          Home: event.ctrlKey ? [0, 0] : null, End: event.ctrlKey ? [Infinity, Infinity] : null,
        }[event.key];
        if (!to || event.altKey || event.metaKey) return;
        event.preventDefault();
        Focus(...to, true);
      });
    }
    // A table of cells, with the core's headers; the cell's label: the
    // table's name, its row's and its column's headers.
    function PointTable(grid, k) {
      const rows = grid.cells.map((row, i) => element('tr', {}, element('th', { scope: 'row' }, grid.row_headers[i]),
        ...row.flatMap((point, j) => point.map((text, c) => element('td', {},
          Cell(text, `${grid.name} ${grid.row_headers[i]} ${grid.column_headers[point.length * j + c]}`,
            (value) => hand.setCell(k, i, j, c, value), [k, i, j]))))));
      return Table(grid.name, grid.column_headers, rows);
    }
    function WeightTable(weights) {
      const rows = weights.cells.map((row, i) => element('tr', {}, element('th', { scope: 'row' }, weights.row_headers[i]),
        ...row.map((text, j) => element('td', {}, Cell(text, weights.labels[row.length * i + j],
          (value) => hand.setWeight(i, j, value))))));
      return Table(texts.weights, weights.column_headers, rows);
    }

    // The editor anew from the core's data (after a resize, a reset, a scene).
    function Fill() {
      const data = JSON.parse(hand.data());
      const names = data.tables.map((t) => t.name);
      if (data.weights) names.push(texts.weights);
      current = Math.min(current, names.length - 1);
      tabs.replaceChildren(...names.map((name, k) => element('button', {
        type: 'button', role: 'tab', 'aria-selected': k === current ? 'true' : 'false', 'data-table': name,
        onclick: () => { current = k; Fill(); },
      }, name)));
      filling = true;
      body.replaceChildren(current < data.tables.length ? PointTable(data.tables[current], current)
        : WeightTable(data.weights));
      filling = false;
      body.firstChild.dataset.table = names[current];
      sizes.replaceChildren();
      if (data.any_size) {
        const [min, max] = data.any_size;
        const size = (label, value) => element('input', { type: 'number', min, max, step: 1, value,
          'aria-label': label, class: 'size' });
        const rows = size(texts.rows, data.tables[0].rows), columns = size(texts.columns, data.tables[0].columns);
        const resize = () => {
          const good = hand.resize(Number(rows.value), Number(columns.value)) !== 0;
          for (const input of [rows, columns]) input.classList.toggle('bad', !good);
          if (good) Fill();
          show();
          changed();
        };
        rows.addEventListener('change', resize);
        columns.addEventListener('change', resize);
        sizes.append(element('label', {}, `${texts.rows} `, rows), element('label', {}, `${texts.columns} `, columns));
      }
      sizes.append(element('button', { type: 'button', id: 'reset-data',
        onclick: () => { hand.resetData(); Fill(); show(); } }, texts.reset));
      ShowPicked();
      changed();
    }
    Fill();
    return { section, Fill, Select };
  }

  document.addEventListener('surfaces:open', (event) => {
    const { core, canvas, show } = event.detail;
    const hand = HandCore(core.module);
    const note = element('p', { class: 'note', role: 'status', id: 'hand-note' });
    // Said until Start is pressed: from then on it would only puzzle.
    const { texts } = hand;
    const startFirst = element('span', { id: 'start-first' }, texts.startFirst);
    const howTo = element('p', { class: 'how-to' }, texts.howTo, startFirst);
    // Undo, Redo and Fit as buttons, for a hand without keys.
    const undo = element('button', { type: 'button', id: 'undo', 'aria-keyshortcuts': 'Control+Z' }, texts.undo);
    const redo = element('button', { type: 'button', id: 'redo', 'aria-keyshortcuts': 'Control+Shift+Z Control+Y' },
      texts.redo);
    const fit = element('button', { type: 'button', id: 'fit', 'aria-keyshortcuts': 'F' }, texts.fit);
    const tools = element('div', { class: 'view-tools', role: 'toolbar', 'aria-label': 'View' }, undo, redo, fit);
    canvas.after(note, tools, howTo);
    let editor = null;
    function Changed() {
      undo.disabled = !hand.canUndo();
      redo.disabled = !hand.canRedo();
    }
    // The panel's weight spin edits make steps of the history too.
    document.addEventListener('surfaces:shown', Changed);
    Hand(hand, canvas, note, show, () => {
      editor.Select();
      show();
    });
    editor = DataEditor(hand, show, Changed);
    document.querySelector('.program').append(editor.section);
    function Step(took) {
      if (!took) return;
      editor.Fill();
      show();
      // What a box said of the step (a degree raised) may no longer hold.
      document.dispatchEvent(new Event('surfaces:history-step'));
    }
    const { changed: kChanged, startFirst: kStartFirst } = hand.outcomes;
    function Fit() {
      const outcome = hand.fit();
      if (outcome === kStartFirst) note.textContent = hand.startFirstText;
      else if (outcome === kChanged) {
        note.textContent = '';
        show();
      }
    }
    undo.addEventListener('click', () => Step(hand.undo()));
    redo.addEventListener('click', () => Step(hand.redo()));
    fit.addEventListener('click', Fit);
    // The keys anywhere on the page, but where a text is typed: there they
    // are the text's own.
    document.addEventListener('keydown', (event) => {
      if (event.altKey || (event.target.closest && event.target.closest('input, textarea, select'))) return;
      const key = event.key.toLowerCase();
      const command = event.ctrlKey || event.metaKey;
      let act = null;
      if (command && key === 'z') act = event.shiftKey ? () => Step(hand.redo()) : () => Step(hand.undo());
      else if (command && key === 'y' && !event.shiftKey) act = () => Step(hand.redo());
      else if (!command && !event.shiftKey && hand.isPageKey(event.key)) act = Fit;
      if (!act) return;
      event.preventDefault();
      act();
    });
    document.getElementById('start').addEventListener('click', () => {
      note.textContent = '';
      startFirst.hidden = true;
    });
    window.surfacesData = editor;  // scenes refill the editor
    // An export leaves the mark out, as the desktop's does: the picture
    // drawn without it while `act` runs, then with it again.
    window.surfacesWithoutMark = (act) => {
      const picked = JSON.parse(hand.picked());
      if (!picked) return act();
      hand.pickCell(-1, 0, 0);
      show();
      try {
        return act();
      } finally {
        hand.pickCell(...picked);
        show();
      }
    };
  });
})();
