// The page for the keyboard and assistive technology: axe-core finds no
// WCAG 2.2 A or AA violation on any program's page, with the probe (and the
// seam inspector, the help) open; Tab runs in the page's order; the spin
// edits and the sliders tell their values; the data table is one Tab stop
// moved within by the arrows, with a link past it; the picture is described
// in words that follow the view; faults are announced; a favicon.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { Launch, Missing, OpenProgram } from './browser.mjs';
import { kRoot, WeightField } from './pictures.mjs';

const kAxe = join(kRoot, 'browser/node_modules/axe-core/axe.min.js');
const skip = Missing(kAxe);
const kAxeSource = skip ? '' : readFileSync(kAxe, 'utf8');
const kTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

let site, page, programs;
before(async () => {
  if (skip) return;
  site = await Launch();
  page = await site.newPage();
  programs = await OpenProgram(page, site.base, 'fournet');
});
after(() => site?.close());

async function Violations(where) {
  // Run as the tester's own script: the page's policy lets no script in.
  await page.evaluate(kAxeSource);
  const found = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } })
    .then((result) => result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)),
  kTags);
  return found.map((text) => `${where}: ${text}`);
}

test('no WCAG 2.2 A or AA violation on any program\'s page, with the probe and the steps open', { skip }, async () => {
  const found = [];
  for (const program of programs) {
    await OpenProgram(page, site.base, program);
    found.push(...await Violations(`${program} at start`));
    await page.click('#start');
    await page.click('#open-probe');
    await page.click('#steps-on');  // the construction's steps and their table
    if (await page.$('#open-seam')) await page.click('#open-seam');
    await page.click('#open-help');
    found.push(...await Violations(`${program} with the probe open`));
  }
  assert.deepEqual(found, []);
});

const Focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label'));

test('Tab runs in the page\'s order, with no positive tabindex', { skip }, async () => {
  await OpenProgram(page, site.base, 'massnet');
  assert.deepEqual(await page.$$eval('[tabindex]', (nodes) => nodes.filter((n) => n.tabIndex > 0).length), 0);
  await page.$eval('#field-4', (input) => input.focus());
  const order = [];
  for (let k = 0; k < 6; ++k) {
    await page.keyboard.press('Tab');
    order.push(await Focused());
  }
  // The arrows are the mouse's: the keys step the edit itself.
  assert.deepEqual(order, ['field-5', 'field-0', 'field-1', 'field-2', 'start', `field-${WeightField(0, 0)}`]);
});

test('the spin edits and the sliders tell their values', { skip }, async () => {
  await OpenProgram(page, site.base, 'fournet');
  const Now = () => page.$eval('#field-4', (input) => [input.getAttribute('role'), input.getAttribute('aria-valuenow')]);
  assert.deepEqual(await Now(), ['spinbutton', '20']);
  await page.$eval('#field-4', (input) => input.focus());
  await page.keyboard.press('ArrowUp');  // an increment of 5
  assert.deepEqual(await Now(), ['spinbutton', '25']);
  await page.click('#start');
  await page.click('#open-probe');
  const Said = () => page.$$eval('#probe input[type=range]', (sliders) => sliders.map((s) => s.getAttribute('aria-valuetext')));
  assert.deepEqual(await Said(), ['u = 0.5', 'v = 0.5']);
  await page.focus('#probe input[aria-label="u"]');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await Said(), ['u = 0.501', 'v = 0.5']);
});

test('the picture described in words that follow the view', { skip }, async () => {
  await OpenProgram(page, site.base, 'netjoin');
  const Words = () => page.$eval('canvas', (canvas) => document.getElementById(canvas.getAttribute('aria-describedby')).textContent);
  assert.match(await Words(), /^netjoin: no picture yet; press Start/);
  await page.click('#start');
  // y2 derived: -300 + 600 * 505 / 500.
  assert.equal(await Words(), 'netjoin seen from a horizontal angle of 20 degrees and a vertical angle of 30 degrees; ' +
    'world window x from -300 to 300, y from -300 to 306. The program\'s own drawing, no overlays.');
  await page.$eval('#field-5', (input) => input.focus());
  await page.keyboard.press('ArrowDown');
  await page.click('#overlay-normals');
  await page.click('#open-probe');
  assert.match(await Words(), /and a vertical angle of 25 degrees;.* Overlays shown: normals\. The probe marks u = 0\.5, v = 0\.5 of patch 1, the point S = \(.+\)\.$/);
});

test('the data table is one Tab stop, moved within by the arrows, with a link past it', { skip }, async () => {
  await OpenProgram(page, site.base, 'fournet');
  const stops = await page.$$eval('.data-editor table input', (inputs) => inputs.filter((i) => i.tabIndex === 0).length);
  assert.equal(stops, 1);
  await page.focus('.data-editor .skip');
  await page.keyboard.press('Tab');
  const first = await Focused();
  assert.match(first, /row 0 0 x$/);
  await page.keyboard.press('ArrowDown');
  assert.match(await Focused(), /row 1 0 x$/);
  await page.keyboard.press('End');  // the caret to the text's end, then on to the next cell
  await page.keyboard.press('ArrowRight');
  assert.match(await Focused(), /row 1 0 y$/);
  await page.keyboard.press('Tab');
  assert.doesNotMatch(await Focused(), /row/, 'Tab leaves the table');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.match(await Focused(), /row 1 0 y$/, 'back to the cell last left');

  await page.focus('.data-editor .skip');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'after-data-table');
});

test('a fault is announced, and the page has a favicon', { skip }, async () => {
  const missing = [];
  const listen = (response) => { if (response.status() >= 400) missing.push(response.url()); };
  page.on('response', listen);
  await OpenProgram(page, site.base, 'massnet');
  await page.click('#start');
  await page.click(`#field-${WeightField(0, 0)}`, { clickCount: 3 });
  await page.keyboard.type('0');
  assert.deepEqual(await page.$eval('.fault', (box) => [box.hidden, box.getAttribute('role')]), [false, 'alert']);
  const icon = await page.$eval('link[rel=icon]', (link) => fetch(link.href).then((r) => r.headers.get('content-type')));
  assert.equal(icon, 'image/png');
  page.off('response', listen);
  assert.deepEqual(missing, []);
});
