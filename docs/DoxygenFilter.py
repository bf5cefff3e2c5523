"""Doxygen input filter: the headers' plain // comments become the API reference.

The libraries' headers document every public declaration with a // comment above it (or after it on
the same line), and open with a block on how data flows through the file. Doxygen reads only ///
comments, so this filter hands it each header with:
- the opening comment block as the description of the class it names first ("TriangCalcCls: the
  triangle solver."), or of the file when it names none (the command goes on the blank line after it),
- section rulers ("// ---- Front ----", "// --- Company names ---") as blank lines,
- every other // comment as /// (a trailing one as ///<), with "*" escaped (it is not emphasis),
- "// @{" and "// @}" as the member-group commands: one comment for a run of alike members.
Line numbers are kept, so Doxygen's messages point at the real lines.
"""

import re
import sys

RULER = re.compile(r"^\s*//\s*-{3,}.*$")
FULL_LINE = re.compile(r"^(\s*)//(?!/)\s?(.*)$")
TRAILING = re.compile(r"^(.*?[;{,])\s*//(?!/)\s?(.*)$")

lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
classes = set(re.findall(r"^(?:class|struct) (?:TALMEO_[A-Z]+_EXPORT )?(\w+)", "\n".join(lines), flags=re.M))
first = re.match(r"// (\w+):", lines[1]) if len(lines) > 1 else None
subject = f"@class talmeo::{first.group(1)}" if first and first.group(1) in classes else "@file"


def doc(text):
    return text.replace("*", "\\*")


out = []
opening = True  # inside the comment block right after #pragma once
for number, line in enumerate(lines):
    if opening and number > 0 and not line.startswith("//"):
        opening = False
        if number > 1 and not line.strip():
            out.append("/// " + subject)  # the blank line after the block: line numbers stay as they are
            continue
    if opening and line.startswith("//"):
        out.append("/// " + doc(line[2:].lstrip(" ")))
        continue
    if RULER.match(line):
        out.append("")
        continue
    full = FULL_LINE.match(line)
    if full and full.group(2).strip() in ("@{", "@}"):
        out.append(f"{full.group(1)}///{full.group(2).strip()}")
        continue
    if full:
        out.append(f"{full.group(1)}/// {doc(full.group(2))}")
        continue
    trailing = TRAILING.match(line)
    if trailing and '"' not in line:
        out.append(f"{trailing.group(1)} ///< {doc(trailing.group(2))}")
        continue
    out.append(line)
sys.stdout.write("\n".join(out))
