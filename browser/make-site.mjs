// node browser/make-site.mjs SURFACES_JS OUT_DIR: writes the static page to
// OUT_DIR: index.html, page.css, handout.css, dom.js, page.js, hand.js, scene.js, task.js, netedits.js,
// embed.js, construction.js, steps.js, surfaces.js (the core, WebAssembly inside, as
// hexadecimal text),
// programs.js, the programs of the program table with their kinds and the
// summaries their help pages open with, and help.js, each program's help as
// HTML, from the Markdown the desktop's F1 help shows; then the app's icons,
// manifest and service worker (site-app.mjs).
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { kContentSecurityPolicy } from './policy.mjs';
import { fileURLToPath } from 'node:url';

import { MarkdownToHtml } from './markdown.mjs';
import { WriteApp } from './site-app.mjs';

const [surfacesJs, outDir] = process.argv.slice(2);
if (!surfacesJs || !outDir) {
  console.error('usage: node browser/make-site.mjs SURFACES_JS OUT_DIR');
  process.exit(2);
}
const webDir = dirname(fileURLToPath(import.meta.url));
const root = join(webDir, '..');

const { programs: table } = JSON.parse(readFileSync(join(root, 'ProgramTable/programs.json'), 'utf8'));
// The panel's help as the page shows it: the desktop's (panel.md), each
// paragraph that differs between the two faces in the page's own words
// (page.md), found by its bold title; a title page.md has and panel.md
// lacks stops the build.
function PageHelp(shared, own) {
  const title = (paragraph) => /^\*\*([^*]+)\*\*/.exec(paragraph)?.[1];
  const ownParagraphs = new Map(own.trim().split(/\n\s*\n/).map((paragraph) => [title(paragraph), paragraph]));
  const paragraphs = shared.trim().split(/\n\s*\n/).map((paragraph) => {
    const replaced = ownParagraphs.get(title(paragraph));
    ownParagraphs.delete(title(paragraph));
    return replaced ?? paragraph;
  });
  if (ownParagraphs.size) throw new Error(`docs/help/page.md: no such paragraph in panel.md: ${[...ownParagraphs.keys()].join(', ')}`);
  return paragraphs.join('\n\n') + '\n';
}
const panelHelp = PageHelp(readFileSync(join(root, 'docs/help/panel.md'), 'utf8'),
  readFileSync(join(root, 'docs/help/page.md'), 'utf8'));
const programs = [];
const helpPages = {};
for (const { name, kind } of table) {
  const help = readFileSync(join(root, 'docs/help', `${name}.md`), 'utf8');
  const summary = help.split(/\n\s*\n/)[0].replace(/\s+/g, ' ').trim();
  programs.push({ name, kind, summary });
  // As F1 shows it (Help/HelpText.cpp): the program's page under its name,
  // then the panel's, in the page's words where the faces differ.
  helpPages[name] = MarkdownToHtml(`# ${name}\n\n${help}\n${panelHelp}`, `docs/help/${name}.md, panel.md and page.md`);
}

// The core's script with its WebAssembly as hexadecimal text, not base64:
// the same bytes, but a web server's gzip finds their repeats byte for byte
// in hexadecimal (some 65 KB less compressed). Emscripten's script reads a
// module handed to it as wasmBinary; the data URI it would decode goes.
function WasmAsHex(script) {
  const dataUri = /wasmBinaryFile="data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)";/;
  const found = dataUri.exec(script);
  if (!found || !script.includes('var wasmBinary;')) throw new Error(`${surfacesJs}: no WebAssembly inside as Emscripten writes it`);
  const hex = Buffer.from(found[1], 'base64').toString('hex');
  const decode = 'function(h){var d=new Uint8Array(128),b=new Uint8Array(h.length/2),i;' +
    'for(i=0;i<16;++i)d["0123456789abcdef".charCodeAt(i)]=i;' +
    'for(i=0;i<b.length;++i)b[i]=d[h.charCodeAt(2*i)]<<4|d[h.charCodeAt(2*i+1)];return b}';
  return script.replace(found[0], () => `wasmBinaryFile="surfaces.wasm";wasmBinary=(${decode})("${hex}");`);
}

mkdirSync(outDir, { recursive: true });
writeFileSync(join(outDir, 'programs.js'),
  `// Written by browser/make-site.mjs from ProgramTable/programs.json and docs/help.\nwindow.surfacePrograms = ${JSON.stringify(programs, null, 1)};\n`);
writeFileSync(join(outDir, 'help.js'),
  `// Written by browser/make-site.mjs from docs/help.\nwindow.surfaceHelp = ${JSON.stringify(helpPages, null, 1)};\n`);
copyFileSync(join(webDir, 'construction.js'), join(outDir, 'construction.js'));
// The policy in the page itself, so that it holds wherever the files go.
writeFileSync(join(outDir, 'index.html'), readFileSync(join(webDir, 'index.html'), 'utf8')
  .replace('@CONTENT_SECURITY_POLICY@', kContentSecurityPolicy));
copyFileSync(join(webDir, 'page.js'), join(outDir, 'page.js'));
for (const script of ['dom.js', 'steps.js', 'hand.js', 'scene.js', 'task.js', 'netedits.js', 'embed.js', 'page.css', 'handout.css']) copyFileSync(join(webDir, script), join(outDir, script));
writeFileSync(join(outDir, 'surfaces.js'), WasmAsHex(readFileSync(surfacesJs, 'utf8')));
// Last: the service worker caches every file written before it.
WriteApp(webDir, outDir, programs);
console.log(`wrote ${outDir}: ${programs.length} programs`);
