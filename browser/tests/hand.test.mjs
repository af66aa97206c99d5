// The page by hand in headless Debian chromium: a drag, a wheel notch, a
// finger and a pinch, a cell edited, a scene opened from a file (chosen and
// dropped), by ?scene= and saved; each picture against the renderer's
// (build/tools/surfshot) of the same settings or scene, the controls'
// texts against the core driven directly with the same pixels.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { ReadPng } from './png.mjs';
import {
  Field, LoadCore, Mismatches, PenArea, WeightField, kPenPixelBudget, kRoot, kSiteDir, SavedScene, ChangedScene,
} from './pictures.mjs';
import { Address, Serve } from '../serve.mjs';

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kSurfshot = join(kRoot, 'build/tools/surfshot');
const kPuppeteer = join(kRoot, 'browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');
const missing = [kChromium, kSurfshot, kPuppeteer].filter((path) => !existsSync(path));
const skip = missing.length ? `not installed: ${missing.join(', ')}` : false;

let browser, server, core, scratch, site;
before(async () => {
  if (skip) return;
  const { default: puppeteer } = await import(kPuppeteer);
  browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args: ['--no-sandbox'] });
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-hand-'));
  // The site with a folder of scenes beside it, as a course page would hold them.
  site = join(scratch, 'site');
  mkdirSync(join(site, 'scenes'), { recursive: true });
  for (const file of readdirSync(kSiteDir)) copyFileSync(join(kSiteDir, file), join(site, file));
  server = await Serve(site);
  core = await HandCore();
});
after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// The core in node, with the hand's entry points.
async function HandCore() {
  const base = await LoadCore();
  const m = base.module;
  return {
    ...base,
    press: m.cwrap('web_press', 'number', ['number', 'number']),
    move: m.cwrap('web_move', 'number', ['number', 'number']),
    release: m.cwrap('web_release', 'number', []),
    wheel: m.cwrap('web_wheel', 'number', ['number', 'number', 'number']),
    startFirst: m.cwrap('web_start_first_text', 'string', [])(),
    notANumber: m.cwrap('web_not_a_number_text', 'string', [])(),
  };
}

// The texts of the angle and window fields in the core after Start and
// `act`, on a fresh panel of the program.
function CoreTexts(program, act) {
  core.open(program);
  core.start();
  act(core);
  return Object.fromEntries(['alfa', 'beta', 'x1', 'x2', 'y1'].map((name) => [name, core.text(Field[name])]));
}

// The renderer's picture of the settings (texts as typed into the panel)
// over a scene file, if one is given.
function Surfshot(program, settings = {}, scene = undefined) {
  const png = join(scratch, 'picture.png');
  const args = [program, '--png', png];
  if (scene) args.push('--scene', scene);
  for (const name of ['alfa', 'beta', 'x1', 'x2', 'y1'])
    if (settings[name] !== undefined) args.push(`--${name}`, settings[name]);
  const run = spawnSync(kSurfshot, args, { encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, run.stderr);
  return ReadPng(png).rgba;
}

// The built-in scene of a program as the renderer saves it, with changes.
function SceneFile(name, program, change) {
  return ChangedScene(join(scratch, name), program, change);
}

async function Canvas(page) {
  return Uint8Array.from(await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}

// The canvas is the renderer's picture: its raster lines exactly, its pen
// lines within the reference pictures' budget (the pen's area taken from
// the renderer's own picture with and without its pen lines is not to be
// had, so from the core's: the same picture by the page's pen).
async function ExpectRenderersPicture(page, expected, penArea) {
  const { raster, pen } = Mismatches(await Canvas(page), expected, penArea);
  assert.equal(raster, 0, 'the renderer\'s raster lines');
  assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ from the renderer's`);
}
// The pen's area of the page's own picture: the core drew it with and
// without its pen lines.
function PenAreaOf(program, act) {
  const draw = (on) => {
    core.open(program);
    core.penLines(on);
    core.start();
    act(core);
    return core.Pixels();
  };
  return PenArea(draw(1), draw(0));
}

// A window the whole page fits in (pointer events outside it reach
// nothing), with a touch screen.
async function NewPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1300, hasTouch: true });
  return page;
}

