// The page in headless Debian chromium, served from 127.0.0.1 and opened as a
// file: Start, an angle's arrow, a window edge, a massnet weight and a fault,
// each picture against the renderer's (build/tools/surfshot) of the same
// settings and against the core's own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { ReadPng } from './png.mjs';
import {
  DrawStarted, LoadCore, Mismatches, PenArea, WeightField, kDivisionByZeroText, kPenPixelBudget, kProgramNames,
  kRoot, kSiteDir,
} from './pictures.mjs';
import { Address, Serve } from '../serve.mjs';

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kSurfshot = join(kRoot, 'build/tools/surfshot');
const kPuppeteer = join(kRoot, 'browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');
const missing = [kChromium, kSurfshot, kPuppeteer].filter((path) => !existsSync(path));
const skip = missing.length ? `not installed: ${missing.join(', ')}` : false;

let browser, server, core, scratch;
before(async () => {
  if (skip) return;
  const { default: puppeteer } = await import(kPuppeteer);
  browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args: ['--no-sandbox'] });
  server = await Serve(kSiteDir);
  core = await LoadCore();
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-page-'));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// The renderer's picture of the settings (as texts typed into the panel).
function Surfshot(program, settings) {
  const png = join(scratch, 'picture.png');
  const args = [program, '--png', png];
  for (const name of ['alfa', 'beta', 'x1', 'x2', 'y1'])
    if (settings[name] !== undefined) args.push(`--${name}`, settings[name]);
  for (const [row, column, text] of settings.weights || []) args.push('--weight', `${row}${column}=${text}`);
  const run = spawnSync(kSurfshot, args, { encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, run.stderr);
  return ReadPng(png).rgba;
}

async function Canvas(page) {
  return Uint8Array.from(await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}

// The canvas is the core's picture of the settings, bit for bit, and the
// renderer's with its raster lines exactly and its pen lines within budget.
async function ExpectPicture(page, program, settings) {
  const canvas = await Canvas(page);
  const full = DrawStarted(core, program, settings, true);
  const rasterOnly = DrawStarted(core, program, settings, false);
  assert.deepEqual(Mismatches(canvas, full.rgba), { raster: 0, pen: 0 }, 'the core\'s picture');
  const { raster, pen } = Mismatches(canvas, Surfshot(program, settings), PenArea(full.rgba, rasterOnly.rgba));
  assert.equal(raster, 0, 'the renderer\'s raster lines');
  assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ from the renderer's`);
}

async function Open(page, base, program) {
  await page.goto(`${base}?program=${program}`);
  await page.waitForSelector(`body[data-ready="${program}"]`);
}

async function TypeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(text);
}

const kWays = [
  ['served from 127.0.0.1', () => Address(server) + 'index.html'],
  ['opened as a file', () => pathToFileURL(join(kSiteDir, 'index.html')).href],
];

for (const [way, base] of kWays) {
  test(`the page ${way}: Start, an arrow, a window edge`, { skip }, async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await Open(page, base(), 'fournet');
    assert.match(await page.title(), /^fournet: bicubic Bézier patch/);
    assert.equal(await page.$eval('h2', (h) => h.textContent), 'fournet: bicubic Bézier patch');
    assert.deepEqual(await page.$$eval('nav li', (items) => items.map((item) => item.textContent.split(':')[0].trim())),
      kProgramNames);

    await page.click('#start');
    await ExpectPicture(page, 'fournet', {});
    await page.click('button[aria-label="Horizont. angle up"]');
    assert.equal(await page.$eval('#field-4', (input) => input.value), '25');
    await ExpectPicture(page, 'fournet', { alfa: '25' });
    await TypeInto(page, '#field-0', '-400');
    await page.keyboard.press('Tab');
    assert.equal(await page.$eval('#field-3', (input) => input.value), '507.00');
    await page.click('#start');
    await ExpectPicture(page, 'fournet', { alfa: '25', x1: '-400' });
    // A typed angle counts as typed and is pulled into range on leaving;
    // Tab goes on in the desktop's order.
    await TypeInto(page, '#field-4', '120');
    await ExpectPicture(page, 'fournet', { alfa: '120', x1: '-400' });
    await page.keyboard.press('Tab');
    assert.equal(await page.$eval('#field-4', (input) => input.value), '89');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'field-5');
    await ExpectPicture(page, 'fournet', { alfa: '89', x1: '-400' });
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('#field-5', (input) => input.value), '25');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`the page ${way}: massnet's weights and a fault`, { skip }, async () => {
    const page = await browser.newPage();
    await Open(page, base(), 'massnet');
    await page.click('#start');
    await TypeInto(page, `#field-${WeightField(1, 1)}`, '500');  // redraws at once
    await ExpectPicture(page, 'massnet', { weights: [[1, 1, '500']] });
    assert.equal(await page.$eval('.fault', (box) => box.hidden), true);

    await TypeInto(page, `#field-${WeightField(0, 0)}`, '0');
    assert.equal(await page.$eval('.fault', (box) => box.hidden), false);
    assert.equal(await page.$eval('#fault-text', (p) => p.textContent), kDivisionByZeroText);
    assert.equal(await page.$eval('#fault-advice', (p) => p.textContent),
      'The weight m00 at a corner is 0, so the surface\'s denominator is 0 there: give it a weight above 0.');
    await ExpectPicture(page, 'massnet', { weights: [[1, 1, '500'], [0, 0, '0']] });  // as far as drawn

    await TypeInto(page, `#field-${WeightField(0, 0)}`, '100');  // and the page goes on
    assert.equal(await page.$eval('.fault', (box) => box.hidden), true);
    await ExpectPicture(page, 'massnet', { weights: [[1, 1, '500']] });
    await page.close();
  });
}

test('an unknown program in the address is named, and none opens in its place', { skip }, async () => {
  const page = await browser.newPage();
  await page.goto(Address(server) + '?program=nosuch');
  await page.waitForSelector('body[data-ready=""]');
  assert.equal(await page.$eval('#program-unknown', (p) => p.textContent), 'unknown program: nosuch; choose one from the list');
  assert.equal(await page.$('canvas'), null);
  assert.equal(await page.$$eval('nav li', (items) => items.length), kProgramNames.length);
  await page.close();
});
