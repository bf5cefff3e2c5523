// Browser tests of the page in build/web/site: headless Chromium types a table of problems into the page,
// through the accessible names a screen reader uses, and every field, the status and the reason must
// read exactly what `talmeo-cli solve --json --reason` writes for the same problem; bad input must turn
// its field red with the desktop's reason, commit nothing and stay until mended or Esc; the page must keep working offline; the browser build's number texts
// must equal the desktop's. Screenshots at 1280 and 360 pixels wide go to build/web/screenshots/.
//
//   node tests/run-browser-tests.mjs      (from web/; paths below can be changed by the environment)
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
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
      checkEqual(await page.locator("#picture path.arc").count(), 0, `${what}: no arcs`);
      checkEqual(await page.locator("#picture circle.outcome").getAttribute("stroke"), "#ff0000", `${what}: red circle`);
    }
    const second = page.getByRole("checkbox", {name: "2° Triangolo", exact: true});
    checkEqual(await second.isEnabled(), want.outcome === 3, `${what}: 2° Triangolo enabled`);
    if (problem.second) {
      check(want.outcome === 3, `${what}: the command line finds two triangles`);
      await second.check();
      await checkTriangle(page, want.triangles[1], `${what}, second triangle`);
      checkEqual(await page.locator("#picture circle.outcome").getAttribute("stroke"), "#000000", `${what}: black circle`);
      await second.uncheck();
      await checkTriangle(page, want.triangles[0], `${what}, first triangle again`);
      await page.waitForTimeout(80); // the circle's flash
      checkEqual(await page.locator("#picture circle.outcome").getAttribute("stroke"), "#00c000", `${what}: green circle`);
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


// ---- The drawing, its downloads, the vertex drag and undo ------------------------------------------
const pictureTexts = (page) => page.locator("#picture svg text.label").allTextContents();

// The labels of `talmeo-cli draw` (the desktop's drawing code) for the same problem.
function cliLabels(unit, give) {
  const folder = mkdtempSync(path.join(tmpdir(), "talmeo-draw-"));
  try {
    const file = path.join(folder, "d.svg");
    execFileSync(Cli, ["draw", "--unit", Units[unit], "-o", file, "a=100", "b=100", "c=100",
                       ...give.map(([field, text]) => `${CliNames[field]}=${text}`)], {encoding: "utf8"});
    const svg = readFileSync(file, "utf8");
    return [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1].trim()).filter((t) => t !== "");
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

async function testDrawing(page, url) {
  for (const problem of [
    {unit: "Deg", give: [["a", "3"], ["b", "4"], ["c", "5"]]},
    {unit: "Grad", give: [["a", "7"], ["b", "5"], ["Gamma", "50"]]},
    {unit: "Rad", give: [["Perimetro", "20"], ["Alfa", "0,7"], ["Beta", "1,1"]]},
  ]) {
    await openPage(page, url);
    await chooseUnit(page, problem.unit);
    await type(page, problem.give);
    const what = `drawing of ${problem.give.map((g) => g.join("=")).join(" ")}`;
    checkEqual(await page.locator("#picture svg").count(), 1, `${what}: one SVG picture`);
    checkEqual(await page.getByRole("checkbox", {name: "Etichette", exact: true}).isChecked(), true, `${what}: labels on`);
    // Word for word (Qt's SVG writes a unit after a space as a text of its own).
    const words = (texts) => texts.join(" ").split(/\s+/).filter((w) => w !== "").sort().join(" ");
    checkEqual(words(await pictureTexts(page)), words(cliLabels(problem.unit, problem.give)),
               `${what}: the labels of talmeo-cli draw`);
    checkEqual(await page.locator("#picture svg text.label[font-weight=bold]").count(), 3, `${what}: the givens bold`);
  }
  await page.getByRole("checkbox", {name: "Etichette", exact: true}).uncheck();
  checkEqual(await page.locator("#picture svg text").count(), 0, "labels off: no text");
  checkEqual(await page.locator("#picture svg path.arc").count(), 3, "labels off: the arcs");
  await page.getByRole("checkbox", {name: "Etichette", exact: true}).check();
}

// Counts the pixels of a PNG (bytes) that are clearly not the background, in the page.
async function inkOfPng(page, bytes) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let ink = 0;
    for (let k = 0; k < pixels.length; k += 4)
      if (pixels[k] + pixels[k + 1] + pixels[k + 2] < 3 * 200) ++ink;
    return {width: canvas.width, height: canvas.height, ink};
  }, bytes.toString("base64"));
}

