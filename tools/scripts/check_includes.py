#!/usr/bin/env python3
"""Checks that each folder of src/ includes only what it may.

The order of the folders is the one their libraries have in CMakeLists.txt. The machine itself (window,
network, files, clocks, randomness) is for platform/ and local_backend/ alone.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
MAY_SEE_MACHINE = {"platform", "local_backend"}
MACHINE_HEADER = re.compile(
    r"(SDL|curl/|librsvg/|libsecret/|cairo|glib|gmp|spdlog/|httplib|sqlite3|sodium|sys/).*"
    r"|filesystem|fstream|chrono|ctime|time\.h|random|unistd\.h|fcntl\.h"
)
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def read_folders():
    """Maps each folder to the folders it may include."""
    allowed = {}
    for arguments in re.findall(r"pawlind_folder\((.*?)\)", (ROOT / "CMakeLists.txt").read_text(), re.S):
        name, *uses = arguments.split()
        allowed[name] = {name}.union(*(allowed.get(used, ()) for used in uses))
    return allowed


def find_fault(folder, opener, header, allowed):
    if MACHINE_HEADER.fullmatch(header) and folder not in MAY_SEE_MACHINE:
        return f"{header} is only for {' and '.join(sorted(MAY_SEE_MACHINE))}"
    top = header.split("/")[0]
    if ".." in header or (opener == '"' and top not in allowed):
        return f"{header} is not a path from src/"
    if top in allowed and top not in allowed.get(folder, ()):
        return f"{folder}/ may not include {top}/"
    return None


def main():
    allowed = read_folders()
    faults = []
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        folder = path.relative_to(SOURCES).parts[0]
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (fault := find_fault(folder, *include.groups(), allowed)):
                faults.append(f"{path.relative_to(ROOT)}:{number}: {fault}")
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
