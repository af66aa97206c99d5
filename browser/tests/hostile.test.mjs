// The page against hostile and careless input, in headless Debian chromium:
// inputs of any size (a file, a drop, a fetched link, a typed text) never
// stop the core, a link leads nowhere foreign, an absurd program is named as
// such, the page keeps to its Content-Security-Policy, asks before unsaved
// edits are left, and its heap settles over a soak. And the server's answers.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { closeSync, existsSync, ftruncateSync, mkdtempSync, openSync, rmSync } from 'node:fs';
import { createServer, request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { LoadCore, kRoot, kSiteDir } from './pictures.mjs';
import { Address, SiteHandler } from '../serve.mjs';

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kPuppeteer = join(kRoot, 'browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');
const missing = [kChromium, kPuppeteer, join(kSiteDir, 'index.html')].filter((path) => !existsSync(path));
const skip = missing.length ? `not installed: ${missing.join(', ')}` : false;

const kMiB = 1 << 20;
const kTooLarge = `cannot be read: larger than ${kMiB} bytes`;  // the desktop's words for a scene file
const kDesktopEditLength = 32767;  // what a desktop line edit holds
const kTyped = '1'.repeat(1_400_000);

let browser, site, foreign, scratch;
let builtIn;  // fournet's own scene, as the core writes it
let ownScene;  // and turned to 33 degrees

// The site, and beside it what a hostile link may point at: big files, a
// redirect, a scene of an absurd program. The foreign server is another
// origin that would hand its scene to anyone.
function Hostile(handler) {
  return (req, res) => {
    const url = new URL(req.url, 'http://x');
    const big = Buffer.alloc(6 * kMiB, ' ');
    if (url.pathname === '/big-told.json') res.writeHead(200, { 'Content-Length': big.length }).end(big);
    else if (url.pathname === '/big-untold.json') {
      res.writeHead(200, { 'Content-Type': 'application/json' });  // chunked: no length said
      for (let at = 0; at < big.length; at += 65536) res.write(big.subarray(at, at + 65536));
      res.end();
    } else if (url.pathname === '/redirect') res.writeHead(302, { Location: url.searchParams.get('to') }).end();
    else if (url.pathname === '/absurd.json') res.end(JSON.stringify({ program: 'p'.repeat(900_000) }));
    else if (url.pathname === '/own.json') res.end(ownScene);
    else handler(req, res);
  };
}

function Listen(handler) {
  return new Promise((done) => {
    const server = createServer({ maxHeaderSize: 4 * kMiB }, handler);  // room for a 2 MB link
    server.listen(0, '127.0.0.1', () => done(server));
  });
}

before(async () => {
  if (skip) return;
  const { default: puppeteer } = await import(kPuppeteer);
  browser = await puppeteer.launch({ executablePath: kChromium, headless: true,
    args: ['--no-sandbox', '--js-flags=--expose-gc'] });
  site = await Listen(Hostile(SiteHandler(kSiteDir)));
  foreign = await Listen((req, res) => res.writeHead(200, { 'Access-Control-Allow-Origin': '*' }).end(ownScene));
  const core = await LoadCore();
  core.open('fournet');
  builtIn = JSON.parse(core.module.cwrap('web_scene_text', 'string', ['string'])('fournet.json'));
  ownScene = JSON.stringify({ ...builtIn, view: { ...builtIn.view, alfa: 33 } });
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-hostile-'));
});
after(async () => {
  await browser?.close();
  site?.close();
  foreign?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// A page of the site, watched: its errors, its policy's violations, its
// loads, the blobs it saves; the core it opened as window.testCore.
async function Watched(address) {
  const page = await browser.newPage();
  const watch = { errors: [], loads: 0 };
  page.on('pageerror', (error) => watch.errors.push(error.message));
  page.on('framenavigated', (frame) => { if (frame === page.mainFrame()) ++watch.loads; });
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
    document.addEventListener('surfaces:open', (e) => { window.testCore = e.detail.core; });
    window.saved = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.saved.push(blob); return make(blob); };
  });
  await page.goto(address);
  await page.waitForSelector('body[data-ready]');
  return { page, watch };
}

