// The tests' shared means: the core compiled to WebAssembly, driven as the
// page drives it, and the reference pictures' comparison with its pen budget
// (as tests/GoldenPictureTest.cpp counts it).
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const kRoot = join(dirname(fileURLToPath(import.meta.url)), '../..');
export const kSiteDir = join(kRoot, 'build/web');
export const kGoldenDir = join(kRoot, 'tests/golden');
export const kPenPixelBudget = 150;
export const kDivisionByZeroText = 'Floating point division by zero';
// The program table's rows: each program's name, kind, menu name and
// keywords, panel, and reference cases.
export const kProgramTable = JSON.parse(readFileSync(join(kRoot, 'ProgramTable/programs.json'), 'utf8')).programs;
export const kProgramNames = kProgramTable.map(({ name }) => name);

// The core's field numbers (browser/WebPanel.h).
export const Field = { x1: 0, x2: 1, y1: 2, y2: 3, alfa: 4, beta: 5 };
export const WeightField = (row, column) => 6 + 4 * row + column;

export async function LoadCore() {
  const createSurfaces = createRequire(import.meta.url)(join(kSiteDir, 'surfaces.js'));
  const m = await createSurfaces();
  return {
    module: m,
    open: m.cwrap('web_open', 'number', ['string']),
    text: m.cwrap('web_text', 'string', ['number']),
    type: m.cwrap('web_type', null, ['number', 'string']),
    start: m.cwrap('web_start', null, []),
    step: m.cwrap('web_step', null, ['number', 'number']),
    leave: m.cwrap('web_leave', null, ['number']),
    drew: m.cwrap('web_drew', 'number', []),
    fault: m.cwrap('web_fault', 'string', []),
    faultAdvice: m.cwrap('web_fault_advice', 'string', []),
    penLines: m.cwrap('web_set_pen_lines', null, ['number']),
    setOverlay: m.cwrap('web_set_overlay', 'number', ['string', 'number']),
    setPalette: m.cwrap('web_set_palette', null, ['number']),
    setJoinBroken: m.cwrap('web_set_join_broken', 'number', ['number']),
    showProbe: m.cwrap('web_show_probe', null, ['number', 'number', 'number']),
    shadingDo: m.cwrap('web_shading_do', null, ['string', 'number']),
    steps: () => JSON.parse(m.cwrap('web_steps', 'string', [])()),
    stepsDo: (what, value = 0) => JSON.parse(m.cwrap('web_steps_do', 'string', ['string', 'number'])(what, value)),
    shade: (mode) => m.cwrap('web_shading_do', null, ['string', 'number'])(mode, 0),
    labels: () => JSON.parse(m.cwrap('web_labels', 'string', [])()),
    Pixels() {
      const at = m.cwrap('web_pixels', 'number', [])();
      return m.HEAPU8.slice(at, at + 500 * 505 * 4);
    },
  };
}

// Types the settings into a fresh panel of the program and presses Start:
// { alfa, beta, x1, x2, y1 } texts, weights [[row, column, text]], the
// shading's mode, the overlays by name and the probe's [patch, u, v];
// the construction at the probe ({ u, v, patch: 1 or 2, order: 'uv' or 'vu',
// level }), shown as the page's steps show it.
export function DrawStarted(core, program, settings = {}, penLines = true) {
  if (!core.open(program)) throw new Error(`no program ${program}`);
  core.penLines(penLines ? 1 : 0);
  for (const name of ['x1', 'x2', 'y1', 'alfa', 'beta'])
    if (settings[name] !== undefined) core.type(Field[name], settings[name]);
  for (const [row, column, text] of settings.weights || []) core.type(WeightField(row, column), text);
  core.shade(settings.shade ?? 'none');
  for (const overlay of settings.overlays || []) core.setOverlay(overlay, 1);
  if (settings.probe) core.showProbe(...settings.probe);
  if (settings.construct) {
    const { u, v, patch = 1, order = 'uv', level } = settings.construct;
    core.showProbe(patch - 1, u, v);
    core.stepsDo('on', 1);
    core.stepsDo('order', order === 'vu' ? 1 : 0);
    if (level !== undefined) {
      core.stepsDo('first');
      for (let k = 0; k < level; ++k) core.stepsDo('step');
    }
  }
  core.start();
  return { rgba: core.Pixels(), fault: core.fault() };
}

// Pixels where the pen drew (the full picture differs from its raster lines
// alone), with their neighbours.
export function PenArea(full, rasterOnly, width = 500, height = 505) {
  const area = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const k = (y * width + x) * 4;
      if (full[k] === rasterOnly[k] && full[k + 1] === rasterOnly[k + 1] && full[k + 2] === rasterOnly[k + 2]) continue;
      for (let ny = Math.max(0, y - 1); ny <= Math.min(height - 1, y + 1); ++ny)
        for (let nx = Math.max(0, x - 1); nx <= Math.min(width - 1, x + 1); ++nx) area[ny * width + nx] = 1;
    }
  return area;
}

// Where the picture's labels are painted over it (a line of text each, its
// baseline at y), with a margin: antialiased text is the faces' own, not
// the core's pixels.
export function LabelArea(labels, width = 500, height = 505) {
  const area = new Uint8Array(width * height);
  const kCharWidth = 9, kAscent = 13, kDescent = 5;
  for (const { x, y, text } of labels)
    for (let ny = Math.max(0, y - kAscent); ny <= Math.min(height - 1, y + kDescent); ++ny)
      for (let nx = Math.max(0, x - 2); nx <= Math.min(width - 1, x + kCharWidth * [...text].length + 2); ++nx)
        area[ny * width + nx] = 1;
  return area;
}

// Differing pixels of two RGBA pictures, split by the pen's area.
export function Mismatches(actual, expected, penArea) {
  let raster = 0, pen = 0;
  for (let p = 0; p < actual.length / 4; ++p) {
    const k = 4 * p;
    if (actual[k] === expected[k] && actual[k + 1] === expected[k + 1] && actual[k + 2] === expected[k + 2]) continue;
    if (penArea && penArea[p]) ++pen;
    else ++raster;
  }
  return { raster, pen };
}

// The scene the page's Save scene writes, read from the blob it makes (the
// page's policy lets it fetch nothing but its own site).
export function SavedScene(page) {
  return page.evaluate(() => new Promise((done) => {
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      URL.createObjectURL = make;
      blob.text().then(done);
      return make(blob);
    };
    HTMLAnchorElement.prototype.click = function () {};
    document.getElementById('save-scene').click();
  }));
}

// The program's built-in scene as the renderer saves it, changed, at path.
export function ChangedScene(path, program, change) {
  const run = spawnSync(join(kRoot, 'build/tools/surfshot'), [program, '--save-scene', path], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(run.stderr);
  const scene = JSON.parse(readFileSync(path, 'utf8'));
  change(scene);
  writeFileSync(path, JSON.stringify(scene));
  return path;
}