async function Open(base, query) {
  const page = await NewPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(`${base}?${query}`);
  await page.waitForSelector('body[data-ready]');
  return page;
}
const Served = () => Address(server) + 'index.html';

async function CanvasBox(page) {
  return page.$eval('canvas', (c) => { const r = c.getBoundingClientRect(); return { x: r.x, y: r.y }; });
}
async function Fields(page) {
  return page.evaluate((ids) => Object.fromEntries(Object.entries(ids).map(([name, field]) =>
    [name, document.getElementById(`field-${field}`).value])), { alfa: Field.alfa, beta: Field.beta, x1: Field.x1, x2: Field.x2, y1: Field.y1, y2: Field.y2 });
}
function Only(fields) {
  const { alfa, beta, x1, x2, y1 } = fields;
  return { alfa, beta, x1, x2, y1 };
}

test('before Start a drag, a notch and a key change nothing and say Start comes first, and only then', { skip }, async () => {
  const page = await Open(Served(), 'program=fournet');
  const box = await CanvasBox(page);
  const before = await Fields(page);
  await page.mouse.move(box.x + 100, box.y + 100);
  await page.mouse.down();
  await page.mouse.move(box.x + 200, box.y + 200, { steps: 4 });
  await page.mouse.up();
  assert.equal(await page.$eval('#hand-note', (p) => p.textContent), core.startFirst);
  await page.evaluate(() => { document.getElementById('hand-note').textContent = ''; });
  await page.mouse.wheel({ deltaY: -120 });
  assert.equal(await page.$eval('#hand-note', (p) => p.textContent), core.startFirst);
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await Fields(page), before);
  const startFirstShown = () => page.$eval('#start-first', (span) => span.checkVisibility());
  assert.equal(await startFirstShown(), true);
  await page.click('#start');
  assert.equal(await page.$eval('#hand-note', (p) => p.textContent), '');
  assert.equal(await startFirstShown(), false);  // the how-to no longer asks for Start
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a drag turns the picture as the core does for the same pixels, the renderer\'s picture', { skip }, async () => {
  const page = await Open(Served(), 'program=fournet');
  await page.click('#start');
  const box = await CanvasBox(page);
  const path = [[100, 100], [130, 90], [163, 121]];
  await page.mouse.move(box.x + path[0][0], box.y + path[0][1]);
  await page.mouse.down();
  for (const [x, y] of path.slice(1)) await page.mouse.move(box.x + x, box.y + y);
  await page.mouse.up();
  const act = (c) => { c.press(...path[0]); for (const p of path.slice(1)) c.move(...p); c.release(); };
  const want = CoreTexts('fournet', act);
  assert.notEqual(want.alfa, '20');  // it turned
  assert.notEqual(want.beta, '30');
  assert.deepEqual(Only(await Fields(page)), want);
  await ExpectRenderersPicture(page, Surfshot('fournet', want), PenAreaOf('fournet', act));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('one finger turns as the mouse does', { skip }, async () => {
  const page = await Open(Served(), 'program=massnet');
  await page.click('#start');
  const box = await CanvasBox(page);
  await page.touchscreen.touchStart(box.x + 200, box.y + 200);
  await page.touchscreen.touchMove(box.x + 240, box.y + 180);
  await page.touchscreen.touchEnd();
  const want = CoreTexts('massnet', (c) => { c.press(200, 200); c.move(240, 180); c.release(); });
  assert.notEqual(want.alfa, '20');
  assert.deepEqual(Only(await Fields(page)), want);
  await page.close();
});

test('two fingers apart zoom in about their midpoint', { skip }, async () => {
  const page = await Open(Served(), 'program=fournet');
  await page.click('#start');
  const box = await CanvasBox(page);
  const client = await page.createCDPSession();
  const touch = (type, points) => client.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x: box.x + x, y: box.y + y, id })) });
  await touch('touchStart', [[200, 250]]);
  await touch('touchStart', [[200, 250], [300, 250]]);
  await touch('touchMove', [[175, 250], [325, 250]]);  // 150 apart from 100: the window at 2/3
  await touch('touchEnd', []);
  const fields = await Fields(page);
  const width = Number(fields.x2) - Number(fields.x1);
  assert.ok(Math.abs(width - 600 / 1.5) < 1e-3, `the window ${width} wide`);
  // The world point under the midpoint stays: 250 of 500 pixels, the middle.
  assert.ok(Math.abs((Number(fields.x1) + Number(fields.x2)) / 2) < 1e-3, fields.x1);
  await page.close();
});

