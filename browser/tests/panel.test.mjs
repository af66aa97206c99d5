// The page's panel as the core describes it: its spin edits' accessible
// limits and values, and massnet's weight spin edits as steps of the undo
// history, each undone and redone to the picture bit for bit.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { Launch, Missing, OpenProgram } from './browser.mjs';
import { WeightField } from './pictures.mjs';

const skip = Missing();
let site;
before(async () => { if (!skip) site = await Launch(); });
after(async () => { await site?.close(); });

async function Canvas(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data).join(',');
  });
}

async function Aria(page, field) {
  return page.$eval(`#field-${field}`, (input) => ['aria-valuemin', 'aria-valuemax', 'aria-valuenow']
    .map((name) => input.getAttribute(name)));
}

test('the spin edits tell their range and value as the panel has them', { skip }, async () => {
  const page = await site.newPage();
  await OpenProgram(page, site.base, 'fournet');
  // The angles run 1 to 89; fournet starts at 20 and 30.
  assert.deepEqual(await Aria(page, 4), ['1', '89', '20']);
  assert.deepEqual(await Aria(page, 5), ['1', '89', '30']);
  await page.click('#start');
  await page.click('button[aria-label="Horizont. angle up"]');
  assert.deepEqual(await Aria(page, 4), ['1', '89', '25']);
  await page.focus('#field-5');
  await page.keyboard.press('PageDown');  // ten arrows down, stopped at 1
  assert.deepEqual(await Aria(page, 5), ['1', '89', '1']);
  await page.close();

  const massnet = await site.newPage();
  await OpenProgram(massnet, site.base, 'massnet');
  // The weights run 0 to 500 (hundredths), each starting at 100.
  for (const [row, column] of [[0, 0], [1, 2], [3, 3]])
    assert.deepEqual(await Aria(massnet, WeightField(row, column)), ['0', '500', '100']);
  await massnet.close();
});

test('each weight spin edit\'s change is one undo step, restoring the picture bit for bit', { skip }, async () => {
  const page = await site.newPage();
  await OpenProgram(page, site.base, 'massnet');
  const undoable = () => page.$eval('#undo', (button) => !button.disabled);
  const redoable = () => page.$eval('#redo', (button) => !button.disabled);
  const text = (field) => page.$eval(`#field-${field}`, (input) => input.value);
  await page.click('#start');
  const started = await Canvas(page);
  assert.equal(await undoable(), false);

  // Typed key by key and left: one step.
  const m11 = WeightField(1, 1), m22 = WeightField(2, 2);
  await page.click(`#field-${m11}`, { clickCount: 3 });
  await page.keyboard.type('300');
  await page.keyboard.press('Tab');
  const typed = await Canvas(page);
  assert.notEqual(typed, started);
  assert.equal(await undoable(), true);
  // An arrow of another weight: another step.
  await page.click(`button[aria-label="m22 up"]`);
  assert.equal(await text(m22), '110');
  const stepped = await Canvas(page);
  assert.notEqual(stepped, typed);

  await page.click('#undo');
  assert.equal(await text(m22), '100');
  assert.equal(await text(m11), '300');
  assert.equal(await Canvas(page), typed);
  await page.click('#undo');
  assert.equal(await text(m11), '100');
  assert.equal(await Canvas(page), started);
  assert.equal(await undoable(), false);
  assert.equal(await redoable(), true);

  await page.click('#redo');
  assert.equal(await text(m11), '300');
  assert.equal(await Canvas(page), typed);
  await page.click('#redo');
  assert.equal(await text(m22), '110');
  assert.equal(await Canvas(page), stepped);
  assert.equal(await redoable(), false);
  await page.close();
});
