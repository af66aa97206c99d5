// node browser/benchmark.mjs: the web page's figures against their floors,
// measured in this run: a redraw in WebAssembly (node) against the desktop
// program's redraw on the same spin change (build/bench/surface_bench's
// SpinChange), per program, and for reference against the page's own core
// built natively (build/browser/web_draw_times); the shaded picture against
// the desktop's (build/bench/shading_bench); the page ready to draw after
// load in headless chromium, and a frame while dragging against the page's
// own picture; the site's size compressed.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { Field, LoadCore, kRoot, kSiteDir } from './tests/pictures.mjs';

const kMaxSlowdown = 3;       // a picture in the page against native
const kMaxReadyMs = 1000;     // load to ready to draw
const kMaxSiteBytes = 400 * 1024;  // compressed
const kMaxDragRatio = 2;      // a frame while dragging against the page's own picture
const kSeconds = 0.5;         // per program and side
let missed = false;

function Report(what, value, floor, unit, ok) {
  if (!ok) missed = true;
  console.log(`${what.padEnd(34)} ${value.toFixed(2).padStart(9)} ${unit.padEnd(3)} (floor ${floor})${ok ? '' : '  MISSED'}`);
}

// 1. Redraws: the native figures, then the same loop in WebAssembly (with
// the shading's mode, if one is given).
function WasmDrawMs(core, name, shade = 'none') {
  core.open(name);
  core.shade(shade);
  core.start();
  const batches = [];
  const begin = performance.now();
  let direction = 1;
  while (batches.length < 5 || performance.now() - begin < kSeconds * 1000) {
    const start = performance.now();
    for (let k = 0; k < 4; ++k, direction = -direction) core.step(Field.alfa, direction);
    batches.push((performance.now() - start) / 4);
  }
  batches.sort((a, b) => a - b);
  return batches[Math.floor(batches.length / 2)];
}
// The desktop's redraw on a spin change (or another of a bench's figures),
// wall time in milliseconds by program. A bench whose own targets are missed
// still gives its figures.
function DesktopDrawMs(bench = 'surface_bench', filter = '^SpinChange/') {
  const dir = mkdtempSync(join(tmpdir(), 'surfaces-bench-'));
  const out = join(dir, 'spin.json');
  const run = spawnSync(join(kRoot, 'build/bench', bench),
    [`--benchmark_filter=${filter}`, '--benchmark_min_time=0.3', `--benchmark_out=${out}`, '--benchmark_out_format=json'],
    { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  if (run.error || run.signal || !existsSync(out)) throw new Error(`build/bench/${bench} failed: ${run.stderr || run.error}`);
  const times = new Map();
  for (const b of JSON.parse(readFileSync(out, 'utf8')).benchmarks)
    times.set(b.name.split('/')[1], b.real_time * { ns: 1e-6, us: 1e-3, ms: 1 }[b.time_unit]);
  rmSync(dir, { recursive: true, force: true });
  return times;
}
const core = await LoadCore();
const desktop = DesktopDrawMs();
const native = spawnSync(join(kRoot, 'build/browser/web_draw_times'), [String(kSeconds)], { encoding: 'utf8' });
if (native.status !== 0) {
  console.error(`build/browser/web_draw_times failed: ${native.stderr || native.error}`);
  process.exit(1);
}
console.log('-- a redraw on an angle arrow after Start: WebAssembly in node against the desktop program');
console.log('   (and, for reference, the page\'s core built natively, same pen, no window)');
for (const line of native.stdout.trim().split('\n')) {
  const [name, coreText] = line.split(' ');
  const wasmMs = WasmDrawMs(core, name), desktopMs = desktop.get(name), coreMs = Number(coreText);
  const ratio = wasmMs / desktopMs;
  Report(`${name}: ${wasmMs.toFixed(2)} ms, desktop ${desktopMs.toFixed(2)} ms`, ratio, `${kMaxSlowdown}x`, 'x', ratio <= kMaxSlowdown);
  console.log(`   ${name}: native core ${coreMs.toFixed(3)} ms, WebAssembly ${(wasmMs / coreMs).toFixed(1)}x that`);
}

// The shaded picture (lit): the page's redraw on an angle arrow against the
// desktop's shaded picture alone (build/bench/shading_bench's Shade/P/jets),
// so the page's figure carries its lines too.
console.log('-- the shaded picture (lit): WebAssembly in node against the desktop program');
const desktopShaded = DesktopDrawMs('shading_bench', '^Shade/.*/jets$');
for (const [name, desktopMs] of desktopShaded) {
  const wasmMs = WasmDrawMs(core, name, 'lit');
  const ratio = wasmMs / desktopMs;
  Report(`${name} lit: ${wasmMs.toFixed(1)} ms, desktop ${desktopMs.toFixed(1)} ms`, ratio, `${kMaxSlowdown}x`, 'x', ratio <= kMaxSlowdown);
}
core.open('fournet');
core.shade('none');

// A drag's frames and the page's own picture, in the page: each timed from
// the event's arrival to the end of its handling (the picture drawn by the
// core and put on the canvas). A drag of two pixels a move turns by a degree,
// so every move draws.
async function DragFrames(browser, name) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1300 });
  await page.goto(pathToFileURL(join(kSiteDir, 'index.html')).href + `?program=${name}`);
  await page.waitForSelector('body[data-ready]');
  const median = (list) => list.sort((a, b) => a - b)[Math.floor(list.length / 2)];
  // The page's own picture: an angle's arrow key after Start, up and down in
  // turn, as the redraw figure above takes it.
  const pictureMs = median(await page.evaluate((field) => {
    document.getElementById('start').click();
    const angle = document.getElementById(`field-${field}`);
    const times = [];
    for (let k = 0; k < 21; ++k) {
      const begin = performance.now();
      angle.dispatchEvent(new KeyboardEvent('keydown', { key: k % 2 ? 'ArrowDown' : 'ArrowUp', bubbles: true }));
      times.push(performance.now() - begin);
    }
    return times;
  }, Field.alfa));
  await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    window.dragFrames = [];
    let begin = 0;
    canvas.addEventListener('pointermove', () => { begin = performance.now(); }, { capture: true });
    canvas.addEventListener('surfaces:hand', (event) => {
      if (event.detail.outcome === 1 && begin) window.dragFrames.push(performance.now() - begin);
      begin = 0;
    });
  });
  const box = await page.$eval('canvas', (c) => { const r = c.getBoundingClientRect(); return { x: r.x, y: r.y }; });
  const x0 = Math.round(box.x + 250), y0 = Math.round(box.y + 250);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  for (let k = 1; k <= 60; ++k) await page.mouse.move(x0 + 2 * (k <= 30 ? k : 60 - k) + 10, y0);
  await page.mouse.up();
  const frameMs = median(await page.evaluate(() => window.dragFrames));
  await page.close();
  return { frameMs, pictureMs };
}

