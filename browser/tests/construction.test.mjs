// The construction in the page, in headless Debian chromium: the probe, a
// click on the surface, the seam inspector, the overlays and the palette,
// the help and the export, each against what the renderer
// (build/tools/surfshot) prints, draws and writes for the same settings, and
// the help against its Markdown source.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { ReadPng } from './png.mjs';
import { LabelArea, LoadCore, PenArea, kPenPixelBudget, kProgramNames, kRoot, kSiteDir } from './pictures.mjs';
import { Address, Serve } from '../serve.mjs';

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kSurfshot = join(kRoot, 'build/tools/surfshot');
const kPuppeteer = join(kRoot, 'browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');
const missing = [kChromium, kSurfshot, kPuppeteer].filter((path) => !existsSync(path));
const skip = missing.length ? `not installed: ${missing.join(', ')}` : false;
const kNoSurfaceHere = 'No mesh point here: click on the surface to probe it.';

let browser, server, core, scratch;
before(async () => {
  if (skip) return;
  const { default: puppeteer } = await import(kPuppeteer);
  browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args: ['--no-sandbox'] });
  server = await Serve(kSiteDir);
  core = await LoadCore();
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-construction-'));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});


// { overlays: [names], safe, broken, probe: [patch, u, v], shade: mode,
// combU } as the core draws it after Start, with or without its pen lines.
function CorePicture(program, settings, penLines) {
  core.open(program);
  core.penLines(penLines ? 1 : 0);
  for (const overlay of settings.overlays || []) assert.equal(core.setOverlay(overlay, 1), 1, overlay);
  if (settings.safe) core.setPalette(1);
  core.shade(settings.shade ?? 'none');
  if (settings.combU) core.shadingDo('comb_u', 1);
  if (settings.broken) core.setJoinBroken(1);
  if (settings.probe) core.showProbe(...settings.probe);
  core.start();
  return core.Pixels();
}

// The renderer's arguments for the same settings.
function SurfshotArguments(program, settings) {
  const args = [program];
  const overlays = [...(settings.overlays || []), ...(settings.probe ? ['probe'] : [])];
  if (overlays.length) args.push('--overlay', overlays.join(','));
  if (settings.safe) args.push('--palette', 'safe');
  if (settings.shade) args.push('--shade', settings.shade);
  if (settings.combU) args.push('--comb', 'v=0.5');  // through the middle, where the probe starts
  if (settings.broken) args.push('--break-join');
  if (settings.probe) {
    const [patch, u, v] = settings.probe;
    args.push('--probe', `${u},${v}`);
    if (program === 'netjoin' || program === 'weavejoin') args.push('--patch', String(patch + 1));
  }
  return args;
}

function Surfshot(args) {
  const run = spawnSync(kSurfshot, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

function SurfshotFile(program, settings, kind) {
  const file = join(scratch, `picture.${kind}`);
  Surfshot([...SurfshotArguments(program, settings), `--${kind}`, file]);
  return kind === 'png' ? ReadPng(file).rgba : readFileSync(file, 'utf8');
}

async function Canvas(page) {
  return Uint8Array.from(await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  }));
}

// The canvas is the renderer's picture of the settings: the raster lines
// exactly, the pen lines within the pen budget, the labels' boxes (each
// painted with its own fonts) aside.
async function ExpectPicture(page, program, settings, labelArea) {
  const canvas = await Canvas(page);
  const penArea = PenArea(CorePicture(program, settings, true), CorePicture(program, settings, false));
  const renderer = SurfshotFile(program, settings, 'png');
  let raster = 0, pen = 0;
  for (let p = 0; p < 500 * 505; ++p) {
    const k = 4 * p;
    if (canvas[k] === renderer[k] && canvas[k + 1] === renderer[k + 1] && canvas[k + 2] === renderer[k + 2]) continue;
    if (labelArea && labelArea[p]) continue;
    if (penArea[p]) ++pen;
    else ++raster;
  }
  assert.equal(raster, 0, 'the renderer\'s raster lines');
  assert.ok(pen <= kPenPixelBudget, `${pen} pen pixels differ from the renderer's`);
}

async function Open(page, program) {
  await page.goto(`${Address(server)}index.html?program=${program}`);
  await page.waitForSelector(`body[data-ready="${program}"]`);
}

