// How the probe's point is built, step by step, in the page (headless Debian
// chromium): the list against what the renderer (build/tools/surfshot)
// lists for the same spot, the picture against the renderer's of a scene
// showing the same construction, the buttons and keys, a sweep, and the
// section at a phone's and a laptop's size.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { Launch, Missing, OpenProgram } from './browser.mjs';
import { ReadPng } from './png.mjs';
import { LabelArea, LoadCore, PenArea, kPenPixelBudget, kRoot } from './pictures.mjs';

const kSurfshot = join(kRoot, 'build/tools/surfshot');
const skip = Missing(kSurfshot);

let site, core, scratch;
before(async () => {
  if (skip) return;
  site = await Launch();
  core = await LoadCore();
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-steps-'));
});
after(async () => {
  await site?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

function Surfshot(args) {
  const run = spawnSync(kSurfshot, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

async function SetControl(page, selector, value) {
  await page.$eval(selector, (control, value) => {
    control.value = value;
    control.dispatchEvent(new Event('input'));
  }, String(value));
}

// The page started, the probe at (u, v) of the patch, the steps on.
async function Opened(program, patch, u, v, viewport = { width: 1366, height: 768 }) {
  const page = await site.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport);
  await OpenProgram(page, site.base, program);
  await page.click('#start');
  await page.click('#open-probe');
  await SetControl(page, '#probe input[aria-label="u"]', Math.round(u * 1000));
  await SetControl(page, '#probe input[aria-label="v"]', Math.round(v * 1000));
  if (patch > 0) await SetControl(page, '#probe select', patch);
  await page.click('#steps-on');
  return page;
}

const Shown = (page) => page.evaluate(() => ({
  level: document.querySelector('#steps-level').textContent,
  scheme: document.querySelector('#steps-scheme').textContent,
  columns: [...document.querySelectorAll('#steps-points th')].map((th) => th.textContent),
  rows: [...document.querySelectorAll('#steps-points tbody tr')].map((tr) => [...tr.cells].map((td) => td.textContent)),
  result: document.querySelector('#steps-result').textContent,
}));

async function Canvas(page) {
  return Uint8Array.from(await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}

// The renderer's picture of a scene of the program with the probe at the
// spot and the construction shown there, through the level.
function SurfshotPicture(program, patch, u, v, level) {
  const scene = join(scratch, 's.json'), png = join(scratch, 'p.png');
  const twoPatches = program === 'netjoin' || program === 'weavejoin';
  Surfshot([program, '--overlay', 'probe', '--probe', `${u},${v}`, ...(twoPatches ? ['--patch', String(patch + 1)] : []),
    '--save-scene', scene]);
  const text = readFileSync(scene, 'utf8');
  const construction = `"construction": {"order": "uv"${level === undefined ? '' : `, "level": ${level}`}}`;
  writeFileSync(scene, text.replace(/\n}\n$/, `,\n    ${construction}\n}\n`));
  Surfshot([program, '--scene', scene, '--png', png]);
  return ReadPng(png).rgba;
}

// The core's own picture with and without its pen lines, for the pen's area.
function CorePictures(program, patch, u, v, level) {
  const draw = (pen) => {
    core.open(program);
    core.penLines(pen ? 1 : 0);
    core.showProbe(patch, u, v);
    core.stepsDo('on', 1);
    if (level !== undefined) {
      core.stepsDo('first');
      for (let k = 0; k < level; ++k) core.stepsDo('step');
    }
    core.start();
    return { pixels: core.Pixels(), labels: core.labels() };
  };
  const full = draw(true);
  return { area: PenArea(full.pixels, draw(false).pixels), labels: LabelArea(full.labels) };
}

for (const { program, patch, u, v } of [
  { program: 'fournet', patch: 0, u: 0.5, v: 0.25 },
  { program: 'netjoin', patch: 1, u: 0.25, v: 0.75 },
]) {
  test(`${program}: the steps' list and picture are the renderer's`, { skip }, async () => {
    const page = await Opened(program, patch, u, v);
    const args = [program, '--construct', `${u},${v}`, ...(patch ? ['--patch', String(patch + 1)] : [])];
    const { list } = JSON.parse(Surfshot(args));
    const last = await Shown(page);
    assert.equal(last.level, list.level);
    assert.equal(last.scheme, list.scheme);
    assert.deepEqual(last.columns, list.columns);
    assert.deepEqual(last.rows, list.rows.map((row) => row.map(([text]) => text)));
    assert.equal(last.result, list.result.join('\n'));

    // Two steps back by the key, with the keyboard in the section.
    await page.focus('#steps-back');
    await page.keyboard.press('[');
    await page.keyboard.press('[');
    const back = await Shown(page);
    assert.notEqual(back.level, last.level);
    assert.ok(back.rows.length < last.rows.length);
    const level = Number(back.level.match(/^Step (\d+)/)[1]) - 1;
    assert.deepEqual(back.rows, last.rows.slice(0, back.rows.length));

    const canvas = await Canvas(page);
    const renderer = SurfshotPicture(program, patch, u, v, level);
    const { area, labels } = CorePictures(program, patch, u, v, level);
    let raster = 0, pen = 0;
    for (let p = 0; p < 500 * 505; ++p) {
      const k = 4 * p;
      if (canvas[k] === renderer[k] && canvas[k + 1] === renderer[k + 1] && canvas[k + 2] === renderer[k + 2]) continue;
      if (labels[p]) continue;  // each face paints text with its own fonts
      if (area[p]) ++pen;
      else ++raster;
    }
    assert.equal(raster, 0, 'the renderer\'s raster lines');
    assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ from the renderer's`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('the buttons step, play and sweep; the level is read out; off takes it away', { skip }, async () => {
  const page = await Opened('massnet', 0, 0.5, 0.5);
  const state = () => page.evaluate(() => ({
    level: document.querySelector('#steps-level').textContent,
    live: document.querySelector('#steps-level').getAttribute('aria-live'),
    back: document.querySelector('#steps-back').disabled,
    step: document.querySelector('#steps-step').disabled,
    names: [...document.querySelectorAll('#steps button')].map((b) => b.textContent),
    u: document.querySelector('#probe input[aria-label="u"]').value,
  }));
  let shown = await state();
  assert.equal(shown.level, 'Step 7 of 7: along v, level 3');
  assert.equal(shown.live, 'polite');
  assert.deepEqual([shown.back, shown.step], [false, true]);
  assert.deepEqual(shown.names, ['Back ([)', 'Step (])', 'Play (P)', 'Sweep u (U)', 'Sweep v (V)']);
  assert.ok((await Shown(page)).columns.includes('weight'));
  await page.click('#steps-play');
  assert.equal((await state()).level, 'Step 1 of 7: net');
  await page.waitForFunction(() => document.querySelector('#steps-level').textContent.startsWith('Step 7 of 7'),
    { timeout: 10000 });
  await page.click('#steps-sweep-u');
  await page.waitForFunction(() => document.querySelector('#probe input[aria-label="u"]').value === '1000',
    { timeout: 10000 });
  shown = await state();
  assert.equal(shown.level, 'Step 7 of 7: along v, level 3');
  await page.click('#steps-on');
  assert.equal(await page.$eval('#steps .steps', (d) => d.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the keys go on working when the button under the focus is disabled at an end', { skip }, async () => {
  const page = await Opened('fournet', 0, 0.5, 0.5);
  const level = () => page.$eval('#steps-level', (p) => p.textContent);
  await page.click('#steps-back');  // the focus on Back, one level from the last
  await page.focus('#steps-step');
  await page.keyboard.press(']');  // to the last level: Step is disabled under the focus
  assert.equal(await page.$eval('#steps-step', (b) => b.disabled), true);
  const last = await level();
  await page.keyboard.press('[');
  assert.notEqual(await level(), last);
  for (let k = 0; k < 10; ++k) await page.keyboard.press('[');  // to the first: Back disabled
  assert.match(await level(), /^Step 1 of/);
  await page.keyboard.press(']');
  assert.match(await level(), /^Step 2 of/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const viewport of [{ width: 390, height: 844 }, { width: 1366, height: 768 }]) {
  test(`the steps fit a ${viewport.width} x ${viewport.height} screen`, { skip }, async () => {
    const page = await Opened('anynet', 0, 0.5, 0.5, viewport);
    const fit = await page.evaluate(() => {
      const section = document.querySelector('#steps').getBoundingClientRect();
      const buttons = [...document.querySelectorAll('#steps button')].map((b) => b.getBoundingClientRect());
      return {
        page: document.documentElement.scrollWidth <= window.innerWidth,
        section: section.left >= 0 && section.right <= window.innerWidth,
        buttons: buttons.every((b) => b.left >= section.left && b.right <= section.right && b.width > 0),
      };
    });
    assert.deepEqual(fit, { page: true, section: true, buttons: true });
    await page.close();
  });
}