test('a wheel notch zooms as the core does about that pixel, the renderer\'s picture', { skip }, async () => {
  const page = await Open(Served(), 'program=anynet');
  await page.click('#start');
  // The pointer on a whole pixel of the window, where the canvas may stand
  // between pixels: the picture's pixel under it as the page sees it.
  const box = await CanvasBox(page);
  const [x, y] = [Math.round(box.x + 120), Math.round(box.y + 300)];
  await page.mouse.move(x, y);
  await page.mouse.wheel({ deltaY: -120 });  // one notch away from the user
  const act = (c) => c.wheel(x - box.x, y - box.y, 1);
  const want = CoreTexts('anynet', act), start = CoreTexts('anynet', () => {});
  assert.ok(Math.abs((Number(want.x2) - Number(want.x1)) / (Number(start.x2) - Number(start.x1)) - 0.8) < 1e-5,
    'one notch is 0.8 of the window');
  assert.deepEqual(Only(await Fields(page)), want);
  await ExpectRenderersPicture(page, Surfshot('anynet', want), PenAreaOf('anynet', act));
  // Arrows and Home on the focused picture.
  await page.focus('canvas');
  await page.keyboard.press('ArrowLeft');
  assert.equal((await Fields(page)).alfa, '21');  // as a short drag left: the front turns left
  await page.keyboard.press('Home');
  assert.deepEqual(Only(await Fields(page)), CoreTexts('anynet', () => {}));
  await page.close();
});

test('an edited cell redraws at once, a bad one is marked and changes nothing', { skip }, async () => {
  const page = await Open(Served(), 'program=fournet');
  await page.click('#start');
  const cell = 'input[aria-label="net row 0 1 z"]';
  assert.equal(await page.$eval(cell, (input) => input.value), '300');
  await page.click(cell, { clickCount: 3 });
  await page.keyboard.type('600');
  // The cell chosen marks its point, as the desktop's editor does; the mark
  // goes with the focus.
  assert.equal(await page.evaluate(() => document.querySelector('td.picked input')?.ariaLabel), 'net row 0 1 x');
  await page.keyboard.press('Tab');
  assert.equal(await page.$('td.picked'), null);
  const scene = SceneFile('cell.json', 'fournet', (s) => { s.net[0][1][2] = 600; });
  const penArea = PenAreaOf('fournet', (c) => {
    const setCell = c.module.cwrap('web_set_cell', 'number', ['number', 'number', 'number', 'number', 'string']);
    setCell(0, 0, 1, 2, '600');
  });
  const edited = Surfshot('fournet', {}, scene);
  await ExpectRenderersPicture(page, edited, penArea);

  // Pasted whole: each key typed would pass its text on as it stands.
  const bad = 'input[aria-label="net row 2 0 x"]';
  await page.$eval(bad, (input) => { input.value = '12abc'; input.dispatchEvent(new Event('input')); });
  assert.equal(await page.$eval(bad, (input) => input.className), 'bad');
  assert.equal(await page.$eval(bad, (input) => input.title), core.notANumber);
  await ExpectRenderersPicture(page, edited, penArea);  // as it was
  await page.focus(bad);
  await page.keyboard.press('End');
  for (let k = 0; k < 3; ++k) await page.keyboard.press('Backspace');
  assert.equal(await page.$eval(bad, (input) => input.className), '');  // 12, a number

  await page.click('#reset-data');
  assert.equal(await page.$eval(cell, (input) => input.value), '300');
  await ExpectRenderersPicture(page, Surfshot('fournet'), PenAreaOf('fournet', () => {}));
  await page.close();
});

