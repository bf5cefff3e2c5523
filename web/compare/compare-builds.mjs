// Holds the page's WebAssembly module (build/web/site/talmeo-core.js, run under Node) against the desktop
// build: random problems of every case key (so every family) in every angle unit are solved by both
// through the same answer code (web/include/talmeo/web/SolveTexts.h: the outcome, the route, the eight
// element texts and the fifteen property texts of each triangle), and every text is compared.
// Differences are counted by family, element and route; with --variant NAME=PROGRAM more native
// programs (the same answer code linked with other maths functions, see musl-variants.sh) say where a
// difference comes from: a variant that answers as the module does names the functions it replaced.
//
//   node web/compare/compare-builds.mjs --native build/ci/web/compare/talmeo-compare-native
//        [--count 100000] [--seed 1] [--site build/web/site] [--variant name=program ...]
//        [--out mismatches.txt] [--strict]
// Exit status 0; with --strict, 1 when any text differs.
import {execFileSync} from "node:child_process";
import {readFileSync, writeFileSync} from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import {fileURLToPath} from "node:url";

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const options = {count: 100000, seed: 1, site: path.join(Root, "build/web/site"), native: "", variants: [],
                 out: "", strict: false};
for (let k = 2; k < process.argv.length; ++k) {
  const arg = process.argv[k];
  const value = () => process.argv[++k];
  if (arg === "--count") options.count = Number(value());
  else if (arg === "--seed") options.seed = Number(value());
  else if (arg === "--site") options.site = path.resolve(value());
  else if (arg === "--native") options.native = path.resolve(value());
  else if (arg === "--variant") {
    const [name, program] = value().split("=");
    options.variants.push({name, program: path.resolve(program)});
  } else if (arg === "--out") options.out = value();
  else if (arg === "--strict") options.strict = true;
  else {
    console.error(`compare-builds: unknown argument ${arg}`);
    process.exit(2);
  }
}
if (!options.native) {
  console.error("compare-builds: --native PROGRAM is needed (talmeo-compare-native of a desktop build)");
  process.exit(2);
}

// ---- Problems ------------------------------------------------------------------------------------------
// A small seeded generator (sfc32), so that a run can be repeated.
function generator(seed) {
  let a = 0x9e3779b9, b = 0x243f6a88, c = 0xb7e15162, d = seed >>> 0;
  const next = () => {
    a >>>= 0; b >>>= 0; c >>>= 0; d >>>= 0;
    const t = (a + b | 0) + d | 0;
    d = d + 1 | 0;
    a = b ^ (b >>> 9);
    b = c + (c << 3) | 0;
    c = (c << 21) | (c >>> 11);
    c = c + t | 0;
    return (t >>> 0) / 4294967296;
  };
  for (let k = 0; k < 20; ++k) next();
  return next;
}

const Names = ["a", "b", "c", "alfa", "beta", "gamma", "area", "perimeter"];
const PropertyNames = ["ha", "hb", "hc", "ma", "mb", "mc", "ta", "tb", "tc", "r", "R", "ra", "rb", "rc", "s"];
const UnitNames = ["deg", "dms", "grad", "rad"];

// The 55 case keys: three different elements, not the three angles.
const Keys = [];
for (let i = 1; i <= 8; ++i)
  for (let j = i + 1; j <= 8; ++j)
    for (let k = j + 1; k <= 8; ++k)
      if (!(i === 4 && j === 5 && k === 6)) Keys.push([i, j, k]);

// The family of three elements, as the solver's dispatch table has it.
function familyOf(ids) {
  const sides = ids.filter((id) => id <= 3);
  const angles = ids.filter((id) => id >= 4 && id <= 6);
  const area = ids.includes(7);
  const perimeter = ids.includes(8);
  const opposite = sides.length === 1 && angles.includes(sides[0] + 3);
  if (area && perimeter) return sides.length ? "SuperfPerimLato" : "SuperfPerimAng";
  if (area || perimeter) {
    const p = area ? "Superf" : "Perim";
    if (sides.length === 2) return area ? "Superf2Lati" : "Perim2Lati";
    if (angles.length === 2) return area ? "DueAngSuperf" : "DueAngPerim";
    return opposite ? `${p}LatoAngOpp` : `${p}LatoAngAdiac`;
  }
  if (sides.length === 3) return "TreLati";
  // Two sides: the angle between them is the one opposite the third side.
  if (sides.length === 2) return angles[0] === 6 - sides[0] - sides[1] + 3 ? "DueLatiAngComp" : "DueLatiAngOpp";
  return opposite ? "LatoAngOppAng" : "LatoDueAngAdiac";
}