const Text = (page, selector) => page.$eval(selector, (node) => (node.hidden ? '' : node.textContent));
const Saved = (page) => page.evaluate(async () => Promise.all(window.saved.map(async (b) => ({ type: b.type, text: await b.text() }))));

// Start draws a picture, and the core is alive.
async function ExpectDraws(page) {
  await page.click('#start');
  const inked = await page.$eval('canvas', (canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let count = 0;
    for (let k = 0; k < data.length; k += 4) if (data[k] + data[k + 1] + data[k + 2] < 600) ++count;
    return count;
  });
  assert.ok(inked > 2000, `only ${inked} pixels drawn`);
  assert.equal(await page.$('#core-stopped'), null, 'the core stopped');
}

async function Drop(page, size) {
  await page.evaluate((size) => {
    const files = new DataTransfer();
    files.items.add(new File([new Uint8Array(size)], 'photo.jpg'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
  }, size);
}

function Sparse(size) {
  const path = join(scratch, `scene-${size}.json`);
  const fd = openSync(path, 'w');
  ftruncateSync(fd, size);
  closeSync(fd);
  return path;
}

async function TypeAll(page, selector, text) {
  await page.$eval(selector, (input, text) => {
    input.value = text;
    input.dispatchEvent(new Event('input'));
  }, text);
}

// Each hostile input: the page's address (after the site's), what is done,
// the message it must show (a selector and a pattern) and whether the page
// draws afterwards.
const kHostile = [
  { name: 'a 6 MB file opened', act: (page) => page.$('#scene-file').then((i) => i.uploadFile(Sparse(6e6))),
    message: ['#scene-message', `scene-6000000.json: ${kTooLarge}`] },
  { name: 'a 100 MB file opened', act: (page) => page.$('#scene-file').then((i) => i.uploadFile(Sparse(100e6))),
    message: ['#scene-message', `scene-100000000.json: ${kTooLarge}`] },
  { name: 'a 6 MB photo dropped', act: (page) => Drop(page, 6e6), message: ['#scene-message', `photo.jpg: ${kTooLarge}`] },
  { name: 'a link to 6 MB with its length', query: '?scene=/big-told.json',
    message: ['#scene-message', `/big-told.json: ${kTooLarge}`] },
  { name: 'a link to 6 MB of unknown length', query: '?scene=/big-untold.json',
    message: ['#scene-message', `/big-untold.json: ${kTooLarge}`] },
  { name: '1.4 million characters typed into x1', act: async (page) => {
    await TypeAll(page, '#field-0', kTyped);
    assert.equal((await page.$eval('#field-0', (i) => i.value)).length, kDesktopEditLength);
    await TypeAll(page, '#field-0', '-300');
  } },
  { name: '1.4 million characters typed into a cell', act: async (page) => {
    const cell = '.data-editor td input';
    await TypeAll(page, cell, kTyped);
    assert.equal(await page.$eval(cell, (i) => i.getAttribute('aria-invalid')), 'true');
    await TypeAll(page, cell, '-150');
  } },
  { name: 'a 2 MB address of a scene', query: `?scene=${'a'.repeat(2e6 - 200)}`, message: ['#scene-message', /^a{40}…a{40}: cannot be read: 4\d\d /] },
  { name: 'a redirect to another site', query: () => `?scene=/redirect?to=${encodeURIComponent(`${Address(foreign)}x.json`)}`,
    message: ['#scene-message', /^\/redirect\?to=.*: (refused|cannot be read)/], opens: false },
  { name: 'a redirect within the site', query: `?scene=/redirect?to=${encodeURIComponent('/own.json')}`, opens: true,
    check: async (page) => assert.equal(await page.$eval('#field-4', (i) => i.value), '33') },
  { name: 'a scene of a 900 KB program name', query: '?scene=/absurd.json',
    message: ['#scene-message', /^\/absurd\.json: program: a scene of p+/], opens: false,
    long: 'the scene reader names the program it read whole' },
  { name: 'a program named __proto__', query: '?program=__proto__', draws: false,
    message: ['#program-unknown', 'unknown program: __proto__; choose one from the list'] },
  { name: 'a program of 1.5 MB', query: `?program=${'q'.repeat(1.5e6)}`, draws: false,
    message: ['#program-unknown', /^unknown program: q{40}…q{40}; choose one from the list$/] },
];

for (const hostile of kHostile) {
  test(`hostile input: ${hostile.name}`, { skip }, async () => {
    const query = typeof hostile.query === 'function' ? hostile.query() : hostile.query || '';
    const { page, watch } = await Watched(`${Address(site)}index.html${query}`);
    if (query.includes('scene=')) await page.waitForSelector('body[data-scene]');
    await hostile.act?.(page);
    if (hostile.message) {
      const [selector, expected] = hostile.message;
      await page.waitForFunction((s) => document.querySelector(s) && !document.querySelector(s).hidden, {}, selector);
      const text = await Text(page, selector);
      if (typeof expected === 'string') assert.equal(text, expected);
      else assert.match(text, expected);
      if (hostile.long === undefined) assert.ok(text.length < 300, `a message of ${text.length} characters`);
    }
    if (hostile.opens !== undefined)
      assert.equal(await page.$eval('body', (b) => b.dataset.scene), hostile.opens ? 'opened' : 'refused');
    await hostile.check?.(page);
    if (hostile.draws === false) assert.equal(await page.$('canvas'), null, 'a program opened in its place');
    else await ExpectDraws(page);
    assert.equal(watch.loads, 1, 'the page was loaded again');
    assert.deepEqual(watch.errors, []);
    await page.close();
  });
}

test('a core that traps says so and keeps the scene for saving', { skip }, async () => {
  const { page, watch } = await Watched(`${Address(site)}index.html?program=fournet`);
  await TypeAll(page, '.data-editor td input', '-111');  // the student's edit
  await new Promise((done) => setTimeout(done, 300));
  // Bytes far beyond the core's memory: the core traps.
  await page.evaluate(() => testCore.module.cwrap('web_open_scene', 'string', ['string', 'number', 'number'])('x', 2 ** 31 - 64, 60));
  assert.match(await Text(page, '#core-stopped'), /The page has stopped working.*RuntimeError/);
  await TypeAll(page, '#field-0', '-200');  // the page goes on showing what is typed
  assert.equal(await page.$eval('#field-0', (i) => i.value), '-200');
  await page.click('#save-kept-scene');
  const [scene] = await Saved(page);
  assert.equal(scene.type, 'application/json');
  const edited = structuredClone(builtIn);
  edited.net[0][0][0] = -111;
  assert.deepEqual(JSON.parse(scene.text), edited);
  assert.deepEqual(watch.errors, []);
  await page.close();
});

// The probe's answer when a number is not finite: as the core writes it, or
// as null with the fault beside it and the core's text of it.
const kNotFinite = [
  ['written by the core', null, /^u = 0\.3, v = 0\.5: no point \(.+\)$/],
  ['as null with its fault', { probe: { program: 'fournet', u: 0.3, v: 0.5, point: [null, 1, 2], du: [null, null, null],
    dv: [1, 2, 3], normal: null, terms: [], fault: 'Invalid floating point operation' },
  text: { columns: ['term', 'coefficient', 'vector'], point_exact: null, rows: [],
    point: 'u = 0.3, v = 0.5: no point (Invalid floating point operation)' } },
  /^u = 0\.3, v = 0\.5: no point \(Invalid floating point operation\)$/],
];
for (const [form, answer, expected] of kNotFinite) {
  test(`a probe of numbers that are not finite, ${form}, shows the fault, not the last point`, { skip }, async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument((answer) => {
      if (answer) document.addEventListener('surfaces:open', (e) => {
        const m = e.detail.core.module;
        const text = JSON.stringify(answer), size = m.lengthBytesUTF8(text) + 1, at = m._malloc(size);
        m.stringToUTF8(text, at, size);
        const probe = m._web_probe;  // a finite answer first, then the hostile one
        m._web_probe = (...spot) => (window.hostileProbe ? at : probe(...spot));
      });
    }, answer);
    await page.goto(`${Address(site)}index.html?program=fournet`);
    await page.waitForSelector('body[data-ready]');
    await page.click('#start');
    await page.click('#open-probe');
    assert.match(await Text(page, '#probe-point'), /S = \(/);
    if (answer) await page.evaluate(() => { window.hostileProbe = true; });
    // A net of ±1.7e308 whose derivatives overflow.
    else await page.$$eval('.data-editor tbody tr', (rows) => rows.forEach((row, i) => row.querySelectorAll('input')
      .forEach((cell, k) => {
        const [j, c] = [Math.floor(k / 3), k % 3];
        cell.value = String(1.7e308 * (c === 2 ? 1 : (-1) ** (c === 0 ? i : j)));
        cell.dispatchEvent(new Event('input'));
      })));
    await page.$eval('#probe input[type=range]', (u) => { u.value = '300'; u.dispatchEvent(new Event('input')); });
    assert.match(await Text(page, '#probe-point'), expected);
    assert.equal(await page.$$eval('#probe .terms tbody tr', (rows) => rows.length), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('leaving unsaved edits asks first', { skip }, async () => {
  const { page } = await Watched(`${Address(site)}index.html?program=fournet`);
  const asked = [];
  let answer = false;
  page.on('dialog', (dialog) => { asked.push(dialog.type()); answer ? dialog.accept() : dialog.dismiss(); });
  await page.click('a[href="?program=anynet"]');  // nothing edited: no question
  await page.waitForSelector('body[data-ready="anynet"]');
  assert.deepEqual(asked, []);
  await page.click('#field-0', { clickCount: 3 });
  await page.keyboard.type('-250');
  await page.click('a[href="?program=fournet"]');  // declined: the page stays
  assert.deepEqual(asked, ['confirm']);
  assert.match(page.url(), /program=anynet/);
  await page.click('#save-scene');  // saved: nothing is lost by leaving
  answer = true;
  await page.click('a[href="?program=fournet"]');
  await page.waitForSelector('body[data-ready="fournet"]');
  assert.deepEqual(asked, ['confirm']);
  await page.click('#field-0', { clickCount: 3 });
  await page.keyboard.type('-250');
  await page.close({ runBeforeUnload: true });
  await new Promise((done) => setTimeout(done, 300));
  assert.deepEqual(asked, ['confirm', 'beforeunload']);
});

const kWays = [
  ['served', () => `${Address(site)}index.html`],
  ['as a file', () => pathToFileURL(join(kSiteDir, 'index.html')).href],
];
for (const [way, base] of kWays) {
  test(`the page ${way} under its strict policy: all of it there, and nothing refused`, { skip }, async () => {
    const { page, watch } = await Watched(`${base()}?program=netjoin`);
    assert.equal(await page.$eval('.caption', (c) => getComputedStyle(c).backgroundColor), 'rgb(58, 95, 154)');
    await page.click('#start');
    await page.click('#open-help');
    assert.equal(await page.$eval('#help h1', (h) => h.textContent), 'netjoin');
    await page.click('#open-probe');
    await page.click('#open-seam');
    assert.match(await Text(page, '#seam-verdict'), /^Continuity across the seam: C1/);
    await page.click('#export-png');
    await page.click('#export-svg');
    await page.waitForFunction(() => window.saved.length === 2);
    const [png, svg] = await Saved(page);
    assert.equal(png.type, 'image/png');
    assert.match(svg.text, /^<\?xml|^<svg/);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    // No style of its own in the markup: the page's look is its style sheets'.
    assert.equal(await page.$$eval('[style]', (nodes) => nodes.map((n) => n.getAttribute('style')).join('|')), '');
    // The policy is in force: markup of its own is refused.
    await page.evaluate(() => {
      try { document.body.innerHTML += '<b>x</b>'; } catch (e) { window.violations.push(e.name); }
    });
    await page.waitForFunction(() => window.violations.length > 0);
    assert.deepEqual(watch.errors, []);
    await page.close();
  });
}

// As the desktop's soak: 10,000 events on anynet, the net resized between 25
// and 26 rows all along, and the heap after collection no larger than after
// the first thousand, give or take what one resize holds. Before Start, so
// that each event is the page's own work and not a picture's.
test('the page\'s heap settles over 10,000 events', { skip }, async () => {
  const { page, watch } = await Watched(`${Address(site)}index.html?program=anynet`);
  const Heap = async () => {
    await page.evaluate(async () => {
      for (let k = 0; k < 3; ++k) { gc(); await new Promise((done) => setTimeout(done, 20)); }
    });
    return (await page.metrics()).JSHeapUsedSize;
  };
  const Events = (from, count) => page.evaluate(async (from, count) => {
    const canvas = document.querySelector('canvas');
    const box = canvas.getBoundingClientRect();
    const x1 = document.getElementById('field-0');
    const at = (k) => ({ clientX: box.left + 150 + (k % 40), clientY: box.top + 200, pointerId: 1,
      bubbles: true, button: 0, pointerType: 'mouse' });
    for (let k = from; k < from + count; ++k) {
      if (k % 50 === 0) {
        const rows = document.querySelector('input.size');
        rows.value = rows.value === '25' ? '26' : '25';
        rows.dispatchEvent(new Event('change'));
      } else if (k % 4 === 0) {
        x1.value = String(-300 - (k % 9));
        x1.dispatchEvent(new Event('input'));
      } else if (k % 4 === 1) {
        x1.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowUp' }));
      } else if (k % 4 === 2) {
        const cell = document.querySelector('.data-editor td input');
        cell.value = String(k % 97);
        cell.dispatchEvent(new Event('input'));
      } else {
        canvas.dispatchEvent(new PointerEvent(k % 8 === 3 ? 'pointerdown' : 'pointerup', at(k)));
      }
      if (k % 1000 === 0) await new Promise((done) => setTimeout(done, 0));
    }
  }, from, count);
  await Events(0, 1000);
  const settled = await Heap();
  await Events(1000, 9000);
  const grown = await Heap() - settled;
  assert.ok(grown < 256 * 1024, `the heap grew by ${grown} bytes`);
  assert.equal(await page.$$eval('.data-editor tbody tr', (rows) => rows.length), 26);
  await ExpectDraws(page);
  assert.deepEqual(watch.errors, []);
  await page.close();
});

function Get(path) {
  return new Promise((done, fail) => {
    const req = request({ host: '127.0.0.1', port: site.address().port, path }, (res) => {
      res.resume();
      res.on('end', () => done(res));
    });
    req.on('error', fail);
    req.end();
  });
}

test('the server answers a bad request with 400 and goes on, with its headers and types', { skip }, async () => {
  const kAnswers = [
    ['/%', 400, 'text/plain'], ['/%E0%A4%A', 400, 'text/plain'], ['/index.html', 200, 'text/html; charset=utf-8'],
    ['/page.css', 200, 'text/css; charset=utf-8'], ['/surfaces.js', 200, 'text/javascript; charset=utf-8'],
    ['/..%2F..%2Fetc%2Fpasswd', 403, 'text/plain'], ['/nothing.json', 404, 'text/plain'],
  ];
  for (const [path, status, type] of kAnswers) {
    const res = await Get(path);
    assert.equal(res.statusCode, status, path);
    assert.equal(res.headers['content-type'], type, path);
    assert.equal(res.headers['x-content-type-options'], 'nosniff', path);
    assert.match(res.headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'; style-src 'self';.*require-trusted-types-for 'script'/);
  }
});

test('the server names the types of what a site holds', { skip }, async () => {
  const { Serve } = await import('../serve.mjs');
  const dir = mkdtempSync(join(scratch, 'site-'));
  const names = { 'a.json': 'application/json', 'a.wasm': 'application/wasm', 'a.webmanifest': 'application/manifest+json',
    'a.svg': 'image/svg+xml', 'a.png': 'image/png', 'a.ico': 'image/x-icon', 'a.bin': 'application/octet-stream' };
  const { writeFileSync } = await import('node:fs');
  for (const name of Object.keys(names)) writeFileSync(join(dir, name), 'x');
  const server = await Serve(dir);
  try {
    for (const [name, type] of Object.entries(names)) {
      const response = await fetch(`${Address(server)}${name}`);
      assert.equal(response.headers.get('content-type'), type, name);
      assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
    }
  } finally {
    server.close();
  }
});
