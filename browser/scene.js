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
  const kLeaveText = 'The scene has edits that are not saved. Leave the page anyway? (Save scene keeps them.)';
  // How soon after an action the scene as it stands is kept, for the case
  // that the core stops.
  const kKeepDelayMs = 100;


  // A scene's address from ?scene=: relative, or on this page's own site.
  // Another site's is refused: a link must not make the page fetch from
  // anywhere its author did not put it. `shown` is the address as messages
  // show it.
  function SceneAddress(asked, shown) {
    let url;
    try {
      url = new URL(asked, location.href);
    } catch {
      return { refused: `${shown}: not an address` };
    }
    if (location.protocol === 'file:')
      return { refused: `${shown}: cannot be read: a page opened as a file fetches nothing; serve the page (./web --serve), or use Open scene…` };
    if (url.origin !== location.origin) return { refused: Foreign(shown) };
    return { url };
  }
  function Foreign(shown) {
    return `${shown}: refused: a scene is opened only from this page's own site (a relative or same-site address)`;
  }

  // A file's bytes, or only its size when it is larger than the core reads:
  // measured before anything is copied.
  async function FileBytes(file, limit) {
    if (file.size > limit) return { bytes: null, size: file.size };
    const bytes = new Uint8Array(await file.arrayBuffer());
    return { bytes, size: bytes.length };
  }
  // A fetched scene's bytes, read no further than the limit.
  async function ResponseBytes(response, limit) {
    const declared = Number(response.headers.get('Content-Length'));
    if (declared > limit) {
      response.body?.cancel();
      return { bytes: null, size: declared };
    }
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      size += part.value.length;
      if (size > limit) {
        reader.cancel();
        return { bytes: null, size };
      }
      chunks.push(part.value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) bytes.set(chunk, at), at += chunk.length;
    return { bytes, size };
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
    const { core, program, programs, show } = event.detail;
    const m = core.module;
    const sceneText = m.cwrap('web_scene_text', 'string', ['string']);
    const workText = m.cwrap('web_work_text', 'string', []);
    const sceneFault = m.cwrap('web_scene_fault', 'string', []);
    const openScene = m.cwrap('web_open_scene', 'string', ['string', 'bytes', 'number']);
    const limit = m.cwrap('web_max_scene_bytes', 'number', [])();
    const shownName = m.cwrap('web_shown_name', 'string', ['string']);
    const fileName = `${program.name}.json`;

    // The work as last opened or saved, and the scene as it stood after the
    // last action: what a student would lose, and what is saved if the core
    // stops.
    let unchanged = workText(), unchangedScene = sceneText(fileName);
    let kept = unchangedScene, keeping = null, leaving = false;
    const Unchanged = () => { unchanged = workText(); kept = unchangedScene = sceneText(fileName); };
    document.addEventListener('surfaces:shown', () => {
      clearTimeout(keeping);
      keeping = setTimeout(() => {
        const text = sceneText(fileName);
        if (text !== '') kept = text;
      }, kKeepDelayMs);
    });
    const Edited = () => (core.trapped() ? kept !== unchangedScene : workText() !== unchanged);
    window.surfacesMayLeave = () => {
      leaving = !Edited() || confirm(kLeaveText);
      return leaving;
    };
    window.addEventListener('beforeunload', (e) => {
      if (leaving || !Edited()) return;
      e.preventDefault();
      e.returnValue = kLeaveText;
    });

    const message = element('p', { class: 'scene-message', role: 'alert', id: 'scene-message', hidden: true });
    function Say(text) {
      message.textContent = text;
      message.hidden = text === '';
    }
    // A file named `name` of `size` bytes (null when too large to copy):
    // taken, or refused with the message.
    function Open(name, { bytes, size }) {
      const refusal = openScene(name, bytes, Math.min(size, 2 ** 31 - 1));
      Say(refusal);
      if (refusal === '' && !core.trapped()) {
        window.surfacesData?.Fill();
        show();
        Unchanged();
        // What the scene shows over the picture and its task, for the
        // construction's controls and the task box.
        document.dispatchEvent(new CustomEvent('surfaces:scene'));
      }
      document.body.dataset.scene = refusal === '' ? 'opened' : 'refused';
    }
    async function OpenFile(file) {
      Open(file.name, await FileBytes(file, limit));
    }

    const chooser = element('input', { type: 'file', accept: '.json,application/json', hidden: true, id: 'scene-file',
      onchange: () => { if (chooser.files[0]) OpenFile(chooser.files[0]); chooser.value = ''; } });
    const save = () => {
      const text = core.trapped() ? kept : sceneText(fileName);
      if (text === '') {
        Say(sceneFault());
        return;
      }
      Say('');
      const link = element('a', { href: URL.createObjectURL(new Blob([text], { type: 'application/json' })),
        download: fileName });
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
      if (core.trapped()) unchangedScene = text;
      else Unchanged();
    };
    const bar = element('div', { class: 'scene-bar' },
      element('button', { type: 'button', id: 'open-scene', onclick: () => chooser.click() }, 'Open scene…'),
      element('button', { type: 'button', id: 'save-scene', onclick: save }, 'Save scene'),
      chooser,
      element('span', { class: 'hint' }, 'or drop a scene file on the page'));
    document.querySelector('.program .column').append(bar, message);

    // Should the core ever stop, the student's scene is not lost with it.
    document.addEventListener('surfaces:trap', (e) => {
      const stopped = element('div', { class: 'fault', role: 'alert', id: 'core-stopped' },
        element('strong', {}, 'The page has stopped working'),
        element('p', {}, `Its core met a fault it cannot go on from (${e.detail.error}): nothing more can be drawn. `,
          'The scene as it stood after your last change is kept: save it, then reload the page and open it.'),
        element('button', { type: 'button', id: 'save-kept-scene', onclick: save }, 'Save scene'));
      document.getElementById('main').prepend(stopped);
      document.body.dataset.trapped = 'true';
    }, { once: true });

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
    const Refuse = (text) => {
      Say(text);
      document.body.dataset.scene = 'refused';
    };
    const shown = shownName(asked);
    const address = SceneAddress(asked, shown);
    if (address.refused) {
      Refuse(address.refused);
      return;
    }
    fetch(address.url, { credentials: 'same-origin' }).then(async (response) => {
      // A redirect may lead anywhere: where the answer came from is what counts.
      if (new URL(response.url).origin !== location.origin) {
        response.body?.cancel();
        Refuse(Foreign(shown));
        return;
      }
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      const file = await ResponseBytes(response, limit);
      // A link that names no program opens the one its scene is for, if
      // there is one of that name.
      const named = file.bytes && NamedProgram(file.bytes);
      if (!query.has('program') && named !== program.name && programs.some((p) => p.name === named)) {
        query.set('program', named);
        leaving = true;
        location.replace(`?${query}`);
        return;
      }
      Open(asked, file);
    }).catch((error) => Refuse(`${shown}: cannot be read: ${error.message}`));
  });
})();