// Text with 15 significant digits and a decimal comma, as a user would type a value.
function typed(value) {
  const [mantissa, exponent] = value.toPrecision(15).split("e");
  let text = mantissa.includes(".") ? mantissa.replace(/0+$/, "").replace(/\.$/, "") : mantissa;
  text = text.replace(".", ",");
  if (exponent !== undefined) text += "E" + (exponent[0] === "-" ? "-" : "+") + exponent.replace(/^[+-]/, "");
  return text;
}

// An angle (radians) as typed in a unit: d.mmss built digit by digit for Dms.
function typedAngle(radians, unit) {
  if (unit === 0) return typed(radians * 180 / Math.PI);
  if (unit === 2) return typed(radians * 200 / Math.PI);
  if (unit === 3) return typed(radians);
  const degrees = radians * 180 / Math.PI;
  const whole = Math.floor(degrees);
  const seconds = (degrees - whole) * 3600;
  const minutes = Math.floor(seconds / 60);
  const rest = seconds - minutes * 60;
  const places = Math.max(0, 15 - String(whole).length - 4);
  const restText = (Math.floor(rest * 10 ** places) / 10 ** places).toFixed(places);
  const [secs, fraction] = restText.split(".");
  const text = `${whole},${String(minutes).padStart(2, "0")}${secs.padStart(2, "0")}${fraction || ""}`;
  return text.replace(/0+$/, "").replace(/,$/, "");
}

// A random triangle: mostly ordinary shapes, some needle-like and very obtuse ones, at scales from tiny
// to huge. Returns its elements by id (angles in radians).
function randomTriangle(random) {
  const shape = random();
  let alfa, beta;
  if (shape < 0.7) {
    alfa = 0.02 + random() * 3.0;
    beta = 0.01 + random() * (Math.PI - alfa - 0.02);
  } else if (shape < 0.85) {
    alfa = 10 ** (-9 + 7 * random());
    beta = 0.01 + random() * (Math.PI - alfa - 0.02);
  } else {
    const supplement = 10 ** (-9 + 7 * random());
    alfa = Math.PI - supplement - supplement * random();
    beta = (Math.PI - alfa) * (0.05 + 0.9 * random());
  }
  if (!(alfa > 0 && beta > 0 && alfa + beta < Math.PI)) return randomTriangle(random);
  const gamma = Math.PI - alfa - beta;
  const scale = random() < 0.9 ? 10 ** (-3 + 9 * random()) : 10 ** (-100 + 200 * random());
  const angles = [alfa, beta, gamma];
  const order = [0, 1, 2].sort(() => random() - 0.5);
  const [A, B, C] = order.map((k) => angles[k]);
  const a = scale * Math.sin(A), b = scale * Math.sin(B), c = scale * Math.sin(C);
  return [0, a, b, c, A, B, C, 0.5 * b * c * Math.sin(A), a + b + c];
}

function problems(unit, count, random) {
  const lines = [];
  const keys = [];
  for (let n = 0; n < count; ++n) {
    const key = Keys[n % Keys.length];
    const t = randomTriangle(random);
    const given = [...key].sort(() => random() - 0.5);
    const words = given.map((id) => `${id}=${id >= 4 && id <= 6 ? typedAngle(t[id], unit) : typed(t[id])}`);
    lines.push(`${unit} ${words.join(" ")}`);
    keys.push(key);
  }
  return {lines, keys};
}

// ---- Answers ------------------------------------------------------------------------------------------
function nativeAnswers(program, text) {
  return execFileSync(program, [], {input: text, encoding: "utf8", maxBuffer: 1 << 30}).split("\n");
}

const require = createRequire(import.meta.url);
const factory = require(path.join(options.site, "talmeo-core.js"));
// The module is the page's own, built for the browser: its binary is handed over, not fetched.
const core = await factory({wasmBinary: readFileSync(path.join(options.site, "talmeo-core.wasm"))});
function moduleAnswers(lines) {
  const answers = [];
  for (let k = 0; k < lines.length; k += 5000)
    answers.push(...core.solveProblemLines(lines.slice(k, k + 5000).join("\n") + "\n").split("\n").slice(0, -1));
  return answers;
}

