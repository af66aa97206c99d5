// How the probe's point is built, step by step, beside the picture, as the
// desktop probe window's Construction section has it: the order, Back,
// Step, Play, Sweep u and Sweep v (keys [, ], P, U and V while the section
// has the keyboard), the level read out as it changes, and every point of
// the steps shown. The texts, the state and the numbers come from the core
// (browser/WebStepsApi.cpp); this script binds them to the page and owns
// the timer. A sweep moves the probe: 'surfaces:probe-to' on the canvas asks
// construction.js to move its sliders.
'use strict';

(function () {
  const { element } = window.SurfacesDom;

  function Bind(m) {
    return {
      steps: m.cwrap('web_steps', 'string', []),
      stepsDo: m.cwrap('web_steps_do', 'string', ['string', 'number']),
    };
  }

  function Open({ core, canvas, show }) {
    const api = Bind(core.module);
    const { texts } = JSON.parse(api.steps());
    const labelled = (control) => `${control.text} (${control.key})`;

    const on = element('input', { type: 'checkbox', id: 'steps-on' });
    const order = element('select', { id: 'steps-order', 'aria-label': 'order' },
      ...texts.orders.map((text, k) => element('option', { value: k }, text)));
    const button = (id, control) => element('button', { type: 'button', id, 'aria-keyshortcuts': control.key },
      labelled(control));
    const back = button('steps-back', texts.back), step = button('steps-step', texts.step);
    const play = button('steps-play', texts.play);
    const sweepU = button('steps-sweep-u', texts.sweep_u), sweepV = button('steps-sweep-v', texts.sweep_v);
    const level = element('p', { id: 'steps-level', role: 'status', 'aria-live': 'polite' });
    const scheme = element('p', { id: 'steps-scheme' });
    const note = element('p', { id: 'steps-note', class: 'hint' });
    const columns = element('tr'), rows = element('tbody');
    const table = element('table', { class: 'terms', id: 'steps-points', tabindex: '0',
      'aria-label': 'the points of the steps shown' }, element('thead', {}, columns), rows);
    const result = element('pre', { class: 'point', id: 'steps-result' });
    const details = element('div', { class: 'steps', tabindex: '-1' },
      element('div', { class: 'buttons' }, order, back, step, play, sweepU, sweepV),
      level, scheme, note, table, result);
    const section = element('section', { class: 'window tool', id: 'steps', 'aria-label': texts.title },
      element('div', { class: 'caption' }, texts.title),
      element('div', { class: 'body' }, element('label', { class: 'steps-on' }, on, ` ${texts.show}`), details));

    let timer = null;
    function Show() {
      const text = api.steps();
      if (!text) return null;  // the program is closed
      const state = JSON.parse(text);
      const hadFocus = details.contains(document.activeElement);
      on.checked = state.on;
      order.value = String(state.order);
      details.hidden = !state.on;
      play.textContent = labelled(state.playing ? texts.stop : texts.play);
      const list = state.list;
      for (const control of [order, back, step, play, sweepU, sweepV]) control.disabled = !list;
      if (!list) {
        level.textContent = state.on ? texts.no_probe : '';
        for (const part of [scheme, note, result]) part.textContent = '';
        columns.replaceChildren();
        rows.replaceChildren();
      } else {
        if (level.textContent !== list.level) level.textContent = list.level;
        scheme.textContent = list.scheme;
        note.textContent = list.note;
        note.hidden = !list.note;
        back.disabled = list.at_first;
        step.disabled = list.at_last;
        columns.replaceChildren(...list.columns.map((title) => element('th', {}, title)));
        rows.replaceChildren(...list.rows.map((row) =>
          element('tr', {}, ...row.map(([text, exact]) => element('td', { title: exact }, text)))));
        result.textContent = list.result.join('\n');
      }
      // A button disabled under the keyboard's focus (Step at the last level)
      // would drop it to the page, and the keys with it: a live control takes it.
      if (hadFocus && (!details.contains(document.activeElement) || document.activeElement.disabled))
        ([back, step, play].find((control) => !control.disabled) || details).focus();
      return state;
    }
    // A control used: the core changes the steps (and a sweep the probe's
    // spot, which the probe's sliders then show); the timer runs while play
    // or a sweep does.
    function Do(what, value = 0) {
      const text = api.stepsDo(what, value);
      if (!text) return;  // the program is closed
      const answer = JSON.parse(text);
      if (answer.spot) canvas.dispatchEvent(new CustomEvent('surfaces:probe-to', { detail: answer.spot }));
      else show();
      const state = Show();
      clearTimeout(timer);
      timer = state?.running ? setTimeout(() => Do('tick'), state.frame_ms) : null;
    }
    on.addEventListener('change', () => Do('on', on.checked ? 1 : 0));
    order.addEventListener('change', () => Do('order', Number(order.value)));
    back.addEventListener('click', () => Do('back'));
    step.addEventListener('click', () => Do('step'));
    play.addEventListener('click', () => Do('play'));
    sweepU.addEventListener('click', () => Do('sweep_u'));
    sweepV.addEventListener('click', () => Do('sweep_v'));
    const keys = new Map([[texts.back.key, back], [texts.step.key, step], [texts.play.key, play],
      [texts.sweep_u.key, sweepU], [texts.sweep_v.key, sweepV]]);
    section.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.metaKey || event.altKey || event.target.tagName === 'SELECT') return;
      const target = keys.get(event.key.toUpperCase());
      if (!target || target.disabled || details.hidden) return;
      event.preventDefault();
      target.click();
    });

    // Every picture painted may come from a moved probe or new data.
    canvas.addEventListener('surfaces:painted', () => Show());
    document.addEventListener('surfaces:scene', () => Show());
    Show();
    canvas.closest('.program').querySelector('.column').append(section);
  }

  document.addEventListener('surfaces:open', (event) => Open(event.detail));
})();
