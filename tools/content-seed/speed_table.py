#!/usr/bin/env python3
"""Whether speed governs turns: plays the same battles with one character's speed raised by a
few factors and prints how many turns it gets beside the rest of its deck.

    tools/content-seed/speed_table.py SIM [--content DIR] [--runs 300] [--level 6] [--factors 1,1.1,1.2,1.3]

The deck (LIGHT, FOREST and DARK characters, level 6 by default) fights Boss stage 1, whose
enemies are FIRE and WATER characters and a boss with stored stats, so raising the speed of the
deck's first character in a copy of the content leaves every enemy as it was. Its turns are
counted against the mean of the other five allies' in the same battles, which takes out how long
the battles last; a gauge that fills with speed gives 20 % more speed about 20 % more turns.
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile

DECK = [29, 4, 15, 22, 25, 33]  # the first one is the one sped up
TABLE = os.path.join("GameData", "Ravenmark - characterDataList.json")


def play(args, content):
    deck = ",".join("%d:%d" % (idx, args.level) for idx in DECK)
    out = subprocess.run([args.sim, "--mode", "Boss", "--stage", "1", "--runs", str(args.runs), "--jobs",
                          str(args.jobs), "--json", "--deck", deck, "--content", content],
                         check=True, capture_output=True, text=True).stdout
    stage = json.loads(out)["stages"][0]
    turns = stage["ally_turns_mean_by_slot"]
    return turns[0], sum(turns[1:6]) / 5.0, stage["win_rate"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sim")
    parser.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "..", "content"))
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--level", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--factors", default="1,1.1,1.2,1.3")
    args = parser.parse_args()
    rows = json.load(open(os.path.join(args.content, TABLE), encoding="utf-8"))
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "content")
        shutil.copytree(args.content, copy)
        base = None
        print("speed x  its turns  others' turns  ratio  vs x1    won")
        for factor in [float(f) for f in args.factors.split(",")]:
            changed = [dict(r, speed=r["speed"] * factor) if r["idx"] == DECK[0] else r for r in rows]
            with open(os.path.join(copy, TABLE), "w", encoding="utf-8") as out:
                json.dump(changed, out, ensure_ascii=False)
            turns, others, won = play(args, copy)
            ratio = turns / others if others else 0.0
            base = base or ratio
            print("%7.2f  %9.1f  %13.1f  %5.3f  %+5.1f%%  %4.0f%%" % (
                factor, turns, others, ratio, 100.0 * (ratio / base - 1), 100.0 * won))


if __name__ == "__main__":
    main()
