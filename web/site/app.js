// The page's script: shows one triangle document of the WebAssembly core (talmeo-core.js) and forwards
// the user's edits to it, as the desktop's document window does; the core holds the desktop's problem
// model, which checks, words, commits and solves.
//
// Every keystroke goes to the model (edit); the field is red, with aria-invalid and the model's reason as
// its description, while the model refuses its text. Leaving the field or clicking its mark commits it;
// the model then solves and everything on the page is written again from it: the eight fields, the given
// marks, the status (a live region, so that a screen reader reads the outcome), "2° Triangolo", the
// drawing (the module's SVG picture, the window's own scene with its labels), the properties, the reason
// for no triangle and the worked solution.
//
// Each vertex of the drawing has a handle (a focusable button "Vertice A"...): the pointer drags it, the
// arrow keys move it. While it moves the module shows the live triangle (every field, the properties,
// the status follow); on release the three sides become the givens, as if typed. Ctrl+Z and Ctrl+Y
// (Ctrl+Shift+Z) go back and forth through the givens, typed or dragged. A refused text is never
// committed nor used, and stays in its field, red with its reason, until it is mended or Esc gives the
// field back its committed text.
"use strict";

(function () {
  const Ids = [1, 2, 3, 4, 5, 6, 7, 8];
  const ReaderNames = {1: "Lato a", 2: "Lato b", 3: "Lato c", 4: "Angolo Alfa", 5: "Angolo Beta",
                       6: "Angolo Gamma", 7: "Superficie", 8: "Perimetro"};
  const UnitReaderNames = ["Gradi sessagesimali (Deg)", "Gradi, primi, secondi (Dms)",
                           "Gradi centesimali (Grad)", "Radianti (Rad)"];
  const FlashMilliseconds = 50;
  const PictureSide = 376;    // the picture's pixels: the window's drawing area
  const PngScale = 2;         // the PNG download has twice as many pixels across
  const KeyStep = 4;          // CSS pixels an arrow key moves a vertex
  const KeyStepLarge = 20;    // with Shift

  const $ = (id) => document.getElementById(id);
  const field = (id) => $("field" + id);
  const mark = (id) => $("mark" + id);
  const isAngle = (id) => id >= 4 && id <= 6;

  let doc = null;
  let core = null;
  let flashTimer = 0;
  let lastStatus = "";
  let dragging = null;        // {vertex, pointerId, dx, dy} while the pointer drags a vertex
  const dirty = new Set();    // fields with an edit not yet committed
  let Handles = [];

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

  // ---- The drawing: the module's SVG picture, and a handle over each vertex -------------------------
  // The picture's side in pixels (the window's drawing area): the SVG scales with the page.
  function pictureSvg() {
    return doc.svg(PictureSide, $("labels").checked);
  }

  // Svg: the picture when it was just written (a drag's frame).
  function showFigure(flash, svg) {
    const picture = $("picture");
    picture.innerHTML = svg || pictureSvg();
    // The circle's flash: first the other width for an instant, then the final one.
    clearTimeout(flashTimer);
    const circle = picture.querySelector("circle.outcome");
    if (flash && circle) {
      const finalWidth = circle.getAttribute("stroke-width");
      circle.setAttribute("stroke-width", Number(finalWidth) >= 5 ? 1 : 5);
      flashTimer = setTimeout(() => circle.setAttribute("stroke-width", finalWidth), FlashMilliseconds);
    }
    const outcome = doc.outcome();
    picture.setAttribute("aria-label", outcome > 0 ? "Disegno del triangolo"
      : outcome === 0 ? "Disegno del triangolo: nessun triangolo, impossibile costruire triangoli con questi dati"
                      : "Disegno del triangolo: nessun triangolo, dati insufficienti");
    placeHandles();
  }

  // User units (y upwards, the area 100000 across around the origin) to the handles' pixels and back.
  const toPixelX = (x) => (x + 50000) * PictureSide / 100000;
  const toPixelY = (y) => (50000 - y) * PictureSide / 100000;

  function placeHandles() {
    const vertices = doc.vertices(); // [ax, ay, bx, by, cx, cy], or [] with no triangle shown
    Handles.forEach((handle, k) => {
      handle.style.display = vertices.length === 0 ? "none" : "";
      if (vertices.length === 0) return;
      handle.setAttribute("cx", toPixelX(vertices[2 * k]));
      handle.setAttribute("cy", toPixelY(vertices[2 * k + 1]));
    });
  }

  // The pointer's place in user units.
  function userPoint(clientX, clientY) {
    const box = $("handles").getBoundingClientRect();
    return [-50000 + (clientX - box.left) * 100000 / box.width, 50000 - (clientY - box.top) * 100000 / box.height];
  }

  // User units per CSS pixel of the drawing as it is shown (the zoom included).
  function unitsPerCssPixel() {
    return 100000 / $("handles").getBoundingClientRect().width;
  }

  // A frame of a drag: everything follows the live triangle (fields, properties, status), nothing is
  // committed yet.
  function showDragFrame(svg) {
    for (const id of Ids) showField(id);
    showMarks();
    showFigure(false, svg);
    showProperties();
    if ($("worked").open) showWorked(); // folded, it is written on release
    const stop = doc.dragStop();
    const status = stop || doc.status();
    if ($("status").textContent !== status) $("status").textContent = status;
    $("status-reason").textContent = doc.reasonSummary();
  }

  // The new sides (and the reason the vertex stopped, if it did) for a screen reader, after a drag.
  function announceDrag(stop) {
    const sides = [1, 2, 3].map((id) => ReaderNames[id] + " " + doc.fieldText(id)).join(", ");
    $("drag-announce").textContent = (stop ? stop + ". " : "") + sides;
  }

  function finishDrag() {
    const stop = doc.dragStop();
    doc.endDrag();
    dragging = null;
    showAll(false);
    if (stop) $("status").textContent = stop;
    announceDrag(stop);
  }

  function cancelDrag() {
    const pointerId = dragging.pointerId;
    const handle = Handles[dragging.vertex];
    doc.cancelDrag();
    dragging = null;
    if (handle.hasPointerCapture(pointerId)) handle.releasePointerCapture(pointerId);
    showAll(false);
  }

  function wireHandles() {
    Handles.forEach((handle, vertex) => {
      handle.addEventListener("pointerdown", (event) => {
        if (dragging || event.button !== 0 || !doc.startDrag()) return;
        event.preventDefault();
        handle.focus();
        handle.setPointerCapture(event.pointerId);
        const [x, y] = userPoint(event.clientX, event.clientY);
        const vertices = doc.vertices();
        // The vertex keeps its distance from the pointer: no jump where the handle was grabbed.
        dragging = {vertex, pointerId: event.pointerId, dx: vertices[2 * vertex] - x, dy: vertices[2 * vertex + 1] - y};
      });
      handle.addEventListener("pointermove", (event) => {
        if (!dragging || dragging.pointerId !== event.pointerId) return;
        const start = performance.now();
        const [x, y] = userPoint(event.clientX, event.clientY);
        doc.moveVertex(dragging.vertex, x + dragging.dx, y + dragging.dy);
        const svg = pictureSvg();
        const moved = performance.now();
        showDragFrame(svg);
        // Timed for the figures (the tests ask for it): the page laid out again included.
        const times = window.talmeo.frameTimes;
        if (times) {
          $("document").getBoundingClientRect();
          times.push({total: performance.now() - start, module: moved - start});
        }
      });
      const release = (event) => {
        if (!dragging || dragging.pointerId !== event.pointerId) return;
        if (handle.hasPointerCapture(event.pointerId)) handle.releasePointerCapture(event.pointerId);
        finishDrag();
      };
      handle.addEventListener("pointerup", release);
      // A finger on a handle drags its vertex, never scrolls the page (Chromium does not take
      // touch-action from an SVG shape).
      handle.addEventListener("touchstart", (event) => event.preventDefault(), {passive: false});
      // Taken away by the browser (a touch turned into a scroll): nothing changes.
      handle.addEventListener("pointercancel", (event) => {
        if (!dragging || dragging.pointerId !== event.pointerId) return;
        cancelDrag();
      });
      handle.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && dragging) {
          event.preventDefault();
          cancelDrag();
          return;
        }
        const moves = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1]};
        const move = moves[event.key];
        if (!move || dragging || event.ctrlKey || event.altKey || event.metaKey) return;
        event.preventDefault();
        if (!doc.startDrag()) return;
        // A few pixels of the drawing as shown, more with Shift.
        const step = (event.shiftKey ? KeyStepLarge : KeyStep) * unitsPerCssPixel();
        const vertices = doc.vertices();
        doc.moveVertex(vertex, vertices[2 * vertex] + move[0] * step, vertices[2 * vertex + 1] + move[1] * step);
        finishDrag();
      });
    });
  }

  // ---- Saving the drawing ---------------------------------------------------------------------------
  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function saveSvg() {
    download("talmeo.svg", new Blob([pictureSvg()], {type: "image/svg+xml"}));
  }

  // The same SVG, rasterised on an offscreen canvas at twice its size.
  async function saveImage() {
    const blob = new Blob([pictureSvg()], {type: "image/svg+xml"});
    const url = URL.createObjectURL(blob);
    try {
      const image = new Image();
      image.src = url;
      await image.decode();
      const side = PictureSide * PngScale;
      let png;
      if (typeof OffscreenCanvas === "function") {
        const canvas = new OffscreenCanvas(side, side);
        canvas.getContext("2d").drawImage(image, 0, 0, side, side);
        png = await canvas.convertToBlob({type: "image/png"});
      } else {
        const canvas = document.createElement("canvas");
        canvas.width = side;
        canvas.height = side;
        canvas.getContext("2d").drawImage(image, 0, 0, side, side);
        png = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
      }
      download("talmeo.png", png);
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  // ---- Undo ------------------------------------------------------------------------------------------
  function undoRedo(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || dragging) return;
    const key = event.key.toLowerCase();
    const redo = key === "y" || (key === "z" && event.shiftKey);
    if (key !== "z" && key !== "y") return;
    // Inside a field with an edit not yet committed, the browser undoes the typing.
    const target = event.target;
    if (target && target.classList && target.classList.contains("field") && dirty.has(Number(target.id.slice(5))))
      return;
    event.preventDefault();
    if (redo ? doc.redo() : doc.undo()) showAll(true);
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
    showFigure(false); // the angles' labels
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
    dirty.add(id);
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
    dirty.delete(id);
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
          dirty.delete(id);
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
    $("labels").addEventListener("change", () => showFigure(false));
    $("save-svg").addEventListener("click", saveSvg);
    $("save-png").addEventListener("click", saveImage);
    document.addEventListener("keydown", undoRedo);
    Handles = ["A", "B", "C"].map((letter) => $("vertex-" + letter));
    wireHandles();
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