async function downloaded(page, name) {
  const [download] = await Promise.all([page.waitForEvent("download"),
                                        page.getByRole("button", {name, exact: true}).click()]);
  return {name: download.suggestedFilename(), bytes: readFileSync(await download.path())};
}

async function testDownloads(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, [["a", "3"], ["b", "4"], ["c", "5"]]);
  const svg = await downloaded(page, "Esporta disegno SVG");
  checkEqual(svg.name, "talmeo.svg", "SVG download: its name");
  const text = svg.bytes.toString("utf8");
  check(text.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""), "SVG download: an SVG document");
  const labels = [...text.matchAll(/<text class="label"[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
  checkEqual(labels.join(" | "), (await pictureTexts(page)).join(" | "), "SVG download: the picture's labels");
  checkEqual(text, await page.evaluate(() => window.talmeo.doc().svg(376, true)), "SVG download: the module's picture");
  const png = await downloaded(page, "Esporta disegno PNG");
  checkEqual(png.name, "talmeo.png", "PNG download: its name");
  checkEqual(png.bytes.subarray(1, 4).toString("latin1"), "PNG", "PNG download: a PNG file");
  mkdirSync(Shots, {recursive: true});
  writeFileSync(path.join(Shots, "talmeo-web-download.png"), png.bytes);
  const labelled = await inkOfPng(page, png.bytes);
  checkEqual(`${labelled.width}x${labelled.height}`, "752x752", "PNG download: twice the picture's pixels");
  await page.getByRole("checkbox", {name: "Etichette", exact: true}).uncheck();
  const bare = await inkOfPng(page, (await downloaded(page, "Esporta disegno PNG")).bytes);
  await page.getByRole("checkbox", {name: "Etichette", exact: true}).check();
  // The labels' ink: every label's text is drawn into the PNG.
  check(labelled.ink > bare.ink + 1500, `PNG download: the labels drawn (ink ${labelled.ink} against ${bare.ink} without)`);
}

const number = (text) => Number(text.replace(",", "."));
const distance = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]);
const vertexPoints = async (page) => {
  const v = await page.evaluate(() => window.talmeo.doc().vertices());
  return [[v[0], v[1]], [v[2], v[3]], [v[4], v[5]]];
};
// User units per CSS pixel of the drawing as shown.
const unitsPerPixel = (page) => page.evaluate(() => 100000 / document.getElementById("handles").getBoundingClientRect().width);

// The sides a, b, c that vertices make, at the scale of the sides Sides the triangle Start had.
function sidesOf(vertices, start, sides) {
  const unit = sides[0] / distance(start[1], start[2]);
  return [distance(vertices[1], vertices[2]) * unit, distance(vertices[2], vertices[0]) * unit,
          distance(vertices[0], vertices[1]) * unit];
}

async function sideValues(page) {
  return [number(await textbox(page, "a").inputValue()), number(await textbox(page, "b").inputValue()),
          number(await textbox(page, "c").inputValue())];
}

function checkClose(got, want, tolerance, what) {
  check(got.every((g, k) => Math.abs(g - want[k]) <= tolerance * want[k]),
        `${what}: got ${got.map((g) => g.toFixed(4)).join(", ")}, want ${want.map((w) => w.toFixed(4)).join(", ")}`);
}