// Where two answer lines differ: [{what, set, route, native, module}], or "outcome" as a whole.
function differences(nativeLine, moduleLine) {
  const n = nativeLine.split(" | ");
  const m = moduleLine.split(" | ");
  if (n[0] !== m[0] || n.length !== m.length) return [{what: "outcome", set: 0, route: "outcome", native: n[0], module: m[0]}];
  const found = [];
  for (let s = 1; s < n.length; ++s) {
    const nt = n[s].split(" ");
    const mt = m[s].split(" ");
    const route = nt[0] === "1" ? `accurate(${["", "needle", "obtuse", "scale", "precision"][Number(nt[1])]})` : "classical";
    const mroute = mt[0] === "1" ? `accurate(${["", "needle", "obtuse", "scale", "precision"][Number(mt[1])]})` : "classical";
    const routeText = route === mroute ? route : `${route}/${mroute}`;
    for (let k = 2; k < Math.max(nt.length, mt.length); ++k)
      if (nt[k] !== mt[k])
        found.push({what: k < 10 ? Names[k - 2] : PropertyNames[k - 10] || `#${k}`, set: s, route: routeText,
                    native: nt[k], module: mt[k]});
  }
  return found;
}

// Units in the last place between two number texts (both finite), for the summary.
function lastPlaces(x, y) {
  const a = Number(String(x).replace(",", ".")), b = Number(String(y).replace(",", "."));
  if (!isFinite(a) || !isFinite(b) || a === b) return 0;
  const digits = Number(Math.abs(a).toExponential(14).split("e")[1]);
  return Math.round(Math.abs(a - b) / 10 ** (digits - 14));
}

const random = generator(options.seed);
const count = (map, key) => map.set(key, (map.get(key) || 0) + 1);
const byFamily = new Map(), byElement = new Map(), byRoute = new Map(), byOrigin = new Map(), byUnit = new Map();
const byOriginRoute = new Map();
const problemsByFamily = new Map();
const report = [];
let total = 0, differing = 0, texts = 0, differingTexts = 0, largest = 0;
for (let unit = 0; unit < 4; ++unit) {
  const {lines, keys} = problems(unit, options.count, random);
  const input = lines.join("\n") + "\n";
  const native = nativeAnswers(options.native, input);
  const variants = options.variants.map((v) => ({name: v.name, answers: nativeAnswers(v.program, input)}));
  const module = moduleAnswers(lines);
  for (let k = 0; k < lines.length; ++k) {
    ++total;
    const family = familyOf(keys[k]);
    count(problemsByFamily, family);
    texts += native[k].split(" ").length;
    if (native[k] === module[k]) continue;
    ++differing;
    count(byUnit, UnitNames[unit]);
    const found = differences(native[k], module[k]);
    // The origin: the first variant that answers as the module does.
    const same = variants.filter((v) => v.answers[k] === module[k]).map((v) => v.name);
    const origin = variants.length === 0 ? "not examined" : same.length ? same[0] : "none of the variants";
    count(byOrigin, origin);
    count(byFamily, family);
    for (const f of found) {
      ++differingTexts;
      count(byElement, f.what);
      count(byRoute, f.route);
      count(byOriginRoute, `${origin}, ${f.route}`);
      if (f.what !== "outcome") largest = Math.max(largest, lastPlaces(f.native, f.module));
    }
    report.push(`${lines[k]}\t${family}\t${origin}\t` +
                found.map((f) => `${f.what}[${f.set}] ${f.route} native=${f.native} module=${f.module}`).join("; "));
  }
}

const table = (title, map) => {
  console.log(title);
  for (const [key, n] of [...map.entries()].sort((x, y) => y[1] - x[1])) console.log(`  ${key}: ${n}`);
};
console.log(`${total} problems (${options.count} in each of ${UnitNames.join(", ")}; all 55 case keys), ` +
            `${texts} texts compared`);
console.log(`${differing} problems differ (${(100 * differing / total).toFixed(3)}%), ${differingTexts} texts; ` +
            `largest difference of an element or property ${largest} unit(s) in the 15th digit`);
if (differing > 0) {
  table("Problems that differ, by family (of the problems of that family):", new Map(
    [...byFamily.entries()].map(([f, n]) => [`${f} (of ${problemsByFamily.get(f)})`, n])));
  table("Problems that differ, by unit:", byUnit);
  table("Texts that differ, by element:", byElement);
  table("Texts that differ, by route (native/module when they differ):", byRoute);
  if (options.variants.length > 0) {
    table("Problems that differ, by origin (the first variant that answers as the module):", byOrigin);
    table("Texts that differ, by origin and route:", byOriginRoute);
  }
}
if (options.out) writeFileSync(options.out, report.join("\n") + "\n");
process.exit(options.strict && differing > 0 ? 1 : 0);
