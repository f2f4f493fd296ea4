// Grutalha's service worker: the site is kept for the next visit, so that it
// loads without the network. The game, its data, the page and its icons are
// stored when the worker installs; the synthesiser and the soundfont when the
// player first turns sound on (the page asks for them only then). A new build
// (another BUILD below) installs beside the old one, takes over at once, and
// removes the old copy: the next load is the new build.
'use strict';
const BUILD = '@BUILD@';
const CACHE = 'grutalha-' + BUILD;
const CORE = ['./', 'index.html', 'grutalha-web.js', 'grutalha-web.wasm', 'grutalha-web.data', 'icon.png',
  'icon-192.png', 'icon-512.png', 'manifest.webmanifest', 'version.txt', 'share/crc32.js', 'share/qrcode.js'];
const LATER = /\/sound\/|\/licences\//;

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(CORE.map((u) => new Request(u, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  // The pages are told which build is kept now (the page's tests wait on it).
  e.waitUntil(caches.keys().then((names) => Promise.all(names.filter((n) => n.startsWith('grutalha-') && n !== CACHE)
    .map((n) => caches.delete(n)))).then(() => self.clients.claim()).then(() => self.clients.matchAll())
    .then((pages) => pages.forEach((c) => c.postMessage({ kept: BUILD }))));
});

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  const url = new URL(req.url);
  const page = req.mode === 'navigate';
  e.respondWith(caches.open(CACHE).then(async (c) => {
    // The page itself whatever its query (?nosound, a link's mine).
    const hit = await c.match(page ? 'index.html' : req, { ignoreSearch: page });
    if (hit) return hit;
    const res = await fetch(req);
    if (res.ok && LATER.test(url.pathname)) c.put(req, res.clone());
    return res;
  }));
});