async function NewPage() {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  return page;
}

// A slider or chooser of the probe moved as a user moves it.
async function SetControl(page, selector, value) {
  await page.$eval(selector, (control, value) => {
    control.value = value;
    control.dispatchEvent(new Event('input'));
  }, String(value));
}

async function ProbeShown(page) {
  const json = await page.$eval('#probe', (section) => section.probeJson());
  const point = await page.$eval('#probe-point', (pre) => pre.textContent);
  return { json: JSON.parse(json), point };
}

// "S = (a, b, c)" in the probe's text, as numbers.
function ShownVector(text, name) {
  const match = text.match(new RegExp(`^${name} = \\((.*)\\)$`, 'm'));
  assert.ok(match, `${name} in ${text}`);
  return match[1].split(', ').map(Number);
}

// Six significant digits: within half a unit of the sixth digit.
function AssertNearly(shown, exact, what) {
  shown.forEach((value, k) => {
    assert.ok(Math.abs(value - exact[k]) <= 5e-6 * Math.abs(exact[k]) + 1e-300, `${what}[${k}]: ${value} for ${exact[k]}`);
  });
}

// The desktop's rule for the numbers of the probe's and the seam's tables,
// worked out here again from the exact decimal value: printf's %g with six
// significant digits (ties to even), the exponent without "+" or leading
// zeros, and a value below 1e-9 of the largest in its table shown as 0.
function Readable(value, largest = 0) {
  if (value === 0 || Math.abs(value) < 1e-9 * largest) return '0';
  const [mantissa, exponentText] = Math.abs(value).toExponential(99).split('e');
  const digits = mantissa.replace('.', ''), rest = digits.slice(6);
  let kept = BigInt(digits.slice(0, 6)), exponent = Number(exponentText);
  const tie = rest[0] === '5' && !/[1-9]/.test(rest.slice(1));
  if (rest[0] > '5' || (rest[0] === '5' && !tie) || (tie && kept % 2n === 1n)) ++kept;
  let shown = String(kept);
  if (shown.length > 6) { shown = shown.slice(0, 6); ++exponent; }
  const Strip = (text) => (text.includes('.') ? text.replace(/\.?0*$/, '') : text);
  const sign = value < 0 ? '-' : '';
  if (exponent < -4 || exponent >= 6) return `${sign}${Strip(`${shown[0]}.${shown.slice(1)}`)}e${exponent}`;
  if (exponent < 0) return `${sign}${Strip(`0.${'0'.repeat(-exponent - 1)}${shown}`)}`;
  return `${sign}${Strip(`${shown.slice(0, exponent + 1)}.${shown.slice(exponent + 1)}`)}`;
}
const Largest = (values) => Math.max(0, ...values.filter(Number.isFinite).map(Math.abs));
// A vector read against `largest`: on its own, against its own components.
const ReadableVector = (v, largest = Largest(v)) => `(${v.map((x) => Readable(x, largest)).join(', ')})`;

test('the tables\' number rule of the test itself', () => {
  const cases = [[1234567, '1.23457e6'], [-7.105427357601002e-15, '-7.10543e-15'], [0.0009765625, '0.000976562'],
    [0.0029296875, '0.00292969'], [304.19999999999993, '304.2'], [1e-7, '1e-7'], [999999.5, '1e6'], [0.5, '0.5'],
    [-212.72040000000004, '-212.72'], [100, '100'], [123456, '123456']];
  for (const [value, text] of cases) assert.equal(Readable(value), text, String(value));
  assert.equal(Readable(3e-15, 0.75), '0');
  assert.equal(Readable(1e-9, 0.75), '1e-9');
});

// The curvature's lines: each curvature read against the patch's size
// |S_u| + |S_v| (K against its square), the directions as unit vectors.
function CurvatureLines({ curvature, du, dv }) {
  if (!curvature) return ['curvature = undefined: S_u x S_v vanishes here'];
  const size = Math.hypot(...du) + Math.hypot(...dv);
  const { gaussian, mean, principal: [k1, k2], directions: [d1, d2] } = curvature;
  return [`K = ${Readable(gaussian, 1 / (size * size))}, H = ${Readable(mean, 1 / size)}`,
    `k1 = ${Readable(k1, 1 / size)} along ${ReadableVector(d1, 1)}`,
    `k2 = ${Readable(k2, 1 / size)} along ${ReadableVector(d2, 1)}`];
}

