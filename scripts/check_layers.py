#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer.

Layers, lowest first: engine, platform, src/core, src/services, src/ride, src/screens (with
src/screens_earlier), src/app. A file may include headers of its own layer and of the layers below.
Usage: check_layers.py [ROOT]   (ROOT defaults to the repository this script lives in)
"""
import os
import re
import sys

LAYERS = [
    ("engine",),
    ("platform",),
    ("src/core",),
    ("src/services",),
    ("src/ride",),
    ("src/screens", "src/screens_earlier"),
    ("src/app", "src/main.cpp"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    for rank, prefixes in enumerate(LAYERS):
        for prefix in prefixes:
            if path == prefix or path.startswith(prefix + "/"):
                return rank
    return None


def resolve(root, including, name):
    """The repository-relative path an include names, or None for a header outside the tree."""
    for base in (os.path.dirname(including), "", "src"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def violations(root):
    found = []
    for top in ("engine", "platform", "src"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith((".h", ".hpp", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, file), root)
                own = layer_of(path)
                if own is None:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    text = source.read()
                for match in INCLUDE.finditer(text):
                    target = resolve(root, path, match.group(1))
                    theirs = layer_of(target) if target else None
                    if theirs is not None and theirs > own:
                        line = text.count("\n", 0, match.start()) + 1
                        found.append(f"{path}:{line}: includes {target}, a higher layer")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = violations(os.path.abspath(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) go up a layer", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
