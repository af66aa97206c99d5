// Scene files in the page: open one (a file chooser, a file dropped on the
// page, or ?scene=ADDRESS at load, a hand-out link: without ?program= it
// opens the program the scene names), save the one shown (a
// download) with what the view shows over the picture and the task it
// came with. The format and its checks are the core's (Scenes/SceneFormat.h),
// the desktop's own; this script reads the bytes and shows the messages.
// A classic script, loaded after hand.js, before page.js.
'use strict';

(function () {
  const { element } = window.SurfacesDom;


  // A scene's address from ?scene=: relative, or on this page's own site.
  // Another site's is refused: a link must not make the page fetch from
  // anywhere its author did not put it.
  function SceneAddress(asked) {
    let url;
    try {
      url = new URL(asked, location.href);
    } catch {
      return { refused: `${asked}: not an address` };
    }
    if (location.protocol === 'file:')
      return { refused: `${asked}: cannot be read: a page opened as a file fetches nothing; serve the page (./web --serve), or use Open scene…` };
    if (url.origin !== location.origin)
      return { refused: `${asked}: refused: a scene is opened only from this page's own site (a relative or same-site address)` };
    return { url };
  }

  // The program a scene file names, when it is JSON with a program's name.
  function NamedProgram(bytes) {
    try {
      const named = JSON.parse(new TextDecoder().decode(bytes)).program;
      return typeof named === 'string' ? named : undefined;
    } catch {
      return undefined;
    }
  }

  document.addEventListener('surfaces:open', (event) => {
    const { core, program, show } = event.detail;
    const m = core.module;
    const sceneText = m.cwrap('web_scene_text', 'string', ['string']);
    const sceneFault = m.cwrap('web_scene_fault', 'string', []);
    const openScene = m.cwrap('web_open_scene', 'string', ['string', 'array', 'number']);
    const fileName = `${program.name}.json`;

    const message = element('p', { class: 'scene-message', role: 'alert', id: 'scene-message', hidden: true });
    function Say(text) {
      message.textContent = text;
      message.hidden = text === '';
    }
    // The bytes of a file named `name`: taken, or refused with the message.
    function Open(name, bytes) {
      const refusal = openScene(name, bytes, bytes.length);
      Say(refusal);
      if (refusal === '') {
        window.surfacesData?.Fill();
        show();
        // What the scene shows over the picture and its task, for the
        // construction's controls and the task box.
        document.dispatchEvent(new CustomEvent('surfaces:scene'));
      }
      document.body.dataset.scene = refusal === '' ? 'opened' : 'refused';
    }
    async function OpenFile(file) {
      Open(file.name, new Uint8Array(await file.arrayBuffer()));
    }

    const chooser = element('input', { type: 'file', accept: '.json,application/json', hidden: true, id: 'scene-file',
      onchange: () => { if (chooser.files[0]) OpenFile(chooser.files[0]); chooser.value = ''; } });
    const save = () => {
      const text = sceneText(fileName);
      if (text === '') {
        Say(sceneFault());
        return;
      }
      Say('');
      const link = element('a', { href: URL.createObjectURL(new Blob([text], { type: 'application/json' })),
        download: fileName });
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    };
    const bar = element('div', { class: 'scene-bar' },
      element('button', { type: 'button', id: 'open-scene', onclick: () => chooser.click() }, 'Open scene…'),
      element('button', { type: 'button', id: 'save-scene', onclick: save }, 'Save scene'),
      chooser,
      element('span', { class: 'hint' }, 'or drop a scene file on the page'));
    document.querySelector('.program .column').append(bar, message);

    document.addEventListener('dragover', (e) => {
      if (e.dataTransfer?.types.includes('Files')) e.preventDefault();
    });
    document.addEventListener('drop', (e) => {
      const file = e.dataTransfer?.files[0];
      if (!file) return;
      e.preventDefault();
      OpenFile(file);
    });

    const query = new URLSearchParams(location.search);
    const asked = query.get('scene');
    if (asked === null) return;
    const address = SceneAddress(asked);
    if (address.refused) {
      Say(address.refused);
      document.body.dataset.scene = 'refused';
      return;
    }
    fetch(address.url).then(async (response) => {
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      const bytes = new Uint8Array(await response.arrayBuffer());
      // A link that names no program opens the one its scene is for.
      const named = NamedProgram(bytes);
      if (!query.has('program') && named && named !== program.name) {
        query.set('program', named);
        location.replace(`?${query}`);
        return;
      }
      Open(asked, bytes);
    }).catch((error) => {
      Say(`${asked}: cannot be read: ${error.message}`);
      document.body.dataset.scene = 'refused';
    });
  });
})();