async function handleCentre(page, name) {
  const box = await page.getByRole("button", {name, exact: true}).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

async function testVertexDrag(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, [["a", "3"], ["b", "4"], ["Gamma", "90"]]);
  const before = await fieldTexts(page);
  const marksBefore = await marks(page);
  const start = await vertexPoints(page);
  const startSides = await sideValues(page);
  const units = await unitsPerPixel(page);
  const [x, y] = await handleCentre(page, "Vertice A");
  await page.mouse.move(x, y);
  await page.mouse.down();
  const steps = [[10, -5], [20, -10], [30, -15], [40, -20]];
  for (const [dx, dy] of steps) await page.mouse.move(x + dx, y + dy);
  // Mid-drag: the fields follow the triangle the pointer makes; nothing is committed yet.
  const moved = [[start[0][0] + 40 * units, start[0][1] + 20 * units], start[1], start[2]];
  const want = sidesOf(moved, start, startSides);
  checkClose(await sideValues(page), want, 1e-3, "mid-drag: the sides follow the pointer");
  checkEqual((await marks(page)).join(","), marksBefore.join(","), "mid-drag: the givens unchanged");
  check((await fieldTexts(page))[3] !== before[3], "mid-drag: the angles follow");
  checkEqual(await statusText(page), "E' possibile costruire un solo triangolo", "mid-drag: the status follows");
  await page.mouse.up();
  // Released: a, b, c are the givens, as if typed in that order.
  checkClose(await sideValues(page), want, 1e-3, "released: the sides");
  checkEqual((await marks(page)).join(","), "3,2,1,,,,,", "released: a, b, c given");
  check((await page.locator("#drag-announce").textContent()).includes("Lato b"), "released: the new sides announced");
  const dragged = await fieldTexts(page);
  // Ctrl+Z: the givens before the drag; Ctrl+Y and Ctrl+Shift+Z: the drag again.
  await page.locator("body").click({position: {x: 2, y: 2}});
  await page.keyboard.press("Control+z");
  checkEqual((await fieldTexts(page)).join("|"), before.join("|"), "Ctrl+Z: the fields before the drag");
  checkEqual((await marks(page)).join(","), marksBefore.join(","), "Ctrl+Z: the givens before the drag");
  await page.keyboard.press("Control+y");
  checkEqual((await fieldTexts(page)).join("|"), dragged.join("|"), "Ctrl+Y: the drag again");
  await page.keyboard.press("Control+z");
  await page.keyboard.press("Control+Shift+z");
  checkEqual((await fieldTexts(page)).join("|"), dragged.join("|"), "Ctrl+Shift+Z: the drag again");
  // Typed givens go back too, step by step: c typed, then undone twice to before the drag.
  await type(page, [["c", "6"]]);
  await page.keyboard.press("Control+z");
  checkEqual((await fieldTexts(page)).join("|"), dragged.join("|"), "Ctrl+Z after typing: the dragged triangle");
  await page.keyboard.press("Control+z");
  checkEqual((await fieldTexts(page)).join("|"), before.join("|"), "Ctrl+Z twice: the typed triangle");
  // In a field with an edit not committed, Ctrl+Z undoes the typing and leaves the givens alone.
  const a = textbox(page, "a");
  await a.click();
  await a.press("End");
  await a.pressSequentially("7");
  await a.press("Control+z");
  checkEqual(await a.inputValue(), before[0], "Ctrl+Z in a field: the typing undone");
  checkEqual((await marks(page)).join(","), marksBefore.join(","), "Ctrl+Z in a field: the givens unchanged");
  // At least 50 steps back: 60 values of c committed, then undone one by one.
  const [undone, first] = await page.evaluate(() => {
    const doc = window.talmeo.doc();
    const start = doc.fieldText(1);
    doc.edit(1, "3,5");
    doc.commit(1);
    const after = doc.fieldText(1);
    for (let k = 0; k < 59; ++k) {
      doc.edit(3, String(5 + k / 10).replace(".", ","));
      doc.commit(3);
    }
    let steps = 0;
    while (steps < 59 && doc.undo()) ++steps;
    const back = doc.fieldText(1) === after && doc.fieldText(3) !== "5,9";
    doc.undo();
    return [steps, back && doc.fieldText(1) === start];
  });
  checkEqual(undone, 59, "59 commits undone one by one");
  check(first, "the 60th undo: the value before all of them");
}

