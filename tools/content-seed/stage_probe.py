#!/usr/bin/env python3
"""How hard each stage of a mode is, as one number: the level a fixed deck needs to win it half
the time (its "L50"). A smooth climb has L50 rising steadily from stage to stage; a stage whose
L50 jumps above its neighbours is a wall the campaign will stall on.

    tools/content-seed/stage_probe.py SIM [--content DIR] [--mode Adventure] [--stages 1-80]
                                      [--runs 24] [--levels 1-76:3] [--decks IDX,...;IDX,...] [--jobs 4]

SIM is the ravenmark-sim program. Each deck's characters all stand at the probed level, without
equipment; each probed level plays every stage `--runs` times. The default decks hold every
element about equally, so that no chapter's element decides the figure. Prints one line a stage:
the stage, its level and upgrade, and L50 (linear between the two probed levels around 50 %, the
mean over the decks); with --json, a JSON array instead.
"""
import argparse
import json
import os
import subprocess
import sys

FOLDERS = {"Adventure": "0_Adventure", "MiddleEarth": "1_MiddleEarth", "Boss": "2_Boss", "Dungeon": "3_Dungoen",
           "SpiritEarth": "4_SpiritEarth", "Devildom": "5_Devildom"}


def span(text):
    first, _, last = text.partition("-")
    return int(first), int(last or first)


# Characters stop at level 50 (without transcendence); past it the probe raises their upgrade, one
# upgrade (+5 % of four stats) standing for the 2.7 levels that add as much at level 50.
MAX_LEVEL = 50
LEVELS_AN_UPGRADE = 2.7


def level_and_upgrade(strength):
    if strength <= MAX_LEVEL:
        return int(strength), 0
    return MAX_LEVEL, min(10, round((strength - MAX_LEVEL) / LEVELS_AN_UPGRADE))


def win_rates(args, members, strength, first, last):
    level, upgrade = level_and_upgrade(strength)
    deck = ",".join("%s:%d:%d" % (idx, level, upgrade) for idx in members.split(","))
    command = [args.sim, "--mode", args.mode, "--stage", "%d-%d" % (first, last), "--runs", str(args.runs),
               "--jobs", str(args.jobs), "--json", "--deck", deck]
    if args.content:
        command += ["--content", args.content]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return {s["stage"]: s["win_rate"] for s in json.loads(out)["stages"]}


def level_at_half(curve):
    """The level where the win rate first reaches 50 %, linear between probes."""
    below = None
    for level, rate in curve:
        if rate >= 0.5:
            if below is None:
                return float(level)
            (l0, r0) = below
            return l0 + (0.5 - r0) / (rate - r0) * (level - l0)
        below = (level, rate)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sim")
    parser.add_argument("--content", default="")
    parser.add_argument("--mode", default="Adventure", choices=sorted(FOLDERS))
    parser.add_argument("--stages", default="1-80")
    parser.add_argument("--runs", type=int, default=24)
    parser.add_argument("--levels", default="1-76:3")
    parser.add_argument("--decks", default="2,4,16,36,17,20;25,11,29,9,15,30;3,22,1,42,26,33")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--json", action="store_true")
    args = parser.parse_args()
    first, last = span(args.stages)
    levels_text, _, step = args.levels.partition(":")
    low, high = span(levels_text)
    levels = list(range(low, high + 1, int(step or 1)))

    def probe(members):
        curves = {stage: [] for stage in range(first, last + 1)}
        for level in levels:
            # Stages every level of the deck wins already need no more probing.
            open_stages = [s for s in curves if not curves[s] or curves[s][-1][1] < 1.0]
            if not open_stages:
                break
            rates = win_rates(args, members, level, min(open_stages), max(open_stages))
            for stage in open_stages:
                curves[stage].append((level, rates[stage]))
        return curves

    decks = args.decks.split(";")
    by_deck = []
    for members in decks:
        by_deck.append(probe(members))
        print("deck %s probed" % members, file=sys.stderr)

    content = args.content or os.path.join(os.path.dirname(__file__), "..", "..", "content")
    folder = os.path.join(content, "GameData", "StageData", FOLDERS[args.mode])
    records = {}
    for name in os.listdir(folder):
        if name.endswith(".json"):
            record = json.load(open(os.path.join(folder, name), encoding="utf-8"))
            records[record.get("stageNum", 1)] = record
    result = []
    for stage in range(first, last + 1):
        record = records[stage]
        # A deck that never wins the stage counts as needing one step past the last probed level.
        halves = [level_at_half(curves[stage]) for curves in by_deck]
        halves = [h if h is not None else levels[-1] + 3.0 for h in halves]
        result.append({"stage": stage, "level": record.get("level", 1), "upgrade": record.get("upgrade", 0),
                       "l50": sum(halves) / len(halves), "by_deck": halves})
    if args.json:
        json.dump(result, sys.stdout, indent=1)
        print()
        return
    for r in result:
        print("stage %3d  level %3d  upgrade %2d  L50 %5.1f  (%s)" % (
            r["stage"], r["level"], r["upgrade"], r["l50"], " ".join("%.1f" % h for h in r["by_deck"])))


if __name__ == "__main__":
    main()