// 2. Ready to draw after load, opened as a file (the median of five loads).
try {
  const puppeteerPath = join(kRoot, 'browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');
  const { default: puppeteer } = await import(puppeteerPath);
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
  const times = [];
  for (let k = 0; k < 5; ++k) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(join(kSiteDir, 'index.html')).href + '?program=anynet');
    await page.waitForSelector('body[data-ready]');
    times.push(await page.evaluate(() => window.surfacesReadyMs));
    await page.close();
  }
  times.sort((a, b) => a - b);
  console.log('-- the page in headless chromium');
  Report('ready to draw after load', times[2], `${kMaxReadyMs} ms`, 'ms', times[2] <= kMaxReadyMs);
  console.log('-- a frame while dragging (pointer event to picture painted) against an angle arrow\'s, medians');
  for (const name of ['fournet', 'anynet', 'massnet', 'edgeweave']) {
    const { frameMs, pictureMs } = await DragFrames(browser, name);
    Report(`${name}: ${frameMs.toFixed(2)} ms, arrow ${pictureMs.toFixed(2)} ms`, frameMs / pictureMs,
      `${kMaxDragRatio}x`, 'x', frameMs / pictureMs <= kMaxDragRatio);
  }
  await browser.close();
} catch (error) {
  console.log(`-- the page in headless chromium: not measured (${error.message})`);
  missed = true;
}

// 3. The site's size, each file compressed as a web server sends it.
let bytes = 0;
for (const file of readdirSync(kSiteDir)) bytes += gzipSync(readFileSync(join(kSiteDir, file)), { level: 9 }).length;
console.log('-- the site, build/web/');
Report('compressed (gzip -9)', bytes / 1024, `${kMaxSiteBytes / 1024} KB`, 'KB', bytes <= kMaxSiteBytes);

console.log(missed ? 'some web targets missed (marked MISSED above)' : 'all web targets met');
process.exit(missed ? 1 : 0);
