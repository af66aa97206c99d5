// node browser/benchmark.mjs: the web page's figures against their floors,
// measured in this run: a redraw in WebAssembly (node) against the desktop
// program's redraw on the same spin change (build/bench/surface_bench's
// SpinChange), per program, and for reference against the page's own core
// built natively (build/browser/web_draw_times); the shaded picture against
// the desktop's (build/bench/shading_bench); the page ready to draw after
// load in headless chromium, and every redraw in the page against the page's
// own picture; the site's size compressed.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { Field, LoadCore, kProgramNames, kRoot, kSiteDir } from './tests/pictures.mjs';

const kMaxSlowdown = 3;       // a picture in the page against native
const kMaxReadyMs = 1000;     // load to ready to draw
const kMaxSiteBytes = 400 * 1024;  // compressed
const kMaxRedrawRatio = 2;    // a redraw in the page against the page's own picture
const kBigNet = 26;           // anynet's net, points a side, for the large case
const kSeconds = 0.5;         // per program and side
let missed = false;

function Report(what, value, floor, unit, ok) {
  if (!ok) missed = true;
  console.log(`${what.padEnd(52)} ${value.toFixed(2).padStart(9)} ${unit.padEnd(3)} (floor ${floor})${ok ? '' : '  MISSED'}`);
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

// The page's redraws against the page's own picture of the same program,
// each timed from the event's arrival to the end of its handling (the
// picture drawn by the core and put on the canvas, the probe's texts and
// plot written): the page's own picture is an angle's arrow key after Start
// on the panel, up and down in turn; the redraws are a step of the probe's
// slider, a step of a data point's drag, a cell of the data editor typed,
// and a turn by an arrow key on the picture. Medians of 21 (the drag's of
// its moves). `net`: anynet's net resized to net x net first.
const kTimes = 21;
async function RedrawFrames(browser, name, net) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1300 });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('surfaces:open', (event) => { window.benchCore = event.detail.core; });
  });
  await page.goto(pathToFileURL(join(kSiteDir, 'index.html')).href + `?program=${name}`);
  await page.waitForSelector('body[data-ready]');
  const timed = await page.evaluate((field, net, times) => {
    const median = (list) => list.sort((a, b) => a - b)[Math.floor(list.length / 2)];
    // Four events a sample: the browser's clock counts tenths of a millisecond.
    const time = (act) => {
      const list = [];
      for (let k = 0; k < times; ++k) {
        const begin = performance.now();
        for (let j = 0; j < 4; ++j) act(2 * k + j);
        list.push((performance.now() - begin) / 4);
      }
      return median(list);
    };
    if (net) {
      const [rows, columns] = document.querySelectorAll('.data-editor .sizes input');
      rows.value = columns.value = String(net);
      rows.dispatchEvent(new Event('change'));
    }
    document.getElementById('start').click();
    // A data point's pixel: the first the core takes at a press; where the
    // program draws none, with its net points shown (as the desktop's
    // figure takes them), and where they lie off the picture, after Fit;
    // everything timed so.
    const canvas = document.querySelector('canvas');
    const m = window.benchCore.module;
    const press = m.cwrap('web_press', 'number', ['number', 'number']);
    const release = m.cwrap('web_release', 'number', []);
    const unmark = m.cwrap('web_pick_cell', null, ['number', 'number', 'number']);
    const PointAt = () => {
      for (let y = 2; y < canvas.height; y += 2)
        for (let x = 2; x < canvas.width; x += 2) {
          const taken = press(x, y) === 4;
          release();
          if (taken) return [x, y];
        }
      return null;
    };
    let point = PointAt();
    if (!point && document.getElementById('overlay-net-points')) {
      document.getElementById('overlay-net-points').click();
      point = PointAt();
    }
    if (!point) {  // the points off the picture at Start's view (cornerweave's, weavejoin's)
      document.getElementById('fit').click();
      point = PointAt();
    }
    unmark(-1, 0, 0);
    const angle = document.getElementById(`field-${field}`);
    const key = (target, k, up, down) =>
      target.dispatchEvent(new KeyboardEvent('keydown', { key: k % 2 ? down : up, bubbles: true }));
    const picture = time((k) => key(angle, k, 'ArrowUp', 'ArrowDown'));
    const turn = time((k) => key(canvas, k, 'ArrowLeft', 'ArrowRight'));
    const cell = document.querySelector('.data-editor input[aria-label$=" row 0 0 z"]');
    const z = Number(cell.value);
    const edit = time((k) => {
      cell.value = String(z + (k % 2 ? 0 : 1));
      cell.dispatchEvent(new Event('input', { bubbles: true }));
    });
    document.getElementById('open-probe').click();
    const slider = document.querySelector('#probe input[aria-label="u"]');
    const probe = time((k) => {
      slider.value = String(500 + (k % 2));
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    });
    document.querySelector('#probe .close').click();
    const box = canvas.getBoundingClientRect();
    const client = point && [box.left + point[0] * box.width / canvas.width, box.top + point[1] * box.height / canvas.height];
    return { picture, turn, edit, probe, client };
  }, Field.alfa, net, kTimes);
  let drag = NaN;
  if (timed.client) {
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
    const [x0, y0] = timed.client.map(Math.round);
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move(x0 + 12, y0);  // past the drag distance
    for (let k = 1; k <= 2 * kTimes; ++k) await page.mouse.move(x0 + 12 + (k % 2), y0);
    await page.mouse.up();
    const frames = await page.evaluate(() => window.dragFrames);
    frames.sort((a, b) => a - b);
    drag = frames.length ? frames[Math.floor(frames.length / 2)] : NaN;
  }
  await page.close();
  return { ...timed, drag };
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
  console.log(`-- the page's redraws against its own picture of the same program (an angle's arrow), medians`);
  const cases = kProgramNames.map((name) => [name, name, 0]);
  cases.splice(cases.findIndex(([name]) => name === 'anynet') + 1, 0, [`anynet ${kBigNet}x${kBigNet}`, 'anynet', kBigNet]);
  for (const [label, name, net] of cases) {
    const frames = await RedrawFrames(browser, name, net);
    console.log(`   ${label}: the picture ${frames.picture.toFixed(2)} ms`);
    for (const [what, ms] of [['probe slider step', frames.probe], ['point drag step', frames.drag],
      ['cell edit', frames.edit], ['turn by arrow key', frames.turn]]) {
      if (Number.isNaN(ms)) {
        console.log(`${label}: ${what}: not measured (a press took no data point)  MISSED`);
        missed = true;
        continue;
      }
      const ratio = ms / frames.picture;
      Report(`${label}: ${what} ${ms.toFixed(2)} ms`, ratio, `${kMaxRedrawRatio}x`, 'x', ratio <= kMaxRedrawRatio);
    }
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
