// The page's script: shows one triangle document of the WebAssembly core (talmeo-core.js) and forwards
// the user's edits to it, as the desktop's document window does; the core holds the desktop's problem
// model, which checks, words, commits and solves.
//
// Every keystroke goes to the model (edit); the field is red, with aria-invalid and the model's reason as
// its description, while the model refuses its text. Leaving the field or clicking its mark commits it;
// the model then solves and everything on the page is written again from it: the eight fields, the given
// marks, the status (a live region, so that a screen reader reads the outcome), "2° Triangolo", the
// drawing, the properties, the reason for no triangle and the worked solution. A refused text is never
// committed nor used, and stays in its field, red with its reason, until it is mended or Esc gives the
// field back its committed text.
"use strict";

(function () {
  const Ids = [1, 2, 3, 4, 5, 6, 7, 8];
  const ReaderNames = {1: "Lato a", 2: "Lato b", 3: "Lato c", 4: "Angolo Alfa", 5: "Angolo Beta",
                       6: "Angolo Gamma", 7: "Superficie", 8: "Perimetro"};
  const UnitReaderNames = ["Gradi sessagesimali (Deg)", "Gradi, primi, secondi (Dms)",
                           "Gradi centesimali (Grad)", "Radianti (Rad)"];
  const Svg = "http://www.w3.org/2000/svg";
  const FlashMilliseconds = 50;

  const $ = (id) => document.getElementById(id);
  const field = (id) => $("field" + id);
  const mark = (id) => $("mark" + id);
  const isAngle = (id) => id >= 4 && id <= 6;

  let doc = null;
  let core = null;
  let flashTimer = 0;
  let lastStatus = "";

  // ---- Writing the page from the document ---------------------------------------------------------
  function describeField(id) {
    const input = field(id);
    const parts = [];
    if (isAngle(id)) parts.push("Unità di misura: " + UnitReaderNames[doc.unit()]);
    const reason = input.dataset.reason || "";
    if (reason) parts.push(reason);
    const descriptionId = "field" + id + "-description";
    let description = $(descriptionId);
    if (!description) {
      description = document.createElement("span");
      description.id = descriptionId;
      description.className = "visually-hidden";
      input.after(description);
      input.setAttribute("aria-describedby", descriptionId);
    }
    description.textContent = parts.join("; ");
  }

  function showField(id) {
    const input = field(id);
    const text = doc.fieldText(id);
    if (input.value !== text) input.value = text;
    setValidity(id, doc.fieldReason(id));
    input.classList.toggle("dimmed", doc.fieldDimmed(id));
  }

  function setValidity(id, reason) {
    const input = field(id);
    input.dataset.reason = reason;
    input.classList.toggle("invalid", reason !== "");
    if (reason) {
      input.setAttribute("aria-invalid", "true");
      input.title = reason;
    } else {
      input.removeAttribute("aria-invalid");
      input.removeAttribute("title");
    }
    describeField(id);
  }

  function showMarks() {
    for (const id of Ids) {
      const place = doc.givenMark(id);
      const button = mark(id);
      button.textContent = place;
      button.setAttribute("aria-pressed", place ? "true" : "false");
      button.setAttribute("aria-label", ReaderNames[id] + (place ? ": dato, posizione " + place : ": non dato"));
    }
  }

  function setStatus(text) {
    // Written again even when unchanged, so that a screen reader reads every outcome.
    const status = $("status");
    if (text === lastStatus && status.textContent === text) {
      status.textContent = "";
      requestAnimationFrame(() => { status.textContent = text; });
    } else {
      status.textContent = text;
    }
    lastStatus = text;
  }

  function showOutcome() {
    setStatus(doc.status());
    $("status-reason").textContent = doc.reasonSummary();
    const reason = doc.reason();
    $("reason").hidden = reason === "";
    $("reason").textContent = reason;
    const second = $("second");
    second.disabled = !doc.secondEnabled();
    second.checked = doc.secondChecked();
  }

  function arcPath(arc) {
    const x1 = arc.x + arc.r * Math.cos(arc.start);
    const y1 = arc.y + arc.r * Math.sin(arc.start);
    const x2 = arc.x + arc.r * Math.cos(arc.end);
    const y2 = arc.y + arc.r * Math.sin(arc.end);
    let span = (arc.end - arc.start) % (2 * Math.PI);
    if (span < 0) span += 2 * Math.PI;
    // Counter-clockwise in the figure's own coordinates (y upwards): the positive-angle direction.
    return `M ${x1} ${y1} A ${arc.r} ${arc.r} 0 ${span > Math.PI ? 1 : 0} 1 ${x2} ${y2}`;
  }

  function svgElement(name, attributes) {
    const element = document.createElementNS(Svg, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    return element;
  }

  function drawCircle(group, circle, radius, width) {
    let element = group.querySelector("circle.outcome");
    if (!element) {
      element = svgElement("circle", {class: "outcome", cx: 0, cy: 0, r: radius, fill: "none",
                                      "vector-effect": "non-scaling-stroke"});
      group.prepend(element);
    }
    element.setAttribute("stroke", circle.color);
    element.setAttribute("stroke-width", width);
  }

  function showFigure(flash) {
    const figure = doc.figure();
    const group = $("figure");
    group.replaceChildren();
    // The circle's flash: first the other width for an instant, then the final one.
    const finalWidth = figure.circle.width;
    const firstWidth = finalWidth === 5 ? 1 : 5;
    clearTimeout(flashTimer);
    if (flash) {
      drawCircle(group, figure.circle, figure.radius, firstWidth);
      flashTimer = setTimeout(() => drawCircle(group, figure.circle, figure.radius, finalWidth), FlashMilliseconds);
    } else {
      drawCircle(group, figure.circle, figure.radius, finalWidth);
    }
    for (const arc of figure.arcs) {
      group.append(svgElement("path", {class: "arc", d: arcPath(arc), fill: "none", stroke: arc.color,
                                       "stroke-width": arc.width, "vector-effect": "non-scaling-stroke"}));
    }
    for (const side of figure.sides) {
      group.append(svgElement("line", {class: "side", x1: side.x1, y1: side.y1, x2: side.x2, y2: side.y2,
                                       stroke: side.color, "stroke-width": side.width,
                                       "stroke-linecap": "round", "vector-effect": "non-scaling-stroke"}));
    }
    const outcome = doc.outcome();
    $("drawing").setAttribute("aria-label", outcome > 0 ? "Disegno del triangolo"
      : outcome === 0 ? "Disegno del triangolo: nessun triangolo, impossibile costruire triangoli con questi dati"
                      : "Disegno del triangolo: nessun triangolo, dati insufficienti");
  }

  function showProperties() {
    const rows = doc.properties();
    const body = $("properties-table").querySelector("tbody");
    body.replaceChildren();
    for (const [caption, text] of rows) {
      const row = document.createElement("tr");
      const head = document.createElement("th");
      head.scope = "row";
      head.textContent = caption;
      const cell = document.createElement("td");
      cell.textContent = text;
      row.append(head, cell);
      body.append(row);
    }
    $("properties-table").hidden = rows.length === 0;
    $("properties-empty").hidden = rows.length !== 0;
  }

  function showWorked() {
    $("worked-text").textContent = doc.worked();
  }

  function showAll(flash) {
    for (const id of Ids) showField(id);
    showMarks();
    showFigure(flash);
    showProperties();
    showWorked();
    showOutcome();
  }

  function showAngles() {
    for (const id of [4, 5, 6]) showField(id);
    showProperties();
    showWorked();
    showOutcome();
  }

  // ---- Edits ---------------------------------------------------------------------------------------
  // Field id's validity and reason as the model has them; the status says the reason while it is red
  // (as the window's status bar does), and the outcome again once it is not.
  function showEntryState(id) {
    const reason = doc.fieldReason(id);
    setValidity(id, reason);
    const status = reason || doc.status();
    if ($("status").textContent !== status) $("status").textContent = status;
  }

  // The field's text, when the model does not hold it yet (a value put there without a keystroke).
  function forward(id) {
    const input = field(id);
    if (input.value !== doc.fieldText(id)) doc.edit(id, input.value);
  }

  function edited(id) {
    const input = field(id);
    doc.edit(id, input.value);
    const text = doc.fieldText(id);
    if (input.value !== text) {
      // A lone separator became "0,": the caret goes to its end.
      input.value = text;
      input.setSelectionRange(text.length, text.length);
    }
    showEntryState(id);
  }

  // Commits field id: true when its value was taken (and the triangle solved again). A refused text
  // stays in the field, red with its reason; nothing is committed.
  function commit(id) {
    forward(id);
    if (!doc.commit(id)) {
      showField(id);
      showEntryState(id);
      return false;
    }
    showAll(true);
    return true;
  }

  function focusMark(id) {
    mark(((id - 1 + 8) % 8) + 1).focus();
  }

  function wire() {
    for (const id of Ids) {
      const input = field(id);
      input.addEventListener("input", () => edited(id));
      input.addEventListener("focus", () => {
        // A text the focus cannot leave (one the model wrote after a failure) says so at once.
        doc.examine(id);
        if (doc.fieldReason(id)) showEntryState(id);
      });
      input.addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
          event.preventDefault();
          // As in the window: Enter moves on to the next element's mark, and leaving the field commits
          // it; a text that cannot be taken keeps the focus.
          forward(id);
          if (doc.fieldReason(id) === "") focusMark(id + 1);
          else showEntryState(id);
        } else if (event.key === "Escape") {
          // Esc gives the field back its last committed text, all of it, and commits nothing.
          forward(id);
          const before = input.value;
          doc.revert(id);
          showField(id);
          showEntryState(id);
          if (input.value !== before) event.preventDefault();
        }
      });
      // Leaving a field commits it, also unchanged (as in the window); a refused text commits nothing.
      input.addEventListener("blur", () => commit(id));
      mark(id).addEventListener("click", () => {
        // A click on a mark makes its element the most recent given one, with the value its field holds.
        if (!commit(id)) field(id).focus();
      });
      mark(id).addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
          event.preventDefault();
          input.focus();
          input.select();
        }
      });
    }
    for (const radio of document.querySelectorAll('input[name="unit"]')) {
      radio.addEventListener("change", () => {
        if (!radio.checked) return;
        doc.setUnit(Number(radio.value));
        showAngles();
      });
    }
    $("second").addEventListener("change", () => {
      doc.chooseSecond($("second").checked);
      showAll(true);
    });
  }

  // ---- Start ---------------------------------------------------------------------------------------
  TalmeoCore().then((module) => {
    core = module;
    doc = new core.Document();
    const checked = document.querySelector('input[name="unit"]:checked');
    if (checked && Number(checked.value) !== doc.unit()) doc.setUnit(Number(checked.value));
    wire();
    showAll(false);
    $("document").setAttribute("aria-busy", "false");
    document.documentElement.dataset.ready = "true";
    // For the tests and the figures: the core, the document, and when the first solved page stood
    // (milliseconds since the navigation began).
    window.talmeo = {core, doc: () => doc, readyAt: performance.now()};
  });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    });
  }
})();
