#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads korset_bench's JSON output and prints each database operation
beside the plain C++ loop doing the same over the same data file, at each
size. With repetitions, the best run of each counts.

    build/bench/korset_bench --benchmark_filter='BM_(Db|Plain)(Open|Find|Total)/' \
        --benchmark_repetitions=3 --benchmark_format=json > db.json
    bench/database_ratios.py db.json
"""
import json
import sys

GOALS = {"Open": 3.0, "Find": 2.0, "Total": 3.0}


def best_times(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    best = {}
    for r in runs:
        if r.get("run_type") == "aggregate":
            continue
        name, _, size = r["run_name"].partition("/")
        if not size.isdigit():
            continue
        key = (name, int(size))
        best[key] = min(best.get(key, float("inf")), r["real_time"])
    return best


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    best = best_times(sys.argv[1])
    for op, goal in GOALS.items():
        ours, theirs = f"BM_Db{op}", f"BM_Plain{op}"
        print(f"{ours} / {theirs} (goal: at most {goal:g}x)")
        for size in sorted({s for n, s in best if n == ours}):
            a, b = best.get((ours, size)), best.get((theirs, size))
            if a and b:
                mark = "" if a / b <= goal else "  missed"
                print(f"  {size:>8}: {a:9.3f} ms / {b:9.3f} ms = {a / b:6.2f}x{mark}")


if __name__ == "__main__":
    main()