// The probe's lines and rows as the desktop's window shows them, from the
// renderer's values.
function DesktopProbeText(expected, u, v) {
  const point = [`u = ${Readable(u)}, v = ${Readable(v)}`, `S = ${ReadableVector(expected.point)}`,
    `S_u = ${ReadableVector(expected.du)}`, `S_v = ${ReadableVector(expected.dv)}`,
    `S_uu = ${ReadableVector(expected.duu)}`, `S_uv = ${ReadableVector(expected.duv)}`,
    `S_vv = ${ReadableVector(expected.dvv)}`,
    `normal = ${expected.normal ? ReadableVector(expected.normal) : 'undefined: S_u x S_v vanishes here'}`,
    ...CurvatureLines(expected)].join('\n');
  const sum = [0, 1, 2].map((axis) => expected.terms.reduce((s, t) => s + t.coefficient * t.vector[axis], 0));
  const largestCoefficient = Largest(expected.terms.map((t) => t.coefficient));
  const largestComponent = Largest([sum, ...expected.terms.map((t) => t.vector)].map(Largest));
  const rows = expected.terms.map((t) =>
    [t.label, Readable(t.coefficient, largestCoefficient), ReadableVector(t.vector, largestComponent)]);
  rows.push(['sum = S', '', ReadableVector(sum, largestComponent)]);
  return { point, rows };
}

