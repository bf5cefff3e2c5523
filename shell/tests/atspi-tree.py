#!/usr/bin/python3
"""Walks the accessibility tree of a running Talmeo over AT-SPI, as a screen reader receives it.

  atspi-tree.py --pid PID           prints the tree, then checks the first document window
  atspi-tree.py --pid PID --dump    prints the tree only

The checks, on the document window (the first multiple-document child): every focusable,
showing control has a name that is not empty and is unique in the window; no button without a name is
exposed anywhere in the program; the drawing's description speaks of the triangle; no menu entry's name
begins or ends with a blank. Then, through the accessibility interfaces alone, side b becomes 1000 and its
mark is pressed, as a reader's user would do it: the status text's change must arrive as a name change
("Impossibile costruire triangoli"), and the drawing's description and the mark's name must follow; each
mark whose name changed is announced once, and a mark whose name stayed is not announced.
"""
import argparse
import sys
import time

import pyatspi
from gi.repository import GLib


def states_of(acc):
    states = acc.getState()
    return {
        "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "focused": states.contains(pyatspi.STATE_FOCUSED),
    }


class Node:
    def __init__(self, acc, depth):
        self.acc = acc
        self.depth = depth
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        self.states = states_of(acc)
        self.children = []

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def build(acc, depth=0):
    node = Node(acc, depth)
    for index in range(acc.childCount):
        child = acc.getChildAtIndex(index)
        if child is not None:
            node.children.append(build(child, depth + 1))
    return node


def find_application(pid, seconds=40.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that went away while we looked
                continue
        time.sleep(0.2)
    return None


def quoted(text):
    return '"' + text.replace("\n", "\\n") + '"'


def print_tree(root):
    for node in root.walk():
        marks = "".join(
            letter for letter, key in (("F", "focusable"), ("S", "showing"), ("*", "focused")) if node.states[key]
        )
        line = "  " * node.depth + f"[{node.role}] {quoted(node.name)}"
        if node.description:
            line += f" — {quoted(node.description)}"
        if marks:
            line += f"  ({marks})"
        print(line)


def document_window(root):
    """The first multiple-document child: a frame inside the main window's layered pane."""
    for node in root.walk():
        if node.role == "layered pane":
            for child in node.children:
                if child.role in ("frame", "internal frame"):
                    return child
    return None


def focusable_controls(window):
    return [node for node in window.walk() if node.states["focusable"] and node.states["showing"]]


def print_controls(window):
    print("Focusable, showing controls of the document window (role | name | description):")
    for node in focusable_controls(window):
        print(f"  {node.role} | {quoted(node.name)} | {quoted(node.description)}")


def check(root, window):
    failures = []
    if window is None:
        return ["no document window (a frame inside the layered pane) in the tree"]
    controls = focusable_controls(window)
    if len(controls) < 17:
        failures.append(f"only {len(controls)} focusable controls in the document window")
    seen = {}
    for node in controls:
        if not node.name.strip():
            failures.append(f"a focusable {node.role} has no name")
        elif node.name in seen:
            failures.append(f"the name {quoted(node.name)} is used by two controls ({seen[node.name]}, {node.role})")
        else:
            seen[node.name] = node.role
    for node in root.walk():
        if node.role in ("push button", "toggle button") and not node.name.strip():
            failures.append(f"an unnamed {node.role} is exposed")
        if node.role in ("menu item", "menu", "check menu item") and node.name != node.name.strip():
            failures.append(f"the menu name {quoted(node.name)} has blanks around it")
    drawings = [node for node in window.walk() if node.role == "image"]
    if not drawings:
        failures.append("the drawing is not exposed as an image")
    elif not any("riangol" in node.description for node in drawings):
        failures.append(f"the drawing's description does not speak of the triangle: {quoted(drawings[0].description)}")
    return failures


def find(root, role, name):
    for node in root.walk():
        if node.role == role and node.name == name:
            return node
    return None


def run_loop(seconds, action=None):
    """Runs the event loop for a while (events arrive only then), doing action once it runs."""

    def start():
        if action is not None:
            action()
        return False

    GLib.timeout_add(50, start)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


def check_recalculation(app):
    failures = []
    heard = []

    def listen(event):
        try:
            heard.append((event.type, event.source.getRoleName(), event.source.name or "", event.source.description or ""))
        except Exception:  # an object that went away
            pass

    events = ("object:property-change:accessible-name", "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(listen, *events)
    run_loop(0.5)  # the program learns that someone listens

    root = build(app)
    window = document_window(root)
    field = find(window, "text", "Lato b")
    mark = find(window, "check box", "Lato b: dato, posizione 2")
    if field is None or mark is None:
        return ["side b's field or mark not found by its name"]

    def recalculate():
        field.acc.queryEditableText().setTextContents("1000")
        actions = mark.acc.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        chosen = "Toggle" if "Toggle" in names else names[0]
        actions.doAction(names.index(chosen))

    run_loop(2.0, recalculate)
    pyatspi.Registry.deregisterEventListener(listen, *events)

    print("Heard after side b = 1000 and a press on its mark:")
    for event in heard:
        print("  " + " | ".join(event))
    if not any(kind.endswith("accessible-name") and role == "label" and name == "Impossibile costruire triangoli"
               for kind, role, name, _ in heard):
        failures.append("the new status text was not announced as a name change")
    if not any(kind.endswith("accessible-description") and role == "image" and description.startswith("Nessun triangolo")
               for kind, role, _, description in heard):
        failures.append("the drawing's new description was not announced")
    after = build(app)
    window = document_window(after)
    drawing = next((node for node in window.walk() if node.role == "image"), None)
    if drawing is None or not drawing.description.startswith("Nessun triangolo"):
        failures.append("the drawing's description did not follow the recalculation")
    if find(window, "check box", "Lato b: dato, posizione 1") is None:
        failures.append("side b's mark was not renamed after the recalculation")
    # Each mark that changed is announced once; a mark that kept its name (side a stays third) not at all.
    announced = {}
    for kind, role, name, _ in heard:
        if kind.endswith("accessible-name") and role == "check box":
            announced.setdefault(name.split(":")[0], []).append(name)
    for element, names in announced.items():
        if len(names) > 1:
            failures.append(f"the mark of {element} was announced {len(names)} times: {names}")
    if "Lato a" in announced:
        failures.append("the mark of side a was announced though its name did not change")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--dump", action="store_true")
    args = parser.parse_args()

    app = find_application(args.pid)
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus")
        return 1
    time.sleep(0.5)  # the window finishes its first layout
    root = build(app)
    print_tree(root)
    window = document_window(root)
    if window is not None:
        print_controls(window)
    if args.dump:
        return 0
    failures = check(root, window)
    if window is not None:
        failures += check_recalculation(app)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("PASS: every focusable control of the document window is named, uniquely; the drawing is described;"
              " a recalculation is announced")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
