// The construction in the page, in headless Debian chromium: the probe, a
// click on the surface, the seam inspector, the overlays and the palette,
// the help and the export, each against what the renderer
// (build/tools/surfshot) prints, draws and writes for the same settings, and
// the help against its Markdown source.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { ReadPng } from './png.mjs';
import { PenArea, kPenPixelBudget, kProgramNames, kRoot, kSiteDir } from './pictures.mjs';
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

// The page's core in node, to tell the pen lines' pixels from the raster's.
async function LoadCore() {
  const m = await createRequire(import.meta.url)(join(kSiteDir, 'surfaces.js'))();
  return {
    open: m.cwrap('web_open', 'number', ['string']),
    start: m.cwrap('web_start', null, []),
    penLines: m.cwrap('web_set_pen_lines', null, ['number']),
    setOverlay: m.cwrap('web_set_overlay', 'number', ['string', 'number']),
    setPalette: m.cwrap('web_set_palette', null, ['number']),
    setJoinBroken: m.cwrap('web_set_join_broken', 'number', ['number']),
    showProbe: m.cwrap('web_show_probe', null, ['number', 'number', 'number']),
    Pixels() {
      const at = m.cwrap('web_pixels', 'number', [])();
      return m.HEAPU8.slice(at, at + 500 * 505 * 4);
    },
  };
}

// { overlays: [names], safe, broken, probe: [patch, u, v] } as the core
// draws it after Start, with or without its pen lines.
function CorePicture(program, settings, penLines) {
  core.open(program);
  core.penLines(penLines ? 1 : 0);
  for (const overlay of settings.overlays || []) assert.equal(core.setOverlay(overlay, 1), 1, overlay);
  if (settings.safe) core.setPalette(1);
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
  const json = await page.$eval('#probe', (section) => section.dataset.json);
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
    // What the page shows, read back: the point and its derivatives to six
    // digits, a row per term and their sum, which is the point.
    AssertNearly(ShownVector(shown.point, 'S'), expected.point, 'S');
    AssertNearly(ShownVector(shown.point, 'S_u'), expected.du, 'S_u');
    AssertNearly(ShownVector(shown.point, 'S_v'), expected.dv, 'S_v');
    for (const [name, key] of [['S_uu', 'duu'], ['S_uv', 'duv'], ['S_vv', 'dvv']])
      AssertNearly(ShownVector(shown.point, name), expected[key], name);
    if (expected.normal) AssertNearly(ShownVector(shown.point, 'normal'), expected.normal, 'normal');
    const rows = await page.$$eval('#probe .terms tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    assert.equal(rows.length, expected.terms.length + 1);
    expected.terms.forEach((term, k) => assert.equal(rows[k][0], term.label));
    const sum = await page.$eval('#probe .terms tr.sum td:last-child', (td) => td.title.split(', ').map(Number));
    const independent = [0, 1, 2].map((axis) => expected.terms.reduce((s, t) => s + t.coefficient * t.vector[axis], 0));
    AssertNearly(sum, independent, 'sum');
    AssertNearly(sum, expected.point, 'sum = S');
    // The mark and the arrows in the picture.
    if (weights.length === 0) await ExpectPicture(page, program, { probe: [patch, u, v] });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// Okabe and Ito's colours, the basis plot's curves and their names in turn.
const kCurveColors = [[0, 114, 178], [213, 94, 0], [0, 158, 115], [204, 121, 167], [230, 159, 0], [86, 180, 233]];

for (const [program, curves] of [['anynet', 6], ['cornerweave', 4], ['edgeweave', 2]]) {
  test(`${program}: the basis plot names its ${curves} curves under the 0 of its axis, as the desktop lays them out`, { skip }, async () => {
    const page = await NewPage();
    await Open(page, program);
    await page.click('#start');
    await page.click('#open-probe');
    const { width, height, data } = await page.$eval('canvas.basis', (canvas) => ({
      width: canvas.width, height: canvas.height,
      data: Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data) }));
    const pixel = (x, y) => data.slice(4 * (y * width + x), 4 * (y * width + x) + 3);
    // The 0 under the left plot's axis: dark grey, left of the plot's frame.
    let zeroBottom = -1;
    for (let y = height / 2; y < height; ++y)
      for (let x = 18; x < 28; ++x) {
        const [r, g, b] = pixel(x, y);
        if (r === g && g === b && r < 100) zeroBottom = y;
      }
    assert.ok(zeroBottom > 0, 'the axis\'s 0');
    // Each curve's name, in its colour, lies below it and on the canvas.
    for (let k = 0; k < curves; ++k) {
      let below = 0;
      for (let y = zeroBottom + 1; y < height; ++y)
        for (let x = 0; x < width / 2; ++x) if (pixel(x, y).every((c, i) => c === kCurveColors[k][i])) ++below;
      assert.ok(below > 0, `name ${k} below the axis's 0 (row ${zeroBottom})`);
    }
    await page.close();
  });
}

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
      const cells = await page.$$eval('#seam tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => Number(td.textContent))));
      assert.equal(cells.length, 11);
      expected.samples.forEach((s, k) => AssertNearly(cells[k], [s.t, s.gap, s.d1_jump, s.d2_jump], `sample ${k}`));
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
