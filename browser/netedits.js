// The net edits, as the desktop view's Net edits menu has them: split at
// the probe's u or v (the halves' nets over the picture, through the
// Construction box's overlay and the probe) and, for a net of any degree,
// raising the degree in u or v, one step of the history, with what the core
// says of it. The texts are the core's (Picture/NetEdits.h). A classic
// script, loaded after construction.js and task.js.
'use strict';

(function () {
  const { element } = window.SurfacesDom;

  document.addEventListener('surfaces:open', (event) => {
    const { core, show } = event.detail;
    const m = core.module;
    const about = JSON.parse(m.cwrap('web_net_edits', 'string', [])() || 'null');
    if (!about || (about.split.length === 0 && about.raise.length === 0)) return;
    const raise = m.cwrap('web_raise_degree', 'string', ['number']);

    const said = element('p', { id: 'net-edits-said', class: 'message', role: 'status' });
    const buttons = element('div', { class: 'buttons' });
    for (const { overlay, text } of about.split)
      buttons.append(element('button', { type: 'button', id: `net-${overlay}`, onclick: () => {
        // The probe first: the halves are cut where it stands.
        const probe = document.getElementById('probe');
        if (probe?.hidden) document.getElementById('open-probe')?.click();
        const box = document.getElementById(`overlay-${overlay}`);
        if (box && !box.checked) box.click();
        said.textContent = '';
      } }, text));
    for (const { along_u: alongU, text } of about.raise)
      buttons.append(element('button', { type: 'button', id: `net-raise-${alongU ? 'u' : 'v'}`, onclick: () => {
        const answer = JSON.parse(raise(alongU ? 1 : 0));
        said.textContent = answer.text;
        if (!answer.changed) return;
        window.surfacesData?.Fill();  // the editor's cells and the undo buttons
        show();
      } }, text));
    const box = element('section', { class: 'window net-edits', id: 'net-edits', 'aria-label': about.title },
      element('div', { class: 'caption' }, about.title),
      element('div', { class: 'body' }, buttons, said));
    document.addEventListener('surfaces:history-step', () => { said.textContent = ''; });
    document.querySelector('.program .column').append(box);
  });
})();