// A finger drags a vertex as the pointer does (touch events through the DevTools protocol).
async function testVertexTouch(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, [["a", "3"], ["b", "4"], ["c", "5"]]);
  const start = await vertexPoints(page);
  const sides = await sideValues(page);
  const units = await unitsPerPixel(page);
  const [x, y] = await handleCentre(page, "Vertice B");
  const devtools = await page.context().newCDPSession(page);
  await devtools.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 1});
  const touch = (type, px, py) => devtools.send("Input.dispatchTouchEvent",
    {type, touchPoints: type === "touchEnd" ? [] : [{x: px, y: py, id: 1}]});
  await touch("touchStart", x, y);
  for (let k = 1; k <= 6; ++k) await touch("touchMove", x - 5 * k, y + 2 * k);
  const moved = [start[0], [start[1][0] - 30 * units, start[1][1] - 12 * units], start[2]];
  checkClose(await sideValues(page), sidesOf(moved, start, sides), 1e-3, "touch drag of Vertice B: the sides follow");
  await touch("touchEnd", x - 30, y + 12);
  checkClose(await sideValues(page), sidesOf(moved, start, sides), 1e-3, "touch drag of Vertice B: released");
  checkEqual((await marks(page)).slice(0, 3).join(","), "3,2,1", "touch drag of Vertice B: a, b, c given");
  await devtools.send("Emulation.setTouchEmulationEnabled", {enabled: false});
  await devtools.detach();
}

async function testVertexKeys(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, [["a", "3"], ["b", "4"], ["c", "5"]]);
  const handle = page.getByRole("button", {name: "Vertice A", exact: true});
  checkEqual(await handle.count(), 1, "one control named Vertice A");
  for (const name of ["Vertice B", "Vertice C"])
    checkEqual(await page.getByRole("button", {name, exact: true}).count(), 1, `one control named ${name}`);
  for (const [key, pixels, dx, dy] of [["ArrowRight", 4, 1, 0], ["ArrowDown", 4, 0, -1], ["Shift+ArrowLeft", 20, -1, 0]]) {
    const start = await vertexPoints(page);
    const sides = await sideValues(page);
    const units = await unitsPerPixel(page);
    await handle.focus();
    await page.keyboard.press(key);
    const moved = [[start[0][0] + dx * pixels * units, start[0][1] + dy * pixels * units], start[1], start[2]];
    checkClose(await sideValues(page), sidesOf(moved, start, sides), 1e-6, `${key} on Vertice A: the sides`);
    checkEqual((await marks(page)).slice(0, 3).join(","), "3,2,1", `${key} on Vertice A: a, b, c given`);
    checkEqual(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "Vertice A",
               `${key} on Vertice A: the focus stays`);
  }
}

async function testDragStop(page, url) {
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, [["a", "3"], ["b", "4"], ["c", "5"]]);
  // Vertex A pulled through side BC, to the far side: the triangle would turn flat and over.
  const [ax, ay] = await handleCentre(page, "Vertice A");
  const [bx, by] = await handleCentre(page, "Vertice B");
  const [cx, cy] = await handleCentre(page, "Vertice C");
  const [mx, my] = [(bx + cx) / 2, (by + cy) / 2];
  await page.mouse.move(ax, ay);
  await page.mouse.down();
  for (let k = 1; k <= 12; ++k) await page.mouse.move(ax + (mx - ax) * k / 10, ay + (my - ay) * k / 10);
  const stop = await page.evaluate(() => window.talmeo.doc().dragStop());
  check(stop !== "", "a drag through the opposite side stops");
  checkEqual((await page.getByRole("status").textContent()).trim(), stop, "the status says why it stopped");
  await page.mouse.up();
  checkEqual(await statusText(page), stop, "released: the status says why it stopped");
  check((await page.locator("#drag-announce").textContent()).startsWith(stop), "released: announced");
  checkEqual((await marks(page)).slice(0, 3).join(","), "3,2,1", "released at the limit: a, b, c given");
  check(await page.evaluate(() => window.talmeo.doc().outcome() > 0), "released at the limit: still a triangle");
}

