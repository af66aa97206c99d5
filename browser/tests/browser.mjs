// The page tests' browser: Debian's chromium through puppeteer-core (skipped
// when either is missing), the site served from 127.0.0.1, a program opened.
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { kRoot, kSiteDir } from './pictures.mjs';
import { Address, Serve } from '../serve.mjs';

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kPuppeteer = join(kRoot, 'browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');

// false, or why the tests cannot run.
export function Missing(...more) {
  const missing = [kChromium, kPuppeteer, join(kSiteDir, 'index.html'), ...more].filter((path) => !existsSync(path));
  return missing.length ? `not installed: ${missing.join(', ')}` : false;
}

// A browser and a server of the site in `dir` (a test may put another in
// its place); close() ends both.
export async function Launch(dir = kSiteDir) {
  const { default: puppeteer } = await import(kPuppeteer);
  const browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args: ['--no-sandbox'] });
  const server = await Serve(dir);
  return {
    browser, server, base: Address(server),
    // A new tab that leaves a page with unsaved edits when asked, as a test
    // going on to the next program means to.
    async newPage() {
      const page = await browser.newPage();
      page.on('dialog', (dialog) => dialog.accept());
      return page;
    },
    async close() {
      await browser.close();
      this.server.closeAllConnections();
      this.server.close();
    },
  };
}

// Opens the program's page and waits until it is ready; the programs' names.
export async function OpenProgram(page, base, program) {
  await page.goto(`${base}?program=${program}`);
  await page.waitForSelector(`body[data-ready="${program}"]`);
  return page.evaluate(() => window.surfacePrograms.map((p) => p.name));
}
