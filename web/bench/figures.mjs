// Prints the browser edition's figures: the size of the module (.wasm and .js) after gzip, the time from
// navigation to the first solved page in headless Chromium (a first visit with a new profile, and later
// visits answered by the service worker), and a solve in the page against the same solve in the desktop
// build (bench/BenchWebSolveLoop.cpp).
//
//   node web/bench/figures.mjs [native build folder]     (default build/ci; build the page first)
import {execFileSync} from "node:child_process";
import {readFileSync, existsSync} from "node:fs";
import {gzipSync} from "node:zlib";
import {loadavg, cpus} from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {serve, startChromium} from "../tests/browser.mjs";

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const Site = path.join(Root, "build/web/site");
const Native = path.resolve(Root, process.argv[2] || "build/ci");
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")}`);

// ---- Size ----
let total = 0;
for (const name of ["talmeo-core.wasm", "talmeo-core.js"]) {
  const bytes = readFileSync(path.join(Site, name));
  const zipped = gzipSync(bytes, {level: 9}).length;
  total += zipped;
  console.log(`${name}: ${(bytes.length / 1024).toFixed(1)} kB, ${(zipped / 1024).toFixed(1)} kB after gzip -9`);
}
console.log(`module after gzip: ${(total / 1024).toFixed(1)} kB (goal: at most 300 kB)`);

// ---- Navigation to the first solved page ----
const server = await serve(Site);
const first = [];
const later = [];
let pageSolve = [];
const htmlToReady = [];
for (let run = 0; run < 3; ++run) {
  const browser = await startChromium();
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  for (let visit = 0; visit < 6; ++visit) {
    await page.goto(server.url);
    await page.waitForFunction(() => window.talmeo && window.talmeo.readyAt);
    const readyAt = await page.evaluate(() => window.talmeo.readyAt);
    (visit === 0 ? first : later).push(readyAt);
    // How much of it the page itself took, from its HTML's arrival.
    htmlToReady.push(readyAt - (await page.evaluate(() => performance.getEntriesByType("navigation")[0].responseEnd)));
    if (visit === 0) await page.evaluate(() => navigator.serviceWorker.ready);
  }
  if (run === 0) {
    // ---- A solve in the page ----
    pageSolve = await page.evaluate(() => {
      const core = window.talmeo.core;
      core.solveMany(3000); // warm-up
      const times = [];
      for (let k = 0; k < 7; ++k) {
        const start = performance.now();
        core.solveMany(3000);
        times.push((performance.now() - start) * 1000 / 3000);
      }
      return times;
    });
  }
  await browser.close();
}
await server.close();
console.log(`navigation to the first solved page, first visit: median ${median(first).toFixed(0)} ms ` +
            `(${first.map((t) => t.toFixed(0)).join(", ")}) (goal: at most 300 ms)`);
console.log(`of which from the HTML's arrival to the first solved page: median ${median(htmlToReady).toFixed(0)} ms`);
console.log(`navigation to the first solved page, later visits: median ${median(later).toFixed(0)} ms ` +
            `(min ${Math.min(...later).toFixed(0)}, max ${Math.max(...later).toFixed(0)})`);

// ---- The page's solve against the desktop's ----
const inPage = median(pageSolve);
console.log(`a solve in the page: ${inPage.toFixed(2)} µs (median of 7 runs of 3000)`);
const bench = path.join(Native, "bench/talmeo-bench");
if (existsSync(bench)) {
  const report = JSON.parse(execFileSync(bench, ["--benchmark_filter=^WebSolveLoop$", "--benchmark_format=json",
                                                 "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                                         {encoding: "utf8"}));
  const row = report.benchmarks.find((b) => b.aggregate_name === "median") || report.benchmarks[0];
  const native = 1e6 / row.items_per_second;
  console.log(`the same solve natively (${path.relative(Root, bench)}): ${native.toFixed(2)} µs`);
  console.log(`the page is ${(inPage / native).toFixed(2)} times slower (goal: at most 3)`);
} else {
  console.log(`no ${bench}: build the target talmeo-bench for the native figure`);
}