async function ProbeTable(page) {
  return page.$$eval('#probe .terms tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
}

// The same JSON, numbers to the last few bits: the core keeps its extended
// precision in 128 bits in WebAssembly and in 80 natively, which may round
// the last bit of a double the other way.
function SameProbe(actual, expected, path = 'probe') {
  if (typeof expected === 'number') {
    const difference = Math.abs(actual - expected);
    assert.ok(typeof actual === 'number' && (difference <= 1e-14 * Math.abs(expected) || difference <= 1e-13),
      `${path}: ${actual} for ${expected}`);
  } else if (expected !== null && typeof expected === 'object') {
    assert.deepEqual(Object.keys(actual), Object.keys(expected), path);
    for (const key of Object.keys(expected)) SameProbe(actual[key], expected[key], `${path}.${key}`);
  } else {
    assert.equal(actual, expected, path);
  }
}

const kProbeCases = [
  { program: 'fournet', patch: 0, u: 0.5, v: 0.5 },
  { program: 'massnet', patch: 0, u: 0.3, v: 0.625, weights: [[1, 1, '500']] },
  { program: 'netjoin', patch: 1, u: 0.25, v: 0.75 },
  { program: 'edgeweave', patch: 0, u: 0.001, v: 0.999 },
];

for (const { program, patch, u, v, weights = [] } of kProbeCases) {
  test(`${program}: the probe at patch ${patch + 1}, (${u}, ${v}) is the renderer's`, { skip }, async () => {
    const page = await NewPage();
    await Open(page, program);
    for (const [row, column, text] of weights) {
      await page.click(`#field-${6 + 4 * row + column}`, { clickCount: 3 });
      await page.keyboard.type(text);
    }
    await page.click('#start');
    await page.click('#open-probe');
    assert.equal(await page.$eval('#probe', (section) => section.hidden), false);
    await SetControl(page, '#probe input[aria-label="u"]', Math.round(u * 1000));
    await SetControl(page, '#probe input[aria-label="v"]', Math.round(v * 1000));
    if (patch > 0) await SetControl(page, '#probe select', patch);

    const args = [program, '--probe', `${u},${v}`, ...weights.map(([r, c, t]) => ['--weight', `${r}${c}=${t}`]).flat()];
    if (program === 'netjoin') args.push('--patch', String(patch + 1));
    const expected = JSON.parse(Surfshot(args));
    const shown = await ProbeShown(page);
    SameProbe(shown.json, expected);
    // What the page shows, read back: the point and its derivatives as the
    // desktop shows them, a row per term and their sum, which is the point.
    const desktop = DesktopProbeText(expected, u, v);
    assert.equal(shown.point, desktop.point);
    AssertNearly(ShownVector(shown.point, 'S'), expected.point, 'S');
    const rows = await ProbeTable(page);
    assert.deepEqual(rows, desktop.rows);
    const sum = await page.$eval('#probe .terms tr.sum td:last-child',
      (td) => td.title.replace(/^\(|\)$/g, '').split(', ').map(Number));
    const independent = [0, 1, 2].map((axis) => expected.terms.reduce((s, t) => s + t.coefficient * t.vector[axis], 0));
    AssertNearly(sum, independent, 'sum');
    AssertNearly(sum, expected.point, 'sum = S');
    // The mark and the arrows in the picture.
    if (weights.length === 0) await ExpectPicture(page, program, { probe: [patch, u, v] });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// Every program's probe at a few spots, corners and a tie of the sixth
// digit (anynet's 1/1024 at the middle) among them: the texts are the
// desktop's, string for string.
test('every program\'s probe texts are the desktop\'s', { skip }, async () => {
  const page = await NewPage();
  for (const program of kProgramNames) {
    await Open(page, program);
    await page.click('#start');
    await page.click('#open-probe');
    const patches = ['netjoin', 'weavejoin'].includes(program) ? [0, 1] : [0];
    for (const patch of patches)
      for (const [u, v] of [[0, 0], [0.5, 0.5], [0.123, 0.877], [1, 0.25]]) {
        if (patch !== 0 || patches.length > 1) await SetControl(page, '#probe select', patch);
        await SetControl(page, '#probe input[aria-label="u"]', Math.round(u * 1000));
        await SetControl(page, '#probe input[aria-label="v"]', Math.round(v * 1000));
        const args = [program, '--probe', `${u},${v}`, ...(patches.length > 1 ? ['--patch', String(patch + 1)] : [])];
        const desktop = DesktopProbeText(JSON.parse(Surfshot(args)), u, v);
        const what = `${program} patch ${patch + 1} at (${u}, ${v})`;
        assert.equal((await ProbeShown(page)).point, desktop.point, what);
        assert.deepEqual(await ProbeTable(page), desktop.rows, what);
      }
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a spot with no point says so as the desktop does', { skip }, async () => {
  const page = await NewPage();
  await Open(page, 'massnet');
  await page.click('#field-6', { clickCount: 3 });
  await page.keyboard.type('0');
  await page.click('#start');
  await page.click('#open-probe');
  await SetControl(page, '#probe input[aria-label="u"]', 0);
  await SetControl(page, '#probe input[aria-label="v"]', 0);
  assert.equal(await page.$eval('#probe-point', (pre) => pre.textContent),
    'u = 0, v = 0: no point (Floating point division by zero)');
  assert.deepEqual(await ProbeTable(page), []);
  await page.close();
});

// The basis plot as the core lays it out (its values are tested in C++):
// the page's canvas gets the core's frame, curves, texts and marker, laid
// out with the widths the page measured, and nothing of its own.
for (const [program, curves] of [['anynet', 6], ['cornerweave', 4], ['edgeweave', 2]]) {
  test(`${program}: the basis plot's canvas draws the core's geometry of its ${curves} curves`, { skip }, async () => {
    const page = await NewPage();
    await page.evaluateOnNewDocument(() => {
      const context = CanvasRenderingContext2D.prototype;
      for (const name of ['fillRect', 'strokeRect', 'moveTo', 'lineTo', 'fillText', 'measureText']) {
        const original = context[name];
        context[name] = function (...args) {
          const result = original.apply(this, args);
          if (this.canvas.classList.contains('basis')) {
            if (name === 'measureText' && !window.basisWidths?.open) window.basisWidths = { open: true, list: [] };
            if (name === 'measureText') window.basisWidths.list.push(result.width);
            else if (name === 'fillRect') window.basisCalls = [], window.basisWidths.open = false;
            else window.basisCalls.push([name, ...args]);
          }
          return result;
        };
      }
    });
    await Open(page, program);
    await page.click('#start');
    await page.click('#open-probe');
    const { calls, widths } = await page.evaluate(() => ({ calls: window.basisCalls, widths: window.basisWidths.list }));
    assert.deepEqual(page.errors, []);
    await page.close();

    assert.ok(core.open(program));
    core.start();
    const m = core.module;
    const plot = JSON.parse(m.cwrap('web_basis', 'string', ['number', 'number', 'number', 'number', 'string'])(
      0.5, 0.5, 520, 200, widths.join(',')));
    const points = new Float64Array(m.HEAPU8.buffer, m.cwrap('web_basis_points', 'number', [])());
    let at = 0;
    const expected = [];
    const line = ([x1, y1, x2, y2]) => expected.push(['moveTo', x1, y1], ['lineTo', x2, y2]);
    for (const half of plot.halves) {
      expected.push(['strokeRect', ...half.plot]);
      line(half.zero);
      for (const stretches of half.curves)
        for (const length of stretches)
          for (let p = 0; p < length; ++p, at += 2) expected.push([p ? 'lineTo' : 'moveTo', points[at], points[at + 1]]);
      for (const text of half.texts) expected.push(['fillText', text.text, text.x, text.y]);
      line(half.marker);
    }
    assert.equal(plot.halves[0].curves.length, curves);
    assert.equal(plot.halves[0].texts.filter((text) => text.color.join() !== '0,0,0').length, curves, 'a name per curve');
    assert.deepEqual(calls, expected);
  });
}

// A large net's table shows its first terms and the sum, placed in the
// whole table for assistive technology, and the control that shows every
// row; every row then reads as the desktop writes the renderer's numbers.
test('anynet 26 x 26: the probe\'s table in part, then every row, as the desktop reads them', { skip }, async () => {
  const page = await NewPage();
  await Open(page, 'anynet');
  await page.evaluate(() => {
    const [rows, columns] = document.querySelectorAll('.data-editor .sizes input');
    rows.value = columns.value = '26';
    rows.dispatchEvent(new Event('change'));
  });
  await page.click('#start');
  await page.click('#open-probe');
  await SetControl(page, '#probe input[aria-label="u"]', 300);
  await SetControl(page, '#probe input[aria-label="v"]', 701);
  const desktop = DesktopProbeText((await ProbeShown(page)).json, 0.3, 0.701);
  assert.equal(desktop.rows.length, 677);
  const Indices = () => page.$$eval('#probe .terms tbody tr', (trs) => trs.map((tr) => Number(tr.getAttribute('aria-rowindex'))));
  const toggle = '#probe .terms-toggle';
  assert.equal(await page.$eval('#probe .terms', (table) => table.getAttribute('aria-rowcount')), '678');
  assert.deepEqual(await ProbeTable(page), [...desktop.rows.slice(0, 12), desktop.rows[676]]);
  assert.deepEqual(await Indices(), [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 678]);
  assert.equal(await page.$eval(toggle, (button) => button.hidden || button.textContent), 'Show all 676 terms');
  // By the keyboard: Tab from the table reaches the control.
  await page.focus('#probe .terms');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.className), 'terms-toggle');
  await page.keyboard.press('Enter');
  assert.deepEqual(await ProbeTable(page), desktop.rows);
  assert.deepEqual(await Indices(), desktop.rows.map((_, k) => k + 2));
  assert.equal(await page.$eval(toggle, (button) => button.getAttribute('aria-expanded')), 'true');
  // A step keeps every row, each with the new spot's text.
  await SetControl(page, '#probe input[aria-label="u"]', 301);
  assert.deepEqual(await ProbeTable(page), DesktopProbeText((await ProbeShown(page)).json, 0.301, 0.701).rows);
  await page.click(toggle);
  assert.equal((await ProbeTable(page)).length, 13);
  assert.equal(await page.$eval(toggle, (button) => button.textContent), 'Show all 676 terms');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// After steps of u and of v the basis plot is the one a fresh core lays out
// there (the page keeps the half a step leaves as it was): massnet's
// functions along u change with v.
test('massnet: after steps of u and v the basis plot is drawn anew where it changed', { skip }, async () => {
  const page = await NewPage();
  await page.evaluateOnNewDocument(() => {
    const context = CanvasRenderingContext2D.prototype;
    for (const name of ['fillRect', 'moveTo', 'lineTo', 'fillText', 'measureText']) {
      const original = context[name];
      context[name] = function (...args) {
        const result = original.apply(this, args);
        if (this.canvas.classList.contains('basis')) {
          if (name === 'measureText') (window.basisWidths ||= []).push(result.width);
          else if (name === 'fillRect') window.basisCalls = [];
          else window.basisCalls.push([name, ...args]);
        }
        return result;
      };
    }
  });
  await Open(page, 'massnet');
  await page.click('#field-11', { clickCount: 3 });
  await page.keyboard.type('500');  // a weight: the functions along u change with v
  await page.click('#start');
  await page.click('#open-probe');
  const Drawn = () => page.evaluate(() => ({ calls: window.basisCalls, widths: window.basisWidths.slice(0, 8) }));
  for (const [slider, value] of [['u', 300], ['v', 200], ['u', 900], ['v', 201]]) {
    await SetControl(page, `#probe input[aria-label="${slider}"]`, value);
    const { calls, widths } = await Drawn();
    const u = await page.$eval('#probe input[aria-label="u"]', (input) => input.valueAsNumber / 1000);
    const v = await page.$eval('#probe input[aria-label="v"]', (input) => input.valueAsNumber / 1000);
    const fresh = await LoadCore();
    assert.ok(fresh.open('massnet'));
    fresh.type(11, '500');
    fresh.start();
    const m = fresh.module;
    const plot = m.cwrap('web_basis', 'string', ['number', 'number', 'number', 'number', 'string'])(u, v, 520, 200, widths.join(','));
    const points = new Float64Array(m.HEAPU8.buffer, m.cwrap('web_basis_points', 'number', [])());
    const expected = [];
    let at = 0;
    for (const half of JSON.parse(plot).halves) {
      expected.push(['moveTo', half.zero[0], half.zero[1]], ['lineTo', half.zero[2], half.zero[3]]);
      for (const stretches of half.curves)
        for (const length of stretches)
          for (let p = 0; p < length; ++p, at += 2) expected.push([p ? 'lineTo' : 'moveTo', points[at], points[at + 1]]);
      for (const text of half.texts) expected.push(['fillText', text.text, text.x, text.y]);
      expected.push(['moveTo', half.marker[0], half.marker[1]], ['lineTo', half.marker[2], half.marker[3]]);
    }
    assert.deepEqual(calls, expected, `${slider} to ${value}`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The pixel the renderer puts the probe's point on: the centre of its mark,
// the first three lines its probe overlay adds to the SVG.
function ProbePixel(program, u, v) {
  const lines = (svg) => svg.match(/<line [^>]*\/>/g);
  const plain = lines(SurfshotFile(program, {}, 'svg'));
  const probed = lines(SurfshotFile(program, { probe: [0, u, v] }, 'svg'));
  const mark = probed.slice(plain.length, plain.length + 3).map((line) =>
    ['x1', 'y1', 'x2', 'y2'].map((name) => Number(line.match(new RegExp(` ${name}="([^"]+)"`))[1])));
  const mean = (k) => mark.reduce((s, l) => s + l[k] + l[k + 2], 0) / 6;
  return [Math.floor(mean(0)), Math.floor(mean(1))];
}

test('a click on the surface probes the mesh point there; off the surface it says so', { skip }, async () => {
  const page = await NewPage();
  await Open(page, 'fournet');
  const [x, y] = ProbePixel('fournet', 0.5, 0.5);
  await page.click('canvas', { offset: { x: x + 0.5, y: y + 0.5 } });  // before Start: nothing to probe
  assert.equal(await page.$eval('#probe', (section) => section.hidden), true);
  await page.click('#start');
  await page.click('canvas', { offset: { x: x + 0.5, y: y + 0.5 } });
  assert.equal(await page.$eval('#probe', (section) => section.hidden), false);
  const shown = await ProbeShown(page);
  assert.deepEqual([shown.json.u, shown.json.v], [0.5, 0.5]);
  await ExpectPicture(page, 'fournet', { probe: [0, 0.5, 0.5] });
  await page.click('canvas', { offset: { x: 3, y: 3 } });
  assert.equal(await page.$eval('#construction-note', (p) => p.textContent), kNoSurfaceHere);
  assert.deepEqual((await ProbeShown(page)).json, shown.json);  // and the probe stays
  // Closing the probe takes its mark away.
  await page.click('#probe .close');
  await ExpectPicture(page, 'fournet', {});
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const program of ['netjoin', 'weavejoin']) {
  test(`${program}: the seam inspector's samples and verdict are the renderer's, whole and broken`, { skip }, async () => {
    const page = await NewPage();
    await Open(page, program);
    await page.click('#start');
    await page.click('#open-seam');
    for (const broken of [false, true]) {
      if (broken) await page.click('#break-join');
      const expected = JSON.parse(Surfshot([program, '--seam', ...(broken ? ['--break-join'] : [])]));
      assert.deepEqual(JSON.parse(await page.$eval('#seam', (section) => section.dataset.json)), expected);
      assert.equal(await page.$eval('#seam-verdict', (p) => p.textContent),
        `Continuity across the seam: ${expected.continuity} (a jump counts as zero within 1e-12 of the quantities it compares)`);
      const cells = await page.$$eval('#seam tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
      const exact = await page.$$eval('#seam tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => Number(td.title))));
      const values = expected.samples.map((s) => [s.t, s.gap, s.d1_jump, s.d2_jump]);
      const largest = Largest(values.flat());
      // Each side's curvature, each kind read against its own largest.
      const kinds = ['across', 'gaussian', 'mean'];
      const sides = (s, kind) => s.curvature.map((side) => side[kind]);
      const largestOf = Object.fromEntries(kinds.map((kind) => [kind, Largest(expected.samples.flatMap((s) => sides(s, kind)))]));
      const curvatures = expected.samples.map((s) => kinds.flatMap((kind) => sides(s, kind)));
      const curvatureTexts = expected.samples.map((s) => kinds.flatMap((kind) => sides(s, kind).map((x) => Readable(x, largestOf[kind]))));
      assert.deepEqual(cells, values.map((row, k) => [...row.map((x) => Readable(x, largest)), ...curvatureTexts[k]]));  // the desktop's texts
      assert.deepEqual(exact, values.map((row, k) => [...row, ...curvatures[k]]));
      await ExpectPicture(page, program, { overlays: ['seam'], broken });
    }
    // The two verdicts differ: breaking the join is seen.
    assert.notEqual(JSON.parse(Surfshot([program, '--seam'])).continuity,
      JSON.parse(Surfshot([program, '--seam', '--break-join'])).continuity);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

const kOverlayCases = [
  { program: 'fournet', overlays: ['normals'], safe: true },
  { program: 'massnet', overlays: ['normals'] },
  { program: 'edgeweave', overlays: ['layers'], safe: true },
  { program: 'cornerweave', overlays: ['spans'] },
  { program: 'tangentgrid', overlays: ['bezier', 'normals'] },
];

for (const { program, overlays, safe = false } of kOverlayCases) {
  test(`${program}: overlays ${overlays.join(', ')}${safe ? ' in the safe palette' : ''} are the renderer's`, { skip }, async () => {
    const page = await NewPage();
    await Open(page, program);
    await page.click('#start');
    for (const overlay of overlays) await page.click(`#overlay-${overlay}`);
    if (safe) await page.click('#safe-palette');
    await ExpectPicture(page, program, { overlays, safe });
    for (const overlay of overlays) await page.click(`#overlay-${overlay}`);  // off again
    if (safe) await page.click('#safe-palette');
    await ExpectPicture(page, program, {});
    await page.close();
  });
}

// The Shading controls draw what the renderer draws with the same options.
const kShadingCases = [
  { program: 'netjoin', shade: 'zebra', combU: true },
  { program: 'massnet', shade: 'mean', safe: true },
  { program: 'edgeweave', shade: 'lit' },
];

for (const { program, shade, safe = false, combU = false } of kShadingCases) {
  test(`${program}: ${shade} shading${combU ? ' with a comb' : ''} is the renderer's`, { skip }, async () => {
    const page = await NewPage();
    await Open(page, program);
    await page.click('#start');
    await page.select('#shade-mode', shade);
    if (safe) await page.click('#safe-palette');
    if (combU) await page.click('#comb-u');
    const settings = { shade, safe, combU };
    CorePicture(program, settings, true);
    await ExpectPicture(page, program, settings, LabelArea(core.labels()));
    await page.select('#shade-mode', 'none');
    if (combU) await page.click('#comb-u');
    if (safe) await page.click('#safe-palette');
    await ExpectPicture(page, program, {});
    await page.close();
  });
}

// The labels the renderer's SVG writes: x, y and text.
function SvgLabels(svg) {
  return [...svg.matchAll(/<text x="(-?\d+)" y="(-?\d+)"[^>]*>([^<]*)<\/text>/g)].map(([, x, y, text]) => ({ x: +x, y: +y, text }));
}

test('netjoin: the net-points overlay paints its labels where the renderer writes them', { skip }, async () => {
  const page = await NewPage();
  await Open(page, 'netjoin');
  await page.click('#start');
  await page.click('#overlay-net-points');
  const labels = SvgLabels(SurfshotFile('netjoin', { overlays: ['net-points'] }, 'svg'));
  assert.equal(labels.length, 32);  // two nets of 4 x 4 points
  // A box around each label's text, 11-pixel type.
  const area = new Array(500 * 505).fill(0);
  for (const { x, y, text } of labels)
    for (let py = Math.max(0, y - 11); py <= Math.min(504, y + 3); ++py)
      for (let px = Math.max(0, x - 1); px <= Math.min(499, x + 8 * text.length); ++px) area[py * 500 + px] = 1;
  await ExpectPicture(page, 'netjoin', { overlays: ['net-points'] }, area);
  // Each label is painted: its box differs from the core's picture without them.
  const canvas = await Canvas(page);
  const bare = CorePicture('netjoin', { overlays: ['net-points'] }, true);
  for (const { x, y, text } of labels) {
    let differs = 0;
    for (let py = y - 9; py <= y; ++py)
      for (let px = x; px < x + 6 * text.length; ++px) {
        const k = (py * 500 + px) * 4;
        if (px >= 0 && px < 500 && py >= 0 && py < 505 && (canvas[k] !== bare[k] || canvas[k + 1] !== bare[k + 1])) ++differs;
      }
    assert.ok(differs > 0, `label ${text} at ${x}, ${y}`);
  }
  await page.close();
});

test('each program\'s help is its F1 page and the panel\'s', { skip }, async () => {
  const page = await NewPage();
  // The first paragraph of a Markdown page as text.
  const firstParagraph = (file) => readFileSync(join(kRoot, 'docs/help', file), 'utf8').split(/\n\s*\n/)[0]
    .replace(/\*\*/g, '').replace(/\s+/g, ' ').trim();
  const panel = firstParagraph('panel.md');
  for (const program of kProgramNames) {
    await Open(page, program);
    assert.equal(await page.$eval('#help', (section) => section.hidden), true);
    await page.keyboard.press('F1');
    assert.equal(await page.$eval('#help', (section) => section.hidden), false);
    const text = (await page.$eval('#help .body', (body) => body.textContent)).replace(/\s+/g, ' ');
    assert.equal(await page.$eval('#help h1', (h) => h.textContent), program);
    assert.ok(text.includes(firstParagraph(`${program}.md`)), `${program}'s own page`);
    assert.ok(text.includes(panel), `${program}: the panel's page`);
    assert.ok(text.indexOf(panel) > text.indexOf(firstParagraph(`${program}.md`)), 'the panel\'s page after its own');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#help', (section) => section.hidden), true);
  }
  await page.close();
});

// The files the page hands to the browser to download, as their bytes.
async function CatchDownloads(page) {
  await page.evaluate(() => {
    window.downloads = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.downloads.push(blob); return make(blob); };
  });
}
async function Downloaded(page, count) {
  await page.waitForFunction((count) => window.downloads.length >= count, {}, count);
  return Buffer.from(await page.evaluate(async (k) =>
    Array.from(new Uint8Array(await window.downloads[k].arrayBuffer())), count - 1));
}

test('export: the SVG is the renderer\'s, the PNG the canvas\'s pixels; none before Start', { skip }, async () => {
  const page = await NewPage();
  await Open(page, 'massnet');
  await CatchDownloads(page);
  await page.click('#export-svg');
  assert.equal(await page.$eval('#construction-note', (p) => p.textContent), 'Press Start first: there is no picture to export yet.');
  assert.equal(await page.evaluate(() => window.downloads.length), 0);
  await page.click('#start');
  await page.click('#overlay-ghost');  // under the picture, with the weights as labels
  await page.click('#safe-palette');
  await page.click('#export-svg');
  const svg = (await Downloaded(page, 1)).toString('utf8');
  assert.equal(svg, SurfshotFile('massnet', { overlays: ['ghost'], safe: true }, 'svg'));
  await page.click('#export-png');
  const file = join(scratch, 'exported.png');
  writeFileSync(file, await Downloaded(page, 2));
  assert.deepEqual(ReadPng(file).rgba, await Canvas(page));
  assert.deepEqual(page.errors, []);
  await page.close();
});