// Frame times of a drag (figures, not a test): 200 pointer moves of vertex A around a small circle, each
// frame timed in the page from the pointer event to the page written again (the module's share apart).
async function dragFigures(page, url, width, give) {
  await page.setViewportSize({width, height: 900});
  await openPage(page, url);
  await chooseUnit(page, "Deg");
  await type(page, give);
  const shape = give.map((g) => g.join("=")).join(" ");
  const [x, y] = await handleCentre(page, "Vertice A");
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.evaluate(() => { window.talmeo.frameTimes = []; });
  for (let k = 0; k < 200; ++k) {
    const angle = (k / 200) * 2 * Math.PI;
    await page.mouse.move(x + 25 * Math.sin(angle), y + 25 * (1 - Math.cos(angle)));
  }
  const frames = await page.evaluate(() => window.talmeo.frameTimes);
  // The module alone: a move and the labelled SVG of the live triangle, 200 times.
  const module = await page.evaluate(() => {
    const doc = window.talmeo.doc();
    const times = [];
    const v = doc.vertices();
    for (let k = 0; k < 200; ++k) {
      const angle = (k / 200) * 2 * Math.PI;
      const t0 = performance.now();
      doc.moveVertex(0, v[0] + 3000 * Math.sin(angle), v[1] + 3000 * (1 - Math.cos(angle)));
      doc.svg(376, true);
      times.push(performance.now() - t0);
    }
    return times;
  });
  await page.mouse.up();
  const stats = (times) => {
    const sorted = [...times].sort((p, q) => p - q);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return `median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms, max ${sorted[sorted.length - 1].toFixed(2)} ms (${times.length} frames)`;
  };
  console.log(`# drag frame of ${shape} at ${width} px, pointer event to page written: ${stats(frames.map((f) => f.total))}`);
  console.log(`#   of which the module (move, texts, SVG): ${stats(frames.map((f) => f.module))}`);
  console.log(`# module alone, move + labelled SVG: ${stats(module)}`);
  await page.setViewportSize({width: 1280, height: 900});
}

async function dragScreenshots(page, url) {
  mkdirSync(Shots, {recursive: true});
  for (const width of [1280, 360]) {
    await page.setViewportSize({width, height: width === 360 ? 780 : 900});
    await openPage(page, url);
    await chooseUnit(page, "Deg");
    await type(page, [["a", "3"], ["b", "4"], ["Alfa", "30"]]);
    await page.getByRole("button", {name: "Vertice C", exact: true}).scrollIntoViewIfNeeded();
    await page.waitForTimeout(80); // the circle's flash
    await page.screenshot({path: path.join(Shots, `talmeo-web-labels-${width}.png`)});
    const [x, y] = await handleCentre(page, "Vertice C");
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let k = 1; k <= 5; ++k) await page.mouse.move(x - 6 * k, y - 8 * k);
    await page.screenshot({path: path.join(Shots, `talmeo-web-drag-${width}.png`)});
    await page.mouse.up();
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
    // The drawing's downloads are blobs made in the page.
    if (!request.url().startsWith(server.url) && !request.url().startsWith("blob:")) foreign.push(request.url());
  });
  const steps = [["new document", () => testNewDocument(page, server.url)],
                 ["accessibility contract", () => testContract(page, server.url)],
                 ["problems", () => testProblems(page, server.url)],
                 ["unit switch", () => testUnitSwitch(page, server.url)],
                 ["bad input", () => testBadInput(page, server.url)],
                 ["invalid entry stays", () => testInvalidStays(page, server.url)],
                 ["keyboard", () => testKeyboard(page, server.url)],
                 ["number texts", () => testNumberTexts(page, server.url)],
                 ["drawing", () => testDrawing(page, server.url)],
                 ["drawing downloads", () => testDownloads(page, server.url)],
                 ["vertex drag and undo", () => testVertexDrag(page, server.url)],
                 ["vertex dragged by touch", () => testVertexTouch(page, server.url)],
                 ["vertex moved by the arrow keys", () => testVertexKeys(page, server.url)],
                 ["vertex stopped at the limit", () => testDragStop(page, server.url)],
                 ["drag frame times", async () => {
                   for (const w of [1280, 360]) await dragFigures(page, server.url, w, [["a", "7"], ["b", "8"], ["c", "9"]]);
                   await dragFigures(page, server.url, 1280, [["a", "10"], ["b", "1"], ["Gamma", "170"]]);
                 }],
                 ["drag screenshots", () => dragScreenshots(page, server.url)],
                 ["screenshots", () => screenshots(page, server.url)],
                 ["offline", () => testOffline(browser.context, page, server.url, server.requests)]];
  // TALMEO_WEB_TESTS=name,name runs only those steps (while working on them).
  const only = process.env.TALMEO_WEB_TESTS ? process.env.TALMEO_WEB_TESTS.split(",") : null;
  for (const [name, step] of steps) {
    if (only && !only.includes(name)) continue;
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