// A scene of its own view and data: what a teacher hands out.
function Exercise(name = 'exercise.json') {
  return SceneFile(name, 'fournet', (s) => {
    s.view = { alfa: 33, beta: 61, x1: -250.5, x2: 410, y1: -180.25 };
    s.net[1][2] = [-20.125, 1 / 3, 222];
  });
}
const ExerciseAct = (c) => {
  const open = c.module.cwrap('web_open_scene', 'string', ['string', 'array', 'number']);
  const bytes = readFileSync(join(scratch, 'exercise.json'));
  assert.equal(open('exercise.json', bytes, bytes.length), '');
};

test('a scene chosen, then one dropped, opens to the renderer\'s picture; saved, it is the renderer\'s file', { skip }, async () => {
  const file = Exercise();
  const page = await Open(Served(), 'program=fournet');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-scene')]);
  await chooser.accept([file]);
  await page.waitForSelector('body[data-scene="opened"]');
  assert.deepEqual(Only(await Fields(page)),
    { alfa: '33', beta: '61', x1: '-250.5', x2: '410', y1: '-180.25' });
  await page.click('#start');
  const want = Surfshot('fournet', {}, file);
  await ExpectRenderersPicture(page, want, PenAreaOf('fournet', ExerciseAct));

  // Saved from the page: the bytes the renderer saves for the same scene.
  const saved = await SavedScene(page);
  const resaved = join(scratch, 'resaved.json');
  assert.equal(spawnSync(kSurfshot, ['fournet', '--scene', file, '--save-scene', resaved]).status, 0);
  assert.equal(saved, readFileSync(resaved, 'utf8'));

  // The built-in scene dropped on the page: back to the start picture.
  const builtIn = SceneFile('built-in.json', 'fournet', () => {});
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'built-in.json', { type: 'application/json' }));
    document.body.dataset.scene = '';
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, readFileSync(builtIn, 'utf8'));
  await page.waitForSelector('body[data-scene="opened"]');
  await ExpectRenderersPicture(page, Surfshot('fournet'), PenAreaOf('fournet', () => {}));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The scene the page hands to the browser to download when Save scene is
// pressed (taken as it is made: the page's policy lets it fetch nothing but
// its own site).

