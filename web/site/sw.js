// Keeps the page's files for use offline: all of them are stored when the service worker is installed,
// and every later request is answered from that store, so that nothing goes to the network once the
// page has been visited. A new build names a new store (CacheVersion, set by scripts/web.sh).
const CacheVersion = "dev";
const CacheName = "talmeo-" + CacheVersion;
const Files = ["./", "index.html", "style.css", "app.js", "talmeo-core.js", "talmeo-core.wasm",
               "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("talmeo-") && n !== CacheName)
                                       .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CacheName).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
