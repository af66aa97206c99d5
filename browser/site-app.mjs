// The site as an installable app: its manifest (the programs as shortcuts,
// each with its icon) and its service worker, sw.js, which caches the files
// written so far under a name from the hash of their bytes.
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const kTitle = 'Parametric surfaces, drawn as they are built';
const kHashDigits = 16;

function Files(dir) {
  return readdirSync(dir, { withFileTypes: true }).filter((entry) => entry.isFile() && entry.name !== 'sw.js')
    .map((entry) => entry.name).sort();
}

export function WriteApp(webDir, outDir, programs) {
  // Beside the page, as every file of the site: the site is one folder.
  for (const icon of readdirSync(join(webDir, 'icons'))) copyFileSync(join(webDir, 'icons', icon), join(outDir, icon));
  const manifest = {
    name: kTitle,
    short_name: 'Surfaces',
    description: 'Programs that draw parametric surfaces as they are built: Bézier, rational, Ferguson and Coons patches.',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: '#fafafa',
    theme_color: '#3a5f9a',
    icons: [{ src: 'surfaces-192.png', sizes: '192x192', type: 'image/png' }],
    // A program's shortcut has its icon where browser/icons has one.
    shortcuts: programs.map(({ name, kind }) => ({
      name: `${name}: ${kind}`, short_name: name, url: `./?program=${name}`,
      ...(existsSync(join(webDir, 'icons', `${name}-96.png`))
        ? { icons: [{ src: `${name}-96.png`, sizes: '96x96', type: 'image/png' }] } : {}),
    })),
  };
  writeFileSync(join(outDir, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 1)}\n`);

  const files = Files(outDir);
  const hash = createHash('sha256');
  for (const file of files) hash.update(`${file}\n`).update(readFileSync(join(outDir, file)));
  const site = { hash: hash.digest('hex').slice(0, kHashDigits), files };
  writeFileSync(join(outDir, 'sw.js'), '// Written by browser/make-site.mjs: the site\'s files and their hash.\n' +
    `const kSite = ${JSON.stringify(site, null, 1)};\n` + readFileSync(join(webDir, 'service-worker.js'), 'utf8'));
  return site;
}
