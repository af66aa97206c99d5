// A data point taken by hand in the page, in headless Debian chromium: a
// drag and a Shift-drag against the projection worked out by hand (the
// desktop's own test's oracle), the picture against the renderer's
// (build/tools/surfshot) of the dragged data; undo and redo, by key and by
// button, each giving the picture back bit for bit, a hundred steps deep;
// Fit by F and by its button, the whole picture inside the margin.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { Launch, Missing, OpenProgram } from './browser.mjs';
import { ReadPng } from './png.mjs';
import { LoadCore, Mismatches, PenArea, kPenPixelBudget, kRoot } from './pictures.mjs';

const kSurfshot = join(kRoot, 'build/tools/surfshot');
const skip = Missing(kSurfshot);

let site, scratch;
before(async () => {
  if (skip) return;
  site = await Launch();
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-drag-'));
});
after(async () => {
  await site?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// fournet at Start: angles 20 and 30, the window -300..300 x -200..406 on
// 500 x 505 pixels, a pixel 1.2 units each way. Seen from (cos a cos b,
// sin a cos b, sin b), the picture's right is (-sin a, cos a, 0) and its up
// (-cos a sin b, -sin a sin b, cos b).
const kA = 20 * Math.PI / 180, kB = 30 * Math.PI / 180, kUnitsPerPixel = 1.2;
const kRight = [-Math.sin(kA), Math.cos(kA), 0];
const kUp = [-Math.cos(kA) * Math.sin(kB), -Math.sin(kA) * Math.sin(kB), Math.cos(kB)];
const Dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
// The pixel a point is drawn at (to a pixel or so: a press takes it within 8).
function PixelOf(p) {
  return [250 + Dot(kRight, p) / kUnitsPerPixel, 404 / kUnitsPerPixel - Dot(kUp, p) / kUnitsPerPixel];
}
// Moved by (dx, dy) pixels in the plane parallel to the picture, typed as
// whole numbers (a pixel is more than a unit).
function MovedByHand(p, dx, dy) {
  const across = dx * kUnitsPerPixel, up = -dy * kUnitsPerPixel;
  return p.map((c, k) => Math.round(c + across * kRight[k] + up * kUp[k]) + 0);  // no -0
}

async function Start(program) {
  const page = await site.newPage();
  await page.setViewport({ width: 1400, height: 1300 });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await OpenProgram(page, site.base, program);
  await page.click('#start');
  return page;
}
// The point of a cell as the data editor shows it.
async function CellPoint(page, table, row, column) {
  return page.evaluate((t, r, c) => {
    const inputs = document.querySelectorAll(`input[data-cell="${t} ${r} ${c}"]`);
    return [...inputs].map((input) => Number(input.value));
  }, table, row, column);
}
async function Canvas(page) {
  return Uint8Array.from(await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}
// A press at a pixel of the picture, a motion in three steps, a release.
async function Drag(page, [x, y], [dx, dy], shift = false) {
  const box = await (await page.$('canvas')).boundingBox();
  const scale = box.width / 500;
  if (shift) await page.keyboard.down('Shift');
  await page.mouse.move(box.x + x * scale, box.y + y * scale);
  await page.mouse.down();
  for (let k = 1; k <= 3; ++k) await page.mouse.move(box.x + (x + dx * k / 3) * scale, box.y + (y + dy * k / 3) * scale);
  await page.mouse.up();
  if (shift) await page.keyboard.up('Shift');
}

// The renderer's picture of fournet with its net as given, and the pen's
// area of the page's own (the core's picture with and without its pen).
async function RenderersPicture(net) {
  const path = join(scratch, 'scene.json');
  assert.equal(spawnSync(kSurfshot, ['fournet', '--save-scene', path]).status, 0);
  const scene = JSON.parse(readFileSync(path, 'utf8'));
  scene.net = net;
  writeFileSync(path, JSON.stringify(scene));
  const png = join(scratch, 'picture.png');
  const run = spawnSync(kSurfshot, ['fournet', '--scene', path, '--png', png], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const core = await LoadCore();
  const setCell = core.module.cwrap('web_set_cell', 'number', ['number', 'number', 'number', 'number', 'string']);
  const draw = (on) => {
    core.open('fournet');
    core.penLines(on);
    core.start();
    net.forEach((row, i) => row.forEach((point, j) => point.forEach((c, k) => setCell(0, i, j, k, String(c)))));
    return core.Pixels();
  };
  return { expected: ReadPng(png).rgba, penArea: PenArea(draw(1), draw(0)) };
}
async function Net(page) {
  return page.evaluate(() => {
    const rows = [];
    for (const input of document.querySelectorAll('input[data-cell]')) {
      const [, i, j] = input.dataset.cell.split(' ').map(Number);
      rows[i] ??= [];
      rows[i][j] ??= [];
      rows[i][j].push(Number(input.value));
    }
    return rows;
  });
}

test('a drag moves the point in the plane parallel to the picture, as on the desktop; Shift along z', { skip }, async () => {
  const page = await Start('fournet');
  const p11 = await CellPoint(page, 0, 1, 1);
  const [x, y] = PixelOf(p11);
  await Drag(page, [Math.round(x) + 3, Math.round(y) - 2], [30, -20]);  // taken 4 pixels off
  const moved = MovedByHand(p11, 30, -20);
  assert.deepEqual(await CellPoint(page, 0, 1, 1), moved);
  // The point taken is marked, its cell selected; the view did not turn.
  assert.deepEqual(await page.$$eval('td.picked input', (inputs) => inputs.map((i) => i.dataset.cell)),
    ['0 1 1', '0 1 1', '0 1 1']);
  assert.equal(await page.$eval('#field-4', (input) => input.value), '20');
  const marked = await Canvas(page);
  // An export leaves the mark out, as the desktop's does, and the mark stays.
  await page.evaluate(() => {
    window.downloads = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.downloads.push(blob); return make(blob); };
  });
  await page.click('#export-svg');
  await page.waitForFunction(() => window.downloads.length >= 1);
  const svg = await page.evaluate(() => window.downloads[0].text());
  assert.deepEqual(await Canvas(page), marked);
  await page.focus('canvas');
  await page.keyboard.press('Escape');  // the mark let go: the renderer's picture of the data
  assert.equal(await page.$('td.picked'), null);
  const { expected, penArea } = await RenderersPicture(await Net(page));
  const { raster, pen } = Mismatches(await Canvas(page), expected, penArea);
  assert.equal(raster, 0, 'the renderer\'s raster lines');
  assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ from the renderer's`);
  assert.ok(Mismatches(marked, expected, null).raster > 0, 'the mark shows');
  await page.click('#export-svg');
  await page.waitForFunction(() => window.downloads.length >= 2);
  assert.equal(svg, await page.evaluate(() => window.downloads[1].text()), 'the SVG of the picture without its mark');

  // Shift: z alone, by the motion's part along the z axis's image.
  const p21 = await CellPoint(page, 0, 2, 1);
  const [zx, zy] = PixelOf(p21);
  await Drag(page, [Math.round(zx), Math.round(zy)], [17, -40], true);
  const [nx, ny, nz] = await CellPoint(page, 0, 2, 1);
  assert.deepEqual([nx, ny], [p21[0], p21[1]]);
  assert.equal(nz, Math.round(p21[2] + 40 * kUnitsPerPixel / Math.cos(kB)));
  // A cell chosen marks its point.
  await page.keyboard.press('Escape');
  const plain = await Canvas(page);
  await page.focus('input[data-cell="0 0 3"]');
  assert.ok(Mismatches(await Canvas(page), plain, null).raster > 0, 'the chosen cell\'s point marked');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('undo and redo give each picture back bit for bit, by key and by button, a hundred steps deep', { skip }, async () => {
  const page = await Start('fournet');
  const pictures = [await Canvas(page)];
  assert.equal(await page.$eval('#undo', (b) => b.disabled), true);
  const p11 = await CellPoint(page, 0, 1, 1);
  const [x, y] = PixelOf(p11);
  await Drag(page, [Math.round(x), Math.round(y)], [25, 14]);
  await page.keyboard.press('Escape');
  pictures.push(await Canvas(page));
  await page.click('input[data-cell="0 0 1"]', { clickCount: 3 });
  await page.keyboard.type('450');  // one cell typed: one step
  await page.keyboard.press('Tab');
  pictures.push(await Canvas(page));
  assert.notDeepEqual(pictures[1], pictures[0]);
  assert.notDeepEqual(pictures[2], pictures[1]);
  await page.focus('canvas');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  assert.deepEqual(await Canvas(page), pictures[1]);
  await page.click('#undo');
  assert.deepEqual(await Canvas(page), pictures[0]);
  assert.deepEqual(await CellPoint(page, 0, 1, 1), p11);
  assert.equal(await page.$eval('#undo', (b) => b.disabled), true);
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Z');
  await page.keyboard.up('Shift');
  await page.keyboard.press('y');
  await page.keyboard.up('Control');
  assert.deepEqual(await Canvas(page), pictures[2]);
  await page.click('#undo');
  await page.click('#redo');
  assert.deepEqual(await Canvas(page), pictures[2]);
  assert.equal(await page.$eval('#redo', (b) => b.disabled), true);

  // 101 steps, two cells in turn: the last hundred are undone, the first kept.
  await page.evaluate(() => {
    for (let k = 0; k < 101; ++k) {
      const input = document.querySelector(`input[data-cell="0 ${k % 2 ? 3 : 2} 2"]`);  // its x
      input.value = String(k);
      input.dispatchEvent(new Event('input'));
    }
  });
  const deepest = await page.evaluate(() => {
    let undone = 0;
    while (!document.getElementById('undo').disabled && undone < 200) {
      document.getElementById('undo').click();
      ++undone;
    }
    return undone;
  });
  assert.equal(deepest, 100);
  assert.equal((await CellPoint(page, 0, 2, 2))[0], 0);  // the first step's x stays
  assert.equal((await CellPoint(page, 0, 3, 2))[0], 40);  // the built-in x
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('F and the Fit button fit the whole picture in the margin the desktop leaves, the same way', { skip }, async () => {
  const page = await Start('fournet');
  const edges = () => page.evaluate(() => [0, 1, 2, 3].map((f) => document.getElementById(`field-${f}`).value));
  const before = await edges();
  await page.focus('canvas');
  await page.keyboard.press('f');
  const fitted = await edges();
  assert.notDeepEqual(fitted, before);
  const picture = await Canvas(page);
  // The ink's extent: the picture's width or height less a margin of 5 % of
  // the extent on each side, centred.
  let [left, right, top, bottom] = [500, -1, 505, -1];
  for (let y = 0; y < 505; ++y)
    for (let x = 0; x < 500; ++x) {
      const k = 4 * (y * 500 + x);
      if (picture[k] === 255 && picture[k + 1] === 255 && picture[k + 2] === 255) continue;
      [left, right, top, bottom] = [Math.min(left, x), Math.max(right, x), Math.min(top, y), Math.max(bottom, y)];
    }
  const wide = right - left + 1, high = bottom - top + 1;
  assert.ok(Math.abs(wide - 500 / 1.1) <= 3 || Math.abs(high - 505 / 1.1) <= 3, `ink ${wide} x ${high}`);
  assert.ok(Math.abs(left - (499 - right)) <= 3, `centred across: ${left}, ${499 - right}`);
  // Fit again changes nothing; the button after a turn fits as F does.
  await page.click('#fit');
  assert.deepEqual(await edges(), fitted);
  // The renderer's picture of the fitted window.
  const png = join(scratch, 'fit.png');
  const run = spawnSync(kSurfshot, ['fournet', '--x1', fitted[0], '--x2', fitted[1], '--y1', fitted[2], '--png', png],
    { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const core = await LoadCore();
  const draw = (on) => {
    core.open('fournet');
    core.penLines(on);
    for (const [f, text] of fitted.slice(0, 3).entries()) core.type(f, text);
    core.start();
    return core.Pixels();
  };
  const { raster, pen } = Mismatches(picture, ReadPng(png).rgba, PenArea(draw(1), draw(0)));
  assert.equal(raster, 0);
  assert.ok(pen <= kPenPixelBudget);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the page\'s help says what the page does, the desktop\'s words kept where the faces agree', { skip }, async () => {
  const page = await Start('fournet');
  const help = await page.evaluate(() => window.surfaceHelp.fournet);
  const panel = readFileSync(join(kRoot, 'docs/help/panel.md'), 'utf8');
  const own = readFileSync(join(kRoot, 'docs/help/page.md'), 'utf8');
  const titles = (text) => text.trim().split(/\n\s*\n/).map((paragraph) => /^\*\*([^*]+)\*\*/.exec(paragraph)?.[1])
    .filter(Boolean);
  // Every paragraph of the desktop's, in its order, each once (after the
  // program's own).
  const shown = [...help.matchAll(/<p><strong>([^<]+)<\/strong>/g)].map((match) => match[1]);
  assert.deepEqual(shown.slice(shown.indexOf(titles(panel)[0])), titles(panel));
  for (const text of ['the Undo button under the picture', 'the Fit button', 'no Tidy windows and no Exit',
    'With Shift held', 'The probe.'])
    assert.ok(help.includes(text), text);
  for (const text of ['Exit, or closing the panel', 'the right button opens the view', 'Tidy windows, in both'])
    assert.ok(!help.includes(text), text);
  assert.ok(titles(own).every((title) => titles(panel).includes(title)));
  await page.close();
});

test('a net resized and the built-in data brought back are steps too, each undone to its picture', { skip }, async () => {
  const page = await Start('anynet');
  const pictures = [await Canvas(page)];
  await page.$eval('input[aria-label="Rows"]', (input) => {
    input.value = '4';
    input.dispatchEvent(new Event('change'));
  });
  pictures.push(await Canvas(page));
  await page.$eval('input[aria-label="Columns"]', (input) => {
    input.value = '7';
    input.dispatchEvent(new Event('change'));
  });
  pictures.push(await Canvas(page));
  await page.click('#reset-data');
  assert.deepEqual(await Canvas(page), pictures[0]);  // the built-in net
  for (const k of [2, 1, 0]) {
    await page.click('#undo');
    assert.deepEqual(await Canvas(page), pictures[k], `undone to picture ${k}`);
  }
  assert.equal(await page.$eval('input[aria-label="Rows"]', (input) => input.value), '6');
  await page.click('#redo');
  assert.deepEqual(await Canvas(page), pictures[1]);
  assert.equal(await page.$eval('input[aria-label="Rows"]', (input) => input.value), '4');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// On a phone the data editor stands below the picture: selecting the cell of
// the point taken scrolls the table's own box, never the page, so the finger
// stays over the point it moves and the point follows it.
test('on a phone the page stays still under a finger that drags a point', { skip }, async () => {
  const page = await site.newPage();
  await page.setViewport({ width: 390, height: 844, hasTouch: true });
  await OpenProgram(page, site.base, 'fournet');
  await page.click('#start');
  await page.evaluate(() => window.scrollTo(0, document.querySelector('canvas').getBoundingClientRect().top + window.scrollY));
  const scrolled = await page.evaluate(() => window.scrollY);
  const p12 = await CellPoint(page, 0, 1, 2);
  const [x, y] = PixelOf(p12);
  await Drag(page, [Math.round(x), Math.round(y)], [30, -20]);
  assert.equal(await page.evaluate(() => window.scrollY), scrolled);
  assert.deepEqual(await CellPoint(page, 0, 1, 2), MovedByHand(p12, 30, -20));
  await page.close();
});