test('saved while the join is broken, a scene keeps it as the renderer saves it, and says nothing', { skip }, async () => {
  // The seam inspector open shows its overlay, which the scene keeps too.
  const Saved = (broken) => {
    const path = join(scratch, 'netjoin.json');
    const args = ['netjoin', '--overlay', 'seam', '--save-scene', path];
    if (broken) args.push('--break-join');
    assert.equal(spawnSync(kSurfshot, args).status, 0);
    return readFileSync(path, 'utf8');
  };
  const page = await Open(Served(), 'program=netjoin');
  await page.click('#start');
  await page.click('#open-seam');
  const message = () => page.$eval('#scene-message', (p) => (p.hidden ? '' : p.textContent));
  for (const broken of [true, false]) {
    await page.click('#break-join');
    assert.equal(await page.$eval('#break-join', (box) => box.checked), broken);
    assert.equal(await SavedScene(page), Saved(broken));
    assert.equal(await message(), '');
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a bad scene says what the renderer says, and changes nothing', { skip }, async () => {
  const cases = [
    ['angle.json', (s) => { s.view.alfa = 90; }],
    ['other.json', (s) => { s.program = 'anynet'; }],
    ['point.json', (s) => { s.net[2][3] = [1, 'x', 3]; }],
  ];
  const page = await Open(Served(), 'program=fournet');
  await page.click('#start');
  const before = await Canvas(page);
  const fields = await Fields(page);
  for (const [name, change] of cases) {
    const file = SceneFile(name, 'fournet', change);
    const run = spawnSync(kSurfshot, ['fournet', '--scene', file, '--png', join(scratch, 'no.png')], { encoding: 'utf8' });
    assert.equal(run.status, 2);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-scene')]);
    await page.evaluate(() => { document.body.dataset.scene = ''; });
    await chooser.accept([file]);
    await page.waitForSelector('body[data-scene="refused"]');
    const message = await page.$eval('#scene-message', (p) => p.textContent);
    // The renderer names the file by its path, the page by its name.
    assert.ok(message.startsWith(`${name}: `), message);
    assert.ok(run.stderr.includes(`${file}: ${message.slice(name.length + 2)}`), `${run.stderr} / ${message}`);
    assert.deepEqual(await Fields(page), fields);
    assert.deepEqual(await Canvas(page), before);
  }
  await page.close();
});

test('?scene= without ?program= opens the program the scene is for, and the scene in it', { skip }, async () => {
  const file = SceneFile('weights.json', 'massnet', (s) => { s.view.alfa = 41; s.weights[1][2] = 350; });
  copyFileSync(file, join(site, 'scenes', 'weights.json'));
  const page = await NewPage();
  await page.goto(`${Served()}?scene=scenes/weights.json`);
  await page.waitForSelector('body[data-scene="opened"]');
  assert.equal(await page.$eval('body', (body) => body.dataset.ready), 'massnet');
  assert.equal(new URL(page.url()).searchParams.get('program'), 'massnet');
  assert.equal((await Fields(page)).alfa, '41');
  assert.equal(await page.$eval(`#field-${WeightField(1, 2)}`, (input) => input.value), '350');
  await page.click('#start');
  const act = (c) => {
    const open = c.module.cwrap('web_open_scene', 'string', ['string', 'array', 'number']);
    const bytes = readFileSync(file);
    assert.equal(open('weights.json', bytes, bytes.length), '');
  };
  await ExpectRenderersPicture(page, Surfshot('massnet', {}, file), PenAreaOf('massnet', act));
  await page.close();
});

test('?scene= opens a scene of the page\'s own site at load; another site\'s is refused', { skip }, async () => {
  copyFileSync(Exercise(), join(site, 'scenes', 'exercise.json'));
  let page = await Open(Served(), 'program=fournet&scene=scenes/exercise.json');
  await page.waitForSelector('body[data-scene="opened"]');
  assert.equal((await Fields(page)).alfa, '33');
  await page.click('#start');
  await ExpectRenderersPicture(page, Surfshot('fournet', {}, join(scratch, 'exercise.json')), PenAreaOf('fournet', ExerciseAct));
  await page.close();

  const requests = [];
  page = await NewPage();
  page.on('request', (request) => requests.push(new URL(request.url()).hostname));
  await page.goto(`${Served()}?program=fournet&scene=${encodeURIComponent('http://example.com/exercise.json')}`);
  await page.waitForSelector('body[data-scene="refused"]');
  assert.match(await page.$eval('#scene-message', (p) => p.textContent), /^http:\/\/example\.com\/exercise\.json: refused: /);
  assert.ok(!requests.includes('example.com'), requests.join(' '));
  assert.equal((await Fields(page)).alfa, '20');
  await page.close();

  page = await Open(Served(), 'program=fournet&scene=scenes/missing.json');
  await page.waitForSelector('body[data-scene="refused"]');
  assert.match(await page.$eval('#scene-message', (p) => p.textContent), /^scenes\/missing\.json: cannot be read: 404/);
  await page.close();

  page = await Open(pathToFileURL(join(site, 'index.html')).href, 'program=fournet&scene=scenes/exercise.json');
  await page.waitForSelector('body[data-scene="refused"]');
  assert.match(await page.$eval('#scene-message', (p) => p.textContent), /opened as a file/);
  await page.close();
});
