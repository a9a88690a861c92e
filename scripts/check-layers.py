#!/usr/bin/env python3
"""Checks that includes only go down the layers:
platform < foundation < data < player < battle < ui < screens < game/startup < game, tools, bench.
The build enforces the same order as a link rule (cmake/RavenmarkLayers.cmake)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TIERS = {"platform": 0, "foundation": 1, "data": 2, "player": 3, "battle": 4, "ui": 5, "screens": 6,
         "game/startup": 7, "game": 8, "tools": 8, "bench": 8}


def tier_of(path: str):
    parts = path.split("/")
    if len(parts) > 1 and "/".join(parts[:2]) in TIERS:
        return "/".join(parts[:2]), TIERS["/".join(parts[:2])]
    if parts[0] in TIERS:
        return parts[0], TIERS[parts[0]]
    return None, None


def main() -> int:
    bad = []
    include = re.compile(r'#include\s+"([^"]+)"')
    for file in ROOT.rglob("*"):
        if file.suffix not in (".h", ".cpp") or "build" in file.relative_to(ROOT).parts[0]:
            continue
        rel = file.relative_to(ROOT).as_posix()
        layer, tier = tier_of(rel)
        if tier is None:
            continue
        for line_no, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            m = include.search(line)
            if not m:
                continue
            target, target_tier = tier_of(m.group(1))
            if target_tier is not None and target_tier > tier:
                bad.append(f"{rel}:{line_no}: {layer} must not include {m.group(1)} ({target})")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
