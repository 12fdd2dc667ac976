// Keeps one build of the game for offline play: its page, script, WebAssembly and data (and the
// manifest's icons) under one cache named after the build, so a page never runs one build's
// script with another's WebAssembly. A new build waits until no page of the old one is open,
// then takes over and removes the old build's cache.
const build = 'brontor-@BRONTOR_BUILD@';
const files = ['brontor.html', 'brontor.js', 'brontor.wasm', 'brontor.data', 'manifest.webmanifest',
               'icons/192x192.png', 'icons/512x512.png', 'icons/maskable-512x512.png'];

self.addEventListener('install', (event) => {
  // Straight from the server: a copy in the browser's HTTP cache may be of another build.
  event.waitUntil(caches.open(build).then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('brontor-') && n !== build).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '') name = 'brontor.html';
  if (!files.includes(name)) return;
  // The query of the page is its options (?level=5): one page serves them all.
  event.respondWith(
    caches.open(build).then((cache) => cache.match(name, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)),
  );
});
