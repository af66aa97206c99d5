// The core compiled to WebAssembly draws the reference pictures: the raster
// lines to the pixel, the core's pen within the pen budget.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';

import { ReadPng } from './png.mjs';
import {
  DrawStarted, Field, LoadCore, Mismatches, PenArea, WeightField, kDivisionByZeroText, kGoldenDir, kPenPixelBudget, kProgramNames, kProgramTable, LabelArea,
} from './pictures.mjs';

// The reference cases of every row of the program table, as
// tests/GoldenPictureTest.cpp reads them: { name, alfa, beta, weights, fault }.
const kGoldenCases = kProgramTable.flatMap(({ name: program, referenceCases }) =>
  referenceCases.map((reference) => ({ program, ...reference })));

const core = await LoadCore();

// The reference with the core's own pixels where the faces paint labels.
function Unlabelled(reference, drawn, labels) {
  const out = Uint8Array.from(reference);
  labels.forEach((inside, p) => { if (inside) out.set(drawn.subarray(4 * p, 4 * p + 4), 4 * p); });
  return out;
}

for (const { name, program, fault = '', ...settings } of kGoldenCases) {
  test(`${name}: the reference picture`, () => {
    const rasterOnly = DrawStarted(core, program, settings, false);
    const full = DrawStarted(core, program, settings, true);
    assert.equal(rasterOnly.fault, fault);
    assert.equal(full.fault, fault);
    // The references have their labels painted (the shading's legend): the
    // core's pixels are compared around them.
    const labels = LabelArea(core.labels());
    const goldenRaster = Unlabelled(ReadPng(join(kGoldenDir, `${name}.raster.png`)).rgba, rasterOnly.rgba, labels);
    assert.deepEqual(Mismatches(rasterOnly.rgba, goldenRaster), { raster: 0, pen: 0 }, 'raster lines alone');
    const golden = Unlabelled(ReadPng(join(kGoldenDir, `${name}.png`)).rgba, full.rgba, labels);
    const { raster, pen } = Mismatches(full.rgba, golden, PenArea(full.rgba, rasterOnly.rgba));
    assert.equal(raster, 0, 'outside the pen lines');
    assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ`);
  });
}

test('every program of the program table opens and has its start picture as a reference case', () => {
  assert.ok(kProgramNames.length > 0);
  for (const name of kProgramNames) {
    assert.ok(core.open(name), name);
    assert.ok(kGoldenCases.some((c) => c.program === name && c.name === name), name);
  }
  assert.equal(core.open('nosuchprogram'), 0);
});

// The panel's logic, in the core as the desktop panel has it.
test('leaving x1, x2 or y1 derives y2 with two decimals', () => {
  core.open('fournet');
  core.type(Field.x1, '-400');
  core.leave(Field.x1);
  assert.equal(core.text(Field.y2), '507.00');  // (300 + 400) * 505 / 500 - 200
  assert.equal(core.drew(), 0);                 // the picture waits for Start
  core.type(Field.x2, '-400');
  core.leave(Field.x2);
  assert.equal(core.fault(), '');               // a zero-wide window: y2 = y1
  assert.equal(core.text(Field.y2), '-200.00');
});

test('a spin edit passes a typed value as typed and pulls it into range on leaving', () => {
  core.open('fournet');
  core.type(Field.alfa, '120');
  assert.equal(core.drew(), 1);                 // every change of the text redraws
  assert.equal(core.text(Field.alfa), '120');
  core.leave(Field.alfa);
  assert.equal(core.text(Field.alfa), '89');
  core.step(Field.alfa, 1);
  assert.equal(core.text(Field.alfa), '89');    // the arrows stop at the end
  assert.equal(core.drew(), 0);                 // and an unchanged text draws nothing
  core.step(Field.beta, -1);
  assert.equal(core.text(Field.beta), '25');
  core.type(Field.beta, 'x');
  core.leave(Field.beta);
  assert.equal(core.text(Field.beta), '1');     // no whole number: the minimum
  core.type(WeightField(0, 0), '7');            // fournet has no weights: nothing drawn
  core.type(Field.y2, '5');
  assert.equal(core.text(Field.y2), '406');     // y2 is not typed into
});

test('before the first Start an angle change meets the empty window', () => {
  core.open('fournet');
  core.step(Field.alfa, 1);
  assert.equal(core.drew(), 1);
  assert.equal(core.fault(), kDivisionByZeroText);
});

test('an angle change redraws from the window read at Start, or re-reads it where the program does', () => {
  for (const [program, rereads] of [['fournet', false], ['massnet', true]]) {
    const started = DrawStarted(core, program, {});
    core.type(Field.x1, '-600');                // typed, not left: the window waits
    core.step(Field.alfa, 1);
    core.step(Field.alfa, -1);
    const same = Mismatches(core.Pixels(), started.rgba);
    assert.equal(same.raster === 0, !rereads, program);
  }
});

// The line of advice the desktop's error box shows beneath each fault, the
// page's from the same function.
test('a fault comes with the desktop\'s line of advice, none without one', () => {
  const cases = [
    ['fournet', { x1: '5', x2: '5' },
      'The window\'s left and right edges are equal (x1 = x2 = 5): make x2 larger than x1, then press Start.'],
    ['massnet', { weights: [[0, 0, '0']] },
      'The weight m00 at a corner is 0, so the surface\'s denominator is 0 there: give it a weight above 0.'],
    ['fournet', { x1: '1e308', x2: '-1e308' },
      'A window edge is too large to compute with: type edges nearer the surface, or press F in the view to fit it.'],
  ];
  for (const [program, settings, advice] of cases) {
    DrawStarted(core, program, settings);
    assert.notEqual(core.fault(), '', program);
    assert.equal(core.faultAdvice(), advice, program);
  }
  core.open('fournet');
  core.step(Field.alfa, 1);  // before Start: the window is as the program began
  assert.equal(core.fault(), kDivisionByZeroText);
  assert.equal(core.faultAdvice(),
    'Nothing has been read yet, so the window is 0 wide: press Start first, then change the angles.');
  DrawStarted(core, 'fournet', {});
  assert.equal(core.fault(), '');
  assert.equal(core.faultAdvice(), '');
});
