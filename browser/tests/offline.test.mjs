// The site as an app: served from 127.0.0.1, its service worker keeps every
// file of the site, so that the page opens and draws with the server gone;
// a changed site replaces the kept one. The manifest names the programs'
// icons, each a file of the site; opened as a file, the page asks for
// neither.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { Launch, Missing, OpenProgram } from './browser.mjs';
import { kProgramNames, kSiteDir } from './pictures.mjs';
import { Serve } from '../serve.mjs';
import { WriteApp } from '../site-app.mjs';

const skip = Missing();
const kWebDir = join(dirname(fileURLToPath(import.meta.url)), '..');

let site, scratch;
before(async () => {
  if (skip) return;
  // A copy of the site, to change it.
  scratch = mkdtempSync(join(tmpdir(), 'surfaces-offline-'));
  cpSync(kSiteDir, scratch, { recursive: true });
  site = await Launch(scratch);
});
after(async () => {
  await site?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const SiteFiles = () => readdirSync(scratch).filter((file) => file !== 'sw.js').sort();

// The page's caches, each with the site's files it holds.
function Kept(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys())
      kept[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    return kept;
  });
}

async function Controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function Draws(page, program) {
  await OpenProgram(page, site.base, program);
  await page.click('#start');
  return page.$eval('canvas', (canvas) => {
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let drawn = 0;
    for (let k = 0; k < bytes.length; k += 4) if (bytes[k] + bytes[k + 1] + bytes[k + 2] < 3 * 255) ++drawn;
    return drawn;
  });
}

test('the page opens and draws offline, and a changed site replaces the kept one', { skip }, async () => {
  const page = await site.newPage();
  const programs = await OpenProgram(page, site.base, 'fournet');
  await Controlled(page);
  const first = await Kept(page);
  assert.equal(Object.keys(first).length, 1);
  const [name] = Object.keys(first);
  assert.match(name, /^surfaces-[0-9a-f]{16}$/);
  assert.deepEqual(first[name], ['', ...SiteFiles()].sort(), 'every file of the site kept');

  // The server gone and the network off: the page still opens and draws.
  const port = site.server.address().port;
  site.server.closeAllConnections();
  await new Promise((done) => site.server.close(done));
  await page.setOfflineMode(true);
  assert.ok(await Draws(page, 'massnet') > 1000, 'massnet drawn offline');
  await page.goto(site.base);
  await page.waitForSelector('body[data-ready="fournet"]');

  // The site changes: the next visit online keeps the new one alone.
  appendFileSync(join(scratch, 'page.css'), '\n/* changed */\n');
  WriteApp(kWebDir, scratch, programs.map((p) => ({ name: p, kind: p })));
  site.server = await Serve(scratch, port);
  await page.setOfflineMode(false);
  await page.reload();
  await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old), {}, name);
  const css = await page.evaluate(() => caches.match('page.css').then((r) => r.text()));
  assert.match(css, /changed \*\/\n$/);
  await page.close();
});

test('the manifest: the app\'s icon and each program\'s, files of the site', { skip }, async () => {
  const manifest = JSON.parse(readFileSync(join(kSiteDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  const icons = [...manifest.icons, ...manifest.shortcuts.flatMap((s) => s.icons ?? [])];
  assert.ok(manifest.icons.some((icon) => Number(icon.sizes.split('x')[0]) >= 144), 'an icon large enough to install');
  assert.deepEqual(manifest.shortcuts.map((s) => s.short_name), kProgramNames);
  for (const icon of icons) assert.ok(existsSync(join(kSiteDir, icon.src)), icon.src);
  const page = await site.newPage();
  await OpenProgram(page, site.base, 'fournet');
  const served = await page.evaluate(() => fetch(document.querySelector('link[rel=manifest]').href)
    .then((r) => r.headers.get('content-type')));
  assert.equal(served, 'application/manifest+json');
  await page.close();
});

test('opened as a file, the page is the page alone: no manifest, no worker, nothing refused', { skip }, async () => {
  const page = await site.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await OpenProgram(page, pathToFileURL(join(kSiteDir, 'index.html')).href, 'fournet');
  assert.equal(await page.$('link[rel=manifest]'), null);
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
  assert.deepEqual(errors, []);
  await page.close();
});
