// The Net edits box in headless Debian chromium: split at the probe's u
// draws what the renderer draws with the split overlay and the probe there;
// a raised degree says what the core says, grows the net by one row, and
// one undo gives the picture back to the pixel; the Coons programs have no
// box.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { ReadPng } from './png.mjs';
import { LabelArea, LoadCore, PenArea, kPenPixelBudget, kRoot } from './pictures.mjs';
import { Launch, Missing, OpenProgram } from './browser.mjs';

const kSurfshot = join(kRoot, 'build/tools/surfshot');
const skip = Missing(kSurfshot);

let launched, core, scratch;
before(async () => {
  if (skip) return;
  launched = await Launch();
  core = await LoadCore();
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-netedits-'));
});
after(async () => {
  await launched?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

async function Opened(program) {
  const page = await launched.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await OpenProgram(page, launched.base, program);
  return page;
}

async function Canvas(page) {
  return Uint8Array.from(await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}

function CorePicture(program, penLines) {
  core.open(program);
  core.penLines(penLines ? 1 : 0);
  core.setOverlay('split-u', 1);
  core.showProbe(0, 0.5, 0.5);
  core.start();
  return core.Pixels();
}

test('split at the probe\'s u draws both halves as the renderer does', { skip }, async () => {
  const page = await Opened('fournet');
  await page.click('#start');
  await page.click('#net-split-u');
  assert.equal(await page.$eval('#probe', (section) => section.hidden), false);
  assert.equal(await page.$eval('#overlay-split-u', (box) => box.checked), true);
  const canvas = await Canvas(page);
  const png = join(scratch, 'split.png');
  const run = spawnSync(kSurfshot, ['fournet', '--overlay', 'split-u,probe', '--probe', '0.5,0.5', '--png', png],
    { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const renderer = ReadPng(png).rgba;
  const penArea = PenArea(CorePicture('fournet', true), CorePicture('fournet', false));
  const labelArea = LabelArea(core.labels());
  let raster = 0, pen = 0;
  for (let p = 0; p < 500 * 505; ++p) {
    const k = 4 * p;
    if (canvas[k] === renderer[k] && canvas[k + 1] === renderer[k + 1] && canvas[k + 2] === renderer[k + 2]) continue;
    if (labelArea[p]) continue;
    if (penArea[p]) ++pen;
    else ++raster;
  }
  assert.equal(raster, 0, 'the renderer\'s raster lines');
  assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a raised degree is told, grows the net, and one undo gives the picture back', { skip }, async () => {
  const page = await Opened('anynet');
  await page.click('#net-raise-u');
  assert.equal(await page.$eval('#net-edits-said', (p) => p.textContent),
    'Press Start first: there is no picture to turn yet.');
  await page.click('#start');
  const before = await Canvas(page);
  await page.click('#net-raise-u');
  const said = await page.$eval('#net-edits-said', (p) => p.textContent);
  assert.match(said, /^Degree in u raised from 5 to 6: the net has 7 rows\. The surface is the same: the largest distance between the two on the mesh grid is 0/);
  // The data editor shows the grown net.
  assert.equal(await page.$eval('input.size[aria-label="Rows"]', (input) => input.value), '7');
  assert.equal(await page.$eval('#undo', (button) => button.disabled), false);
  await page.click('#undo');
  assert.deepEqual(await Canvas(page), before);
  assert.equal(await page.$eval('input.size[aria-label="Rows"]', (input) => input.value), '6');
  // What was said of the raise no longer holds.
  assert.equal(await page.$eval('#net-edits-said', (p) => p.textContent), '');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the Coons programs and edgeweave offer no net edits, the others theirs', { skip }, async () => {
  for (const [program, buttons] of [['cornerweave', 0], ['weavejoin', 0], ['edgeweave', 0], ['massnet', 2], ['anynet', 4]]) {
    const page = await Opened(program);
    assert.equal(await page.$$eval('#net-edits button', (found) => found.length), buttons, program);
    await page.close();
  }
});
