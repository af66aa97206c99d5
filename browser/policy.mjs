// The page's Content-Security-Policy: sent by serve.mjs and written into
// index.html by make-site.mjs (a <meta>, so that it holds for the page as a
// file and on any web space too). The page's scripts and its look are its
// own files; the core is compiled from its own script ('wasm-unsafe-eval');
// the one HTML it inserts, the help, passes the 'surfaces-help' policy of
// Trusted Types, and the address of its service worker, a script's address,
// 'surfaces-worker'. Scenes are fetched, and the manifest, icons and worker
// loaded, from the page's own site; exports are made as blob: and data:
// addresses.
export const kContentSecurityPolicy = [
  "default-src 'none'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self' data: blob:",
  "connect-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  // A course page the same server serves may hold the page in an <iframe>.
  "frame-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
  "require-trusted-types-for 'script'",
  'trusted-types surfaces-help surfaces-worker',
].join('; ');
