// Hand-outs in headless Debian chromium: a scene that shows the broken join,
// overlays, the palette and the probe draws as the renderer draws it and
// saves back to its own bytes; a scene's task, opened by a link, is checked
// and reset in the task box with the core's words; the page embedded in a
// course page's <iframe> (?embed=1) shows the picture and its task alone,
// fitted to the frame.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { ReadPng } from './png.mjs';
import {
  LoadCore, Mismatches, PenArea, kPenPixelBudget, kRoot, kSiteDir, SavedScene, ChangedScene,
} from './pictures.mjs';
import { Address } from '../serve.mjs';
import { Launch, Missing } from './browser.mjs';

const kSurfshot = join(kRoot, 'build/tools/surfshot');
const skip = Missing(kSurfshot);

let browser, server, launched, core, scratch, site;
before(async () => {
  if (skip) return;
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-task-'));
  site = join(scratch, 'site');
  mkdirSync(join(site, 'scenes'), { recursive: true });
  for (const file of readdirSync(kSiteDir)) copyFileSync(join(kSiteDir, file), join(site, file));
  launched = await Launch(site);
  ({ browser, server } = launched);
  const base = await LoadCore();
  const m = base.module;
  core = { ...base, openScene: m.cwrap('web_open_scene', 'string', ['string', 'array', 'number']) };
});
after(async () => {
  await launched?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// The program's built-in scene as the renderer saves it, changed, in the
// site's scenes folder; its bytes.
function SiteScene(name, program, change) {
  return ChangedScene(join(site, 'scenes', name), program, change);
}

function RenderersPicture(program, scene) {
  const png = join(scratch, 'picture.png');
  const run = spawnSync(kSurfshot, [program, '--scene', scene, '--png', png], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return ReadPng(png).rgba;
}

// Where the page's pen draws the scene: the core's picture of it with and
// without its pen lines.
function PenAreaOfScene(program, scene) {
  const bytes = readFileSync(scene);
  const draw = (on) => {
    core.open(program);
    core.penLines(on);
    core.start();
    assert.equal(core.openScene('s.json', bytes, bytes.length), '');
    return core.Pixels();
  };
  return PenArea(draw(1), draw(0));
}

async function Canvas(frame) {
  return Uint8Array.from(await frame.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}

async function ExpectRenderersPicture(frame, program, scene) {
  const { raster, pen } = Mismatches(await Canvas(frame), RenderersPicture(program, scene), PenAreaOfScene(program, scene));
  assert.equal(raster, 0, 'the renderer\'s raster lines');
  assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ from the renderer's`);
}

async function Open(query, viewport = { width: 1400, height: 1800 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(`${Address(server)}index.html?${query}`);
  await page.waitForSelector('body[data-ready]');
  return page;
}


test('a scene shows its broken join, overlays, palette and probe as the renderer draws them', { skip }, async () => {
  const scene = SiteScene('shows.json', 'netjoin', (s) => {
    s.join_broken = true;
    s.overlays = ['normals'];
    s.palette = 'safe';
    s.probe = { patch: 2, u: 0.25, v: 0.5 };
  });
  const page = await Open('scene=scenes/shows.json');
  await page.waitForSelector('body[data-scene="opened"]');
  await page.click('#start');
  await ExpectRenderersPicture(page, 'netjoin', scene);
  const checked = (id) => page.$eval(id, (box) => box.checked);
  assert.equal(await checked('#overlay-normals'), true);
  assert.equal(await checked('#overlay-seam'), false);
  assert.equal(await checked('#safe-palette'), true);
  assert.equal(await checked('#break-join'), true);
  assert.equal(await page.$eval('#probe', (s) => s.hidden), false);
  assert.equal(await page.$eval('#probe select', (s) => s.selectedIndex), 1);
  // Saved, it is the scene the renderer wrote (the same fields, in its form).
  const again = join(scratch, 'again.json');
  assert.equal(spawnSync(kSurfshot, ['netjoin', '--scene', scene, '--save-scene', again]).status, 0);
  assert.equal(await SavedScene(page), readFileSync(again, 'utf8'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// fournet with a task: P[1][2] (40, -30, 150) raised to 200, S(0, 0) its
// corner P[0][0] at height 150 kept.
function TaskScene() {
  return SiteScene('task.json', 'fournet', (s) => {
    s.task = { text: 'Raise P[1][2] to 200 <b>now</b>; keep the corner.', checks: [
      { net: { table: 'net', row: 1, col: 2, near: [null, null, 200], within: 1 } },
      { point: { u: 0, v: 0, near: [null, null, 150], within: 0 } }] };
  });
}

async function Verdicts(frame) {
  return frame.evaluate(() => ({
    summary: document.getElementById('task-summary').textContent,
    lines: [...document.querySelectorAll('#task-verdicts li')].map((li) => li.textContent),
  }));
}

test('a task by link: its text, Check in the core\'s words, Reset to its data', { skip }, async () => {
  const scene = TaskScene();
  const page = await Open('scene=scenes/task.json');
  await page.waitForSelector('body[data-scene="opened"]');
  assert.equal(await page.$eval('#task', (s) => s.hidden), false);
  // The scene's words as text, never as markup.
  assert.equal(await page.$eval('#task-text', (p) => p.textContent), 'Raise P[1][2] to 200 <b>now</b>; keep the corner.');
  assert.equal(await page.$eval('#task-text', (p) => p.children.length), 0);
  await page.click('#check-task');
  assert.deepEqual(await Verdicts(page), { summary: 'Not yet: 1 of 2 checks fails.', lines: [
    'failed: net[1][2] is 50 below the target: z 150, 200 asked within 1',
    'passed: S(0, 0) is 0 from the target, within 0'] });
  // The renderer grades the file the same way.
  const graded = spawnSync(kSurfshot, ['--check', scene], { encoding: 'utf8' });
  assert.equal(graded.status, 1);
  assert.equal(graded.stdout, `${scene}: failed: net[1][2] is 50 below the target: z 150, 200 asked within 1\n`);

  const cell = await page.$('input[aria-label="net row 1 2 z"]');
  await cell.click({ clickCount: 3 });
  await cell.type('199.5');
  await page.click('#check-task');
  assert.deepEqual(await Verdicts(page), { summary: 'Passed: every check holds.', lines: [
    'passed: net[1][2] is 0.5 from the target, within 1', 'passed: S(0, 0) is 0 from the target, within 0'] });
  // The answer saved keeps its task and passes the grading.
  const answer = join(scratch, 'answer.json');
  writeFileSync(answer, await SavedScene(page));
  assert.equal(spawnSync(kSurfshot, ['--check', answer], { encoding: 'utf8' }).stdout, `${answer}: passed\n`);

  await page.click('#reset-task');
  assert.equal(await page.$eval('input[aria-label="net row 1 2 z"]', (input) => input.value), '150');
  assert.deepEqual(await Verdicts(page), { summary: '', lines: [] });
  await page.click('#check-task');
  assert.equal((await Verdicts(page)).summary, 'Not yet: 1 of 2 checks fails.');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a scene without a task shows no task box', { skip }, async () => {
  SiteScene('plain.json', 'fournet', () => {});
  const page = await Open('scene=scenes/plain.json');
  await page.waitForSelector('body[data-scene="opened"]');
  assert.equal(await page.$eval('#task', (s) => s.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('embedded in a course page, the picture and its task fit the frame, the rest left out', { skip }, async () => {
  const scene = TaskScene();
  writeFileSync(join(site, 'course.html'), '<!DOCTYPE html><title>Lab 3</title><h1>Lab 3</h1>\n' +
    '<iframe src="index.html?embed=1&amp;scene=scenes/task.json" width="420" height="480" title="fournet"></iframe>\n');
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${Address(server)}course.html`);
  const frame = await (await page.waitForSelector('iframe')).contentFrame();
  await frame.waitForSelector('body[data-scene="opened"]');
  const shown = (selector) => frame.$eval(selector, (node) => getComputedStyle(node).display !== 'none' &&
    node.getClientRects().length > 0);
  for (const left of ['#programs', 'h1', '.data-editor', '#help', '.scene-bar', '.construction', '#start'])
    assert.equal(await shown(left), false, `${left} is left out`);
  for (const kept of ['canvas', '#task', '#check-task'])
    assert.equal(await shown(kept), true, `${kept} is shown`);
  // Drawn at once, as the renderer draws the scene, and within the frame.
  await ExpectRenderersPicture(frame, 'fournet', scene);
  const box = await frame.$eval('canvas', (c) => { const r = c.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; });
  assert.ok(box.x >= 0 && box.x + box.width <= 420, `the picture is ${box.width} wide in a 420 frame`);
  assert.ok(box.y >= 0 && box.y + box.height <= 480, `the picture ends at ${box.y + box.height} in a 480 frame`);
  assert.ok(box.width > 380, `the picture fills the frame (${box.width})`);
  assert.ok(Math.abs(box.height / box.width - 505 / 500) < 0.01, 'the picture keeps its shape');
  assert.equal(await frame.evaluate(() => document.documentElement.scrollWidth <= 420), true, 'nothing to scroll sideways');
  // A drag turns the picture in the frame.
  const before = await Canvas(frame);
  const frameBox = await (await page.$('iframe')).boundingBox();
  const at = (dx, dy) => [frameBox.x + box.x + box.width / 2 + dx, frameBox.y + box.y + box.height / 2 + dy];
  await page.mouse.move(...at(0, 0));
  await page.mouse.down();
  await page.mouse.move(...at(30, 0), { steps: 4 });
  await page.mouse.up();
  assert.notDeepEqual(await Canvas(frame), before, 'the drag turned the view');
  // A click on the surface takes the point there: the probe opens on it.
  await page.mouse.click(...at(30, 20));
  await frame.waitForSelector('#probe:not([hidden])');
  assert.equal(await shown('#probe'), true);
  assert.equal(await shown('#start-first'), false);
  await frame.click('#check-task');
  assert.equal((await Verdicts(frame)).summary, 'Not yet: 1 of 2 checks fails.');
  assert.deepEqual(errors, []);
  await page.close();
});
