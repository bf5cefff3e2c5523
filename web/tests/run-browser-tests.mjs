// Browser tests of the page in build/web/site: headless Chromium types a table of problems into the page,
// through the accessible names a screen reader uses, and every field, the status and the reason must
// read exactly what `talmeo-cli solve --json --reason` writes for the same problem; bad input must turn
// its field red with the desktop's reason, commit nothing and stay until mended or Esc; the page must keep working offline; the browser build's number texts
// must equal the desktop's. Screenshots at 1280 and 360 pixels wide go to build/web/screenshots/.
//
//   node tests/run-browser-tests.mjs      (from web/; paths below can be changed by the environment)
import {execFileSync} from "node:child_process";
import {mkdirSync} from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {serve, startChromium} from "./browser.mjs";

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const Site = process.env.TALMEO_WEB_SITE || path.join(Root, "build/web/site");
const NativeBuild = process.env.TALMEO_NATIVE_BUILD || path.join(Root, "build/ci");
const Cli = process.env.TALMEO_CLI || path.join(NativeBuild, "cli/talmeo-cli");
const NumberTable = process.env.TALMEO_NUMBER_TEXT_TABLE || path.join(NativeBuild, "trig/tests/number_text_table");
const Shots = process.env.TALMEO_WEB_SCREENSHOTS || path.join(Root, "build/web/screenshots");

const Fields = ["a", "b", "c", "Alfa", "Beta", "Gamma", "Superficie", "Perimetro"];
const JsonKeys = ["a", "b", "c", "alfa", "beta", "gamma", "area", "perimeter"];
const CliNames = {a: "a", b: "b", c: "c", Alfa: "alfa", Beta: "beta", Gamma: "gamma", Superficie: "area",
                  Perimetro: "perimeter"};
const Units = {Deg: "deg", Dms: "dms", Grad: "grad", Rad: "rad"};

// Every family of cases, no, one and two triangles, every unit. The page opens with the sides 100, 100
// and 100 given, so the command line is given them first too.
const Problems = [
  {name: "three sides, a right triangle", unit: "Deg", give: [["a", "3"], ["b", "4"], ["c", "5"]]},
  {name: "two sides and the angle between", unit: "Grad", give: [["a", "7"], ["b", "5"], ["Gamma", "50"]]},
  {name: "a side and the two angles beside it", unit: "Rad", give: [["c", "10"], ["Alfa", "0,5"], ["Beta", "1,2"]]},
  {name: "a side and two angles, d.mmss", unit: "Dms", give: [["a", "10"], ["Alfa", "40,3015"], ["Beta", "60,45"]]},
  {name: "two sides and an opposite angle: two triangles", unit: "Deg", give: [["a", "3"], ["b", "4"], ["Alfa", "30"]], second: true},
  {name: "two sides and an opposite angle: none", unit: "Deg", give: [["a", "1"], ["b", "4"], ["Alfa", "30"]]},
  {name: "two sides and an opposite angle: one", unit: "Grad", give: [["a", "5"], ["b", "4"], ["Alfa", "60"]]},
  {name: "three sides that break the triangle inequality", unit: "Deg", give: [["a", "1"], ["b", "2"], ["c", "5"]]},
  {name: "two angles of a half turn and more", unit: "Deg", give: [["a", "5"], ["Alfa", "100"], ["Beta", "90"]]},
  {name: "two sides and the area: two triangles", unit: "Deg", give: [["a", "5"], ["b", "6"], ["Superficie", "10"]], second: true},
  {name: "two sides and an area too large", unit: "Rad", give: [["a", "3"], ["b", "4"], ["Superficie", "100"]]},
  {name: "the area and two angles", unit: "Grad", give: [["Superficie", "12"], ["Alfa", "40"], ["Beta", "60"]]},
  {name: "the perimeter and two sides", unit: "Rad", give: [["Perimetro", "12"], ["a", "3"], ["b", "4"]]},
  {name: "the perimeter and two angles", unit: "Rad", give: [["Perimetro", "20"], ["Alfa", "0,7"], ["Beta", "1,1"]]},
  {name: "the area, the perimeter and a side", unit: "Dms", give: [["Superficie", "6"], ["Perimetro", "12"], ["a", "5"]], second: true},
  {name: "a point for a comma, a second sign of exponent", unit: "Deg", give: [["a", "2.5"], ["b", "2,5E+00"], ["c", "4"]]},
  {name: "a triangle whose rounded sides look aligned: solved, with the note", unit: "Deg",
   give: [["a", "1365,50431241764"], ["b", "549,609144433777"], ["Gamma", "6,01640732859561E-07"]]},
];

