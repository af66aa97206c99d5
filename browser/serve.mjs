// node browser/serve.mjs DIR [PORT]: serves the static page in DIR on
// 127.0.0.1 (PORT 0: any free port) and prints its address. Also imported by
// the tests, which serve the page the same way.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

import { kContentSecurityPolicy } from './policy.mjs';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};
// Sent with every answer: no type guessed from the bytes, the page's policy.
const kHeaders = { 'X-Content-Type-Options': 'nosniff', 'Content-Security-Policy': kContentSecurityPolicy };

// The file under root that a request's path names ({ file }), or the status
// that refuses it: 400 for a path that is no address (a bad %-escape), 403
// for one that would leave root.
function FileOf(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return { status: 400 };
  }
  if (path.includes('\0')) return { status: 400 };
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (file !== root && !file.startsWith(root + sep)) return { status: 403 };
  return { file };
}

// The handler that serves dir, for a server of one's own (the tests add
// their own addresses to it).
export function SiteHandler(dir) {
  const root = resolve(dir);
  return async (request, response) => {
    const { file, status } = FileOf(root, request.url);
    if (!file) {
      response.writeHead(status, { ...kHeaders, 'Content-Type': 'text/plain' }).end(status === 400 ? 'bad request\n' : '');
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { ...kHeaders, 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404, { ...kHeaders, 'Content-Type': 'text/plain' }).end('not found\n');
    }
  };
}

// Starts serving dir; resolves to the server once it listens.
export function Serve(dir, port = 0) {
  const server = createServer(SiteHandler(dir));
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

export function Address(server) {
  return `http://127.0.0.1:${server.address().port}/`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node browser/serve.mjs DIR [PORT]');
    process.exit(2);
  }
  Serve(dir, Number(port || 0)).then(
    (server) => console.log(`serving ${dir} at ${Address(server)} (Ctrl+C ends)`),
    (error) => {
      console.error(`cannot serve on 127.0.0.1:${port || 0}: ${error.message}`);
      process.exit(1);
    });
}
