// What the browser tests and the benchmark share: a static file server for build/web/site (Node's own
// http module, on a free port of 127.0.0.1) and the system's headless Chromium, started by playwright-core
// with a new empty profile and nothing that reaches the network by itself.
import {createServer} from "node:http";
import {readFile, mkdtemp, rm} from "node:fs/promises";
import {existsSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {chromium} from "playwright-core";

const Types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

export const ChromiumPath = process.env.TALMEO_CHROMIUM || "/usr/bin/chromium";

export const ChromiumFlags = [
  "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

// Serves Root; resolves to {url, close, requests}: requests counts what was asked of it.
export function serve(Root) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, "http://x").pathname);
    requests.push(urlPath);
    const file = path.join(Root, urlPath.endsWith("/") ? urlPath + "index.html" : urlPath);
    if (!file.startsWith(Root) || !existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = await readFile(file);
    response.writeHead(200, {"Content-Type": Types[path.extname(file)] || "application/octet-stream",
                             "Cache-Control": "no-cache"});
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      const {port} = server.address();
      resolve({url: `http://127.0.0.1:${port}/`, requests, close: () => new Promise((r) => server.close(r))});
    });
  });
}

// A headless Chromium with a new, empty profile; resolves to {context, close}.
export async function startChromium() {
  if (!existsSync(ChromiumPath))
    throw new Error(`no Chromium at ${ChromiumPath} (apt-get install chromium, or set TALMEO_CHROMIUM)`);
  const profile = await mkdtemp(path.join(tmpdir(), "talmeo-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: ChromiumPath, headless: true, args: ChromiumFlags, viewport: {width: 1280, height: 900},
    serviceWorkers: "allow",
  });
  return {
    context,
    close: async () => {
      await context.close();
      await rm(profile, {recursive: true, force: true});
    },
  };
}