// Texts no field accepts: the field turns red with the desktop's reason (the problem model's words, with
// the limit broken) and nothing is committed.
const BadInputs = [
  {unit: "Deg", field: "a", text: "abc", reason: "Numero non valido"},
  {unit: "Deg", field: "b", text: "0", reason: "Il valore deve essere maggiore di zero"},
  {unit: "Deg", field: "Superficie", text: "-5", reason: "Il valore deve essere maggiore di zero"},
  {unit: "Deg", field: "Perimetro", text: "1,2,3", reason: "Numero non valido"},
  {unit: "Deg", field: "Alfa", text: "-30", reason: "Il valore deve essere maggiore di zero"},
  {unit: "Deg", field: "Alfa", text: "180", reason: "L'angolo deve essere minore dell'angolo piatto (180)"},
  {unit: "Grad", field: "Beta", text: "250", reason: "L'angolo deve essere minore dell'angolo piatto (200)"},
  {unit: "Rad", field: "Gamma", text: "3,2", reason: "L'angolo deve essere minore dell'angolo piatto (3,14159265358979)"},
  {unit: "Dms", field: "Alfa", text: "180,0001", reason: "L'angolo deve essere minore dell'angolo piatto (180)"},
  {unit: "Dms", field: "Gamma", text: "10,6", reason: "I minuti devono essere minori di 60"},
  {unit: "Dms", field: "Beta", text: "45,2075", reason: "I secondi devono essere minori di 60"},
  {unit: "Rad", field: "Gamma", text: "1e999", reason: "Numero non valido"},
];

let failures = 0;
let passes = 0;
function check(condition, what) {
  if (condition) {
    ++passes;
  } else {
    ++failures;
    console.log(`not ok - ${what}`);
  }
}
function checkEqual(actual, expected, what) {
  check(actual === expected, `${what}: got ${JSON.stringify(actual)}, want ${JSON.stringify(expected)}`);
}

function cliSolve(unit, give) {
  const args = ["solve", "--json", "--reason", "--unit", Units[unit], "a=100", "b=100", "c=100",
                ...give.map(([field, text]) => `${CliNames[field]}=${text}`)];
  return JSON.parse(execFileSync(Cli, args, {encoding: "utf8"}));
}

const textbox = (page, name) => page.getByRole("textbox", {name, exact: true});

async function openPage(page, url) {
  await page.goto(url);
  await page.waitForSelector("html[data-ready=true]");
}

async function chooseUnit(page, unit) {
  await page.getByRole("radio", {name: unit, exact: true}).check();
}

async function fieldTexts(page) {
  const texts = [];
  for (const name of Fields) texts.push(await textbox(page, name).inputValue());
  return texts;
}

async function statusText(page) {
  // An outcome equal to the last one is written again a frame later, so that a screen reader reads it.
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
  return (await page.getByRole("status").textContent()).trim();
}

async function marks(page) {
  return page.evaluate(() => [1, 2, 3, 4, 5, 6, 7, 8].map((id) => document.getElementById("mark" + id).textContent));
}

// Types the problem's values, committing each by Enter or by leaving the field with Tab, in turn.
async function type(page, give) {
  let k = 0;
  for (const [field, text] of give) {
    const box = textbox(page, field);
    await box.fill(text);
    await box.press(k++ % 2 === 0 ? "Enter" : "Tab");
  }
}

async function checkTriangle(page, triangle, what) {
  const texts = await fieldTexts(page);
  for (let k = 0; k < 8; ++k) checkEqual(texts[k], triangle[JsonKeys[k]].text, `${what}: ${Fields[k]}`);
}

