// The task a scene brought (docs/scenes.md), as the desktop's Task window
// shows it: the text, "Check", which gives each check's verdict in words
// with what to change, and "Reset", which puts the task's own data back.
// The checks and their words are the core's (Scenes/TaskCheck.h); this
// script binds the box. A classic script, loaded after scene.js.
'use strict';

(function () {
  const { element } = window.SurfacesDom;

  document.addEventListener('surfaces:open', (event) => {
    const { core, show } = event.detail;
    const m = core.module;
    const task = m.cwrap('web_task', 'string', []);
    const check = m.cwrap('web_check_task', 'string', []);
    const reset = m.cwrap('web_reset_task', 'number', []);

    const text = element('p', { id: 'task-text', class: 'task-text' });
    const summary = element('p', { id: 'task-summary', role: 'status' });
    const lines = element('ul', { id: 'task-verdicts' });
    const box = element('section', { class: 'window task', id: 'task', 'aria-label': 'Task', hidden: true },
      element('div', { class: 'caption' }, 'Task'),
      element('div', { class: 'body' }, text,
        element('div', { class: 'buttons' },
          element('button', { type: 'button', id: 'check-task', onclick: Check }, 'Check'),
          element('button', { type: 'button', id: 'reset-task', onclick: Reset }, 'Reset')),
        summary, lines));

    function Clear() {
      summary.textContent = '';
      lines.replaceChildren();
    }
    function Check() {
      const answer = check();
      if (answer === '') return;
      const verdicts = JSON.parse(answer);
      summary.textContent = verdicts.summary;
      lines.replaceChildren(...verdicts.lines.map((line, k) =>
        element('li', { class: verdicts.checks[k].passed ? 'passed' : 'failed' }, line)));
      box.dataset.passed = String(verdicts.passed);
    }
    function Reset() {
      if (!reset()) return;
      window.surfacesData?.Fill();
      show();
      document.dispatchEvent(new CustomEvent('surfaces:scene'));
    }
    // Each scene opened brings its task, or none.
    document.addEventListener('surfaces:scene', () => {
      const shown = task();
      box.hidden = shown === '';
      text.textContent = shown === '' ? '' : JSON.parse(shown).text;
      delete box.dataset.passed;
      Clear();
    });
    document.querySelector('.program .column').append(box);
  });
})();
