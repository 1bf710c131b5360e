#!/usr/bin/env python3
"""Checks that every include points down the layers.

The layers are the rows of the first table of ARCHITECTURE.md, bottom first.
A source file in a layer's folder may include headers of its own folder and of
the folders above it in that table (the layers below), never of a folder
further down the table.  Every folder of the table must exist, and every
folder at the root that builds a library (has a CMakeLists.txt and sources)
must be in the table, so the table and the tree cannot drift apart.

    tools/check-layers.py [ROOT]      status 0: clean; 1: the faults, one a line
"""
import pathlib
import re
import sys

# Folders around the program, not layers of it.
AROUND = {"tests", "bench", "fuzz", "tools", "docs", "cmake", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/[^"]+"', re.MULTILINE)


def layers(root):
    text = (root / "ARCHITECTURE.md").read_text()
    table = text.split("## Layers and folders", 1)[1].split("\n\n", 2)[1]
    return re.findall(r"^\| `([a-z0-9_]+)/` \|", table, re.MULTILINE)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    order = layers(root)
    rank = {folder: i for i, folder in enumerate(order)}
    faults = []
    for folder in order:
        if not (root / folder).is_dir():
            faults.append(f"ARCHITECTURE.md names {folder}/, which is not in the tree")
    for path in sorted(root.iterdir()):
        if (path.is_dir() and path.name not in AROUND and not path.name.startswith(".")
                and (path / "CMakeLists.txt").exists() and path.name not in rank):
            faults.append(f"{path.name}/ builds a library but is not in ARCHITECTURE.md's table of layers")
    for folder in order:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cc"):
                continue
            for included in INCLUDE.findall(source.read_text()):
                if included in rank and rank[included] > rank[folder]:
                    faults.append(f"{source.relative_to(root)} includes {included}/, a layer above {folder}/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