async function testProblems(page, url) {
  for (const problem of Problems) {
    await openPage(page, url);
    await chooseUnit(page, problem.unit);
    await type(page, problem.give);
    const want = cliSolve(problem.unit, problem.give);
    const what = `${problem.name} (${problem.unit})`;
    checkEqual(await statusText(page), want.status, `${what}: status`);
    // The marks: the last element typed is "1", the first "3".
    const placed = await marks(page);
    problem.give.forEach(([field], k) =>
      checkEqual(placed[Fields.indexOf(field)], String(problem.give.length - k), `${what}: mark of ${field}`));
    const reason = await page.locator("#reason").evaluate((e) => (e.hidden ? "" : e.textContent));
    // The reason for no triangle, or the note on a triangle whose rounded sides look aligned.
    checkEqual(reason, want.reason ? want.reason.text : want.note ? want.note.text : "", `${what}: reason`);
    if (want.triangles.length > 0) {
      await checkTriangle(page, want.triangles[0], what);
      checkEqual(await page.locator("#properties-table tbody tr").count(), 23, `${what}: properties rows`);
    } else {
      // No triangle: the given fields show what was typed, the others are dimmed, nothing is drawn.
      for (const [field, text] of problem.give) checkEqual(await textbox(page, field).inputValue(), text, `${what}: ${field}`);
      checkEqual(await page.locator("#figure path.arc").count(), 0, `${what}: no arcs`);
      checkEqual(await page.locator("#figure circle.outcome").getAttribute("stroke"), "#ff0000", `${what}: red circle`);
    }
    const second = page.getByRole("checkbox", {name: "2° Triangolo", exact: true});
    checkEqual(await second.isEnabled(), want.outcome === 3, `${what}: 2° Triangolo enabled`);
    if (problem.second) {
      check(want.outcome === 3, `${what}: the command line finds two triangles`);
      await second.check();
      await checkTriangle(page, want.triangles[1], `${what}, second triangle`);
      checkEqual(await page.locator("#figure circle.outcome").getAttribute("stroke"), "#000000", `${what}: black circle`);
      await second.uncheck();
      await checkTriangle(page, want.triangles[0], `${what}, first triangle again`);
      await page.waitForTimeout(80); // the circle's flash
      checkEqual(await page.locator("#figure circle.outcome").getAttribute("stroke"), "#00c000", `${what}: green circle`);
    }
    // The worked solution is there, folded.
    checkEqual(await page.locator("#worked").evaluate((e) => e.open), false, `${what}: worked solution folded`);
    check((await page.locator("#worked-text").textContent()).length > 50, `${what}: worked solution written`);
  }
}

async function testUnitSwitch(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, [["a", "7"], ["b", "8"], ["c", "9"]]);
  for (const unit of ["Rad", "Dms", "Grad", "Deg"]) {
    await chooseUnit(page, unit);
    await checkTriangle(page, cliSolve(unit, [["a", "7"], ["b", "8"], ["c", "9"]]).triangles[0], `unit switched to ${unit}`);
  }
}

async function testNewDocument(page, url) {
  await openPage(page, url);
  const want = cliSolve("Grad", []);
  await checkTriangle(page, want.triangles[0], "new document");
  checkEqual(await statusText(page), want.status, "new document: status");
  checkEqual(await page.getByRole("radio", {name: "Grad", exact: true}).isChecked(), true, "new document: Grad");
  checkEqual((await marks(page)).join(","), "3,2,1,,,,,", "new document: marks");
}

async function testContract(page, url) {
  await openPage(page, url);
  for (const name of Fields) {
    const box = textbox(page, name);
    checkEqual(await box.count(), 1, `one textbox named ${name}`);
    checkEqual(await box.evaluate((e) => e.tagName), "INPUT", `${name} is an input`);
  }
  for (const name of Object.keys(Units))
    checkEqual(await page.getByRole("radio", {name, exact: true}).count(), 1, `one radio button named ${name}`);
  checkEqual(await page.getByRole("status").count(), 1, "one status");
  checkEqual(await page.getByRole("checkbox", {name: "2° Triangolo", exact: true}).count(), 1, "the checkbox 2° Triangolo");
}

