#!/usr/bin/env python3
"""The layer check fails on a tree whose ride includes the composition root, and passes once the
include goes down a layer instead."""
import os
import subprocess
import sys
import tempfile

check = sys.argv[1]


def run(tree):
    return subprocess.run([sys.executable, check, tree], capture_output=True, text=True)


def write(tree, path, text):
    full = os.path.join(tree, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


with tempfile.TemporaryDirectory() as tree:
    write(tree, "src/app/RouteController.h", "#pragma once\n")
    write(tree, "src/core/data/DataManager.h", "#pragma once\n")
    write(tree, "engine/core/Log.h", '#pragma once\n#include "engine/core/Log.h"\n')
    write(tree, "src/ride/LevelController.cpp", '#include "engine/core/Log.h"\n#include "app/RouteController.h"\n')
    upward = run(tree)
    if upward.returncode == 0 or "src/ride/LevelController.cpp:2: includes src/app/RouteController.h" not in upward.stdout:
        sys.exit(f"the upward include was not reported:\n{upward.stdout}{upward.stderr}")

    write(tree, "src/ride/LevelController.cpp", '#include "core/data/DataManager.h"\n')
    downward = run(tree)
    if downward.returncode != 0:
        sys.exit(f"a downward include was reported:\n{downward.stdout}{downward.stderr}")
print("1 passed, 0 failed")
