"""Prints the folder, relative to the install prefix given as argument, where this Python finds modules.

Among this interpreter's own module folders (site packages and the user's site packages) the ones under
the prefix qualify; the shortest wins (on Debian, /usr gives lib/python3/dist-packages, /usr/local
lib/python3.X/dist-packages, ~/.local the user's site packages). A prefix that holds none gets the
standard layout, with a note that PYTHONPATH must name it.
"""

import os
import site
import sys
import sysconfig

prefix = os.path.realpath(sys.argv[1])
folders = list(site.getsitepackages())
if site.ENABLE_USER_SITE is not False:
    folders.append(site.getusersitepackages())
found = []
for folder in folders:
    relative = os.path.relpath(os.path.realpath(folder), prefix)
    if not relative.startswith(os.pardir):
        found.append(relative)
if found:
    print(min(found, key=len))
else:
    standard = sysconfig.get_path("platlib", "posix_prefix", vars={"base": prefix, "platbase": prefix})
    relative = os.path.relpath(standard, prefix)
    print(f"note: Python does not look under {prefix}; add {standard} to PYTHONPATH", file=sys.stderr)
    print(relative)