async function testBadInput(page, url) {
  for (const bad of BadInputs) {
    await openPage(page, url);
    await chooseUnit(page, bad.unit);
    const before = await fieldTexts(page);
    const marksBefore = await marks(page);
    const box = textbox(page, bad.field);
    await box.fill(bad.text);
    await box.press("Enter");
    const what = `bad input ${bad.field}=${bad.text} (${bad.unit})`;
    checkEqual(await box.evaluate((e) => e === document.activeElement), true, `${what}: Enter keeps the focus`);
    await box.press("Tab");
    checkEqual(await box.getAttribute("aria-invalid"), "true", `${what}: aria-invalid`);
    checkEqual(await box.evaluate((e) => getComputedStyle(e).backgroundColor), "rgb(255, 0, 0)", `${what}: red`);
    check((await box.evaluate((e) => document.getElementById(e.getAttribute("aria-describedby")).textContent)).includes(bad.reason),
          `${what}: the reason as description`);
    checkEqual(await statusText(page), bad.reason, `${what}: status`);
    const after = await fieldTexts(page);
    after[Fields.indexOf(bad.field)] = before[Fields.indexOf(bad.field)];
    checkEqual(after.join("|"), before.join("|"), `${what}: other fields unchanged`);
    checkEqual((await marks(page)).join(","), marksBefore.join(","), `${what}: nothing committed`);
    // A valid text gives the field its colour back, and is committed.
    await box.fill("1");
    await box.press("Tab");
    checkEqual(await box.getAttribute("aria-invalid"), null, `${what}: valid again`);
    checkEqual((await marks(page))[Fields.indexOf(bad.field)], "1", `${what}: then committed`);
  }
  // "." alone becomes "0," as in the window, red until a digit follows.
  await openPage(page, url);
  const box = textbox(page, "a");
  await box.fill("");
  await box.pressSequentially(".");
  checkEqual(await box.inputValue(), "0,", "a lone point becomes 0,");
  checkEqual(await box.getAttribute("aria-invalid"), "true", "0, is not yet a value");
  await box.pressSequentially("5");
  checkEqual(await box.getAttribute("aria-invalid"), null, "0,5 is a value");
}

// A refused text stays in its field, red with its reason, while the user goes on elsewhere: it is not
// committed and not used, and nothing puts the old value back in its place until it is mended or Esc.
async function testInvalidStays(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  const a = textbox(page, "a");
  const b = textbox(page, "b");
  const marksBefore = await marks(page);
  await a.fill("abc");
  await b.click();
  const what = "a = abc, then a click in b";
  checkEqual(await a.inputValue(), "abc", `${what}: the typed text stays`);
  checkEqual(await a.getAttribute("aria-invalid"), "true", `${what}: aria-invalid`);
  checkEqual(await a.evaluate((e) => getComputedStyle(e).backgroundColor), "rgb(255, 0, 0)", `${what}: red`);
  check((await a.evaluate((e) => document.getElementById(e.getAttribute("aria-describedby")).textContent)).includes("Numero non valido"),
        `${what}: the reason as description`);
  checkEqual((await marks(page)).join(","), marksBefore.join(","), `${what}: nothing committed`);
  // Another field committed solves without a's text: a stays red, the triangle is the one of a = 100.
  await b.fill("120");
  await b.press("Tab");
  const want = cliSolve("Deg", [["b", "120"]]);
  const texts = await fieldTexts(page);
  for (let k = 1; k < 8; ++k) checkEqual(texts[k], want.triangles[0][JsonKeys[k]].text, `${what}, b = 120: ${Fields[k]}`);
  checkEqual(await a.inputValue(), "abc", `${what}, b = 120: a still shows what was typed`);
  checkEqual(await a.getAttribute("aria-invalid"), "true", `${what}, b = 120: a still red`);
  checkEqual(await statusText(page), want.status, `${what}, b = 120: status`);
  // A unit switch keeps it too; Esc gives the field back the value the triangle was solved with.
  await chooseUnit(page, "Rad");
  checkEqual(await a.inputValue(), "abc", `${what}, unit switched: a still shows what was typed`);
  await screenshotInvalid(page);
  await a.focus();
  await a.press("Escape");
  checkEqual(await a.inputValue(), want.triangles[0].a.text, `${what}, Esc: the committed value again`);
  checkEqual(await a.getAttribute("aria-invalid"), null, `${what}, Esc: no longer red`);
  checkEqual((await marks(page))[0], "3", `${what}, Esc: a not committed`);
  // Mended instead: the text becomes valid and is committed when the field is left.
  await openPage(page, url);
  await a.fill("abc");
  await b.click();
  await a.fill("90");
  await a.press("Tab");
  checkEqual(await a.getAttribute("aria-invalid"), null, "a mended: valid");
  checkEqual((await marks(page))[0], "1", "a mended: committed");
  checkEqual(await a.inputValue(), "90", "a mended: its value");
}

async function screenshotInvalid(page) {
  mkdirSync(Shots, {recursive: true});
  await page.screenshot({path: path.join(Shots, "talmeo-web-invalid.png"), fullPage: false});
}

