// node browser/make-site.mjs SURFACES_JS OUT_DIR: writes the static page to
// OUT_DIR: index.html, page.css, dom.js, page.js, hand.js, scene.js, construction.js,
// surfaces.js (the core, WebAssembly inside), programs.js, the programs'
// kinds and summaries as the README and the help pages name them, and
// help.js, each program's help as HTML, from the Markdown the desktop's F1
// help shows; then the app's icons, manifest and service worker (site-app.mjs).
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { WriteApp } from './site-app.mjs';

let marked;
try {
  ({ marked } = await import('marked'));
} catch {
  console.error('make-site: the help pages need the npm package marked: cd browser && npm ci');
  process.exit(1);
}

const [surfacesJs, outDir] = process.argv.slice(2);
if (!surfacesJs || !outDir) {
  console.error('usage: node browser/make-site.mjs SURFACES_JS OUT_DIR');
  process.exit(2);
}
const webDir = dirname(fileURLToPath(import.meta.url));
const root = join(webDir, '..');

// "### fournet: bicubic Bézier patch" in the README's program sections.
const readme = readFileSync(join(root, 'README.md'), 'utf8');
const panelHelp = readFileSync(join(root, 'docs/help/panel.md'), 'utf8');
const programs = [];
const helpPages = {};
for (const [, name, kind] of readme.matchAll(/^### ([a-z]+): (.+)$/gm)) {
  let help;
  try {
    help = readFileSync(join(root, 'docs/help', `${name}.md`), 'utf8');
  } catch {
    continue;  // an exercise's heading, not a program
  }
  const summary = help.split(/\n\s*\n/)[0].replace(/\s+/g, ' ').trim();
  programs.push({ name, kind, summary });
  // As F1 shows it (Help/HelpText.cpp): the program's page under its name,
  // then the panel's.
  helpPages[name] = marked.parse(`# ${name}\n\n${help}\n${panelHelp}`);
}
if (programs.length === 0) {
  console.error('make-site: no program sections found in README.md');
  process.exit(1);
}

mkdirSync(outDir, { recursive: true });
writeFileSync(join(outDir, 'programs.js'),
  `// Written by browser/make-site.mjs from README.md and docs/help.\nwindow.surfacePrograms = ${JSON.stringify(programs, null, 1)};\n`);
writeFileSync(join(outDir, 'help.js'),
  `// Written by browser/make-site.mjs from docs/help.\nwindow.surfaceHelp = ${JSON.stringify(helpPages, null, 1)};\n`);
copyFileSync(join(webDir, 'construction.js'), join(outDir, 'construction.js'));
copyFileSync(join(webDir, 'index.html'), join(outDir, 'index.html'));
copyFileSync(join(webDir, 'page.js'), join(outDir, 'page.js'));
for (const script of ['dom.js', 'hand.js', 'scene.js', 'page.css']) copyFileSync(join(webDir, script), join(outDir, script));
copyFileSync(surfacesJs, join(outDir, 'surfaces.js'));
// Last: the service worker caches every file written before it.
WriteApp(webDir, outDir, programs);
console.log(`wrote ${outDir}: ${programs.length} programs`);