async function testKeyboard(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await page.locator("#mark1").focus();
  await page.keyboard.press("Enter"); // a mark opens its field, text selected
  checkEqual(await page.evaluate(() => document.activeElement.id), "field1", "Enter on a mark opens its field");
  await page.keyboard.type("6");
  await page.keyboard.press("Enter"); // commits and goes on to the next mark
  checkEqual(await page.evaluate(() => document.activeElement.id), "mark2", "Enter in a field moves to the next mark");
  await page.keyboard.press("Enter");
  await page.keyboard.type("8");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Enter");
  await page.keyboard.type("10");
  await page.keyboard.press("Enter");
  await checkTriangle(page, cliSolve("Deg", [["a", "6"], ["b", "8"], ["c", "10"]]).triangles[0], "typed with the keyboard alone");
}

async function testNumberTexts(page, url) {
  await openPage(page, url);
  const lines = execFileSync(NumberTable, ["3000", "25"], {encoding: "utf8"}).trim().split("\n");
  const wanted = lines.map((line) => line.split(" "));
  const got = await page.evaluate((hexes) => hexes.map((hex) => window.talmeo.core.numberTextOfBits(hex)),
                                  wanted.map(([hex]) => hex));
  let wrong = 0;
  wanted.forEach(([hex, text], k) => {
    if (got[k] !== text && wrong++ < 10) console.log(`not ok - number text of ${hex}: got ${got[k]}, want ${text}`);
  });
  check(wrong === 0, `the browser build's number texts equal the desktop's (${wanted.length} values, ${wrong} differ)`);
}

async function testOffline(context, page, url, requests) {
  await openPage(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector("html[data-ready=true]");
  check(await page.evaluate(() => navigator.serviceWorker.controller !== null), "a service worker controls the page");
  // The browser fetches the manifest's icon on its own, late: let it finish before counting.
  await page.waitForLoadState("networkidle");
  await page.waitForTimeout(1500);
  const served = requests.length;
  await context.setOffline(true);
  await openPage(page, url);
  checkEqual(await statusText(page), "E' possibile costruire un solo triangolo", "offline: the page opens solved");
  await context.setOffline(false);
  checkEqual(requests.length, served, "offline: nothing asked of the server");
  // Installable: Chromium finds nothing missing (manifest, icon, service worker).
  const devtools = await context.newCDPSession(page);
  const {installabilityErrors} = await devtools.send("Page.getInstallabilityErrors");
  checkEqual(installabilityErrors.map((e) => e.errorId).join(", "), "", "installable as an app");
  await devtools.detach();
}

async function screenshots(page, url) {
  mkdirSync(Shots, {recursive: true});
  for (const width of [1280, 360]) {
    await page.setViewportSize({width, height: width === 360 ? 780 : 900});
    await openPage(page, url);
    await chooseUnit(page, "Deg");
    await type(page, [["a", "3"], ["b", "4"], ["Alfa", "30"]]);
    await page.locator("#worked summary").click();
    await page.screenshot({path: path.join(Shots, `talmeo-web-${width}.png`), fullPage: true});
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    checkEqual(overflow, 0, `nothing wider than the window at ${width} px`);
  }
  await page.setViewportSize({width: 1280, height: 900});
}

const server = await serve(Site);
const browser = await startChromium();
const foreign = [];
try {
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  page.setDefaultTimeout(15000);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  browser.context.on("request", (request) => {
    if (!request.url().startsWith(server.url)) foreign.push(request.url());
  });
  const steps = [["new document", () => testNewDocument(page, server.url)],
                 ["accessibility contract", () => testContract(page, server.url)],
                 ["problems", () => testProblems(page, server.url)],
                 ["unit switch", () => testUnitSwitch(page, server.url)],
                 ["bad input", () => testBadInput(page, server.url)],
                 ["invalid entry stays", () => testInvalidStays(page, server.url)],
                 ["keyboard", () => testKeyboard(page, server.url)],
                 ["number texts", () => testNumberTexts(page, server.url)],
                 ["screenshots", () => screenshots(page, server.url)],
                 ["offline", () => testOffline(browser.context, page, server.url, server.requests)]];
  for (const [name, step] of steps) {
    const failed = failures;
    try {
      await step();
    } catch (error) {
      check(false, `${name}: ${error.message.split("\n")[0]}`);
    }
    console.log(`${failures === failed ? "ok" : "FAILED"} - ${name}`);
  }
  checkEqual(errors.join("; "), "", "no script errors");
  checkEqual(foreign.join(" "), "", "no request beyond the page's own server");
} finally {
  await browser.close();
  await server.close();
}
console.log(`${passes} checks passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
