#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads korset_ui_bench's JSON output and prints the player's form open
beside the plain Qt programs: the ratio at each size (time, and the heap the
open added by its first paint) and the growth from 2,000 to 20,000 controls. With repetitions, the best run of each counts.

    build/bench/korset_ui_bench --benchmark_repetitions=3 \
        --benchmark_format=json > ui.json
    bench/ui/ratios.py ui.json
"""
import json
import sys


def best_of(path, field):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    best = {}
    for r in runs:
        if r.get("run_type") == "aggregate" or field not in r:
            continue
        name, _, size = r["run_name"].partition("/")
        key = (name, int(size))
        best[key] = min(best.get(key, float("inf")), r[field])
    return best


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    best = best_of(sys.argv[1], "real_time")
    heap = best_of(sys.argv[1], "heap_mb")
    sizes = sorted({size for _, size in best})
    pairs = [
        ("BM_KorsetMixedForm", "BM_QtMixedForm"),
        ("BM_KorsetLabelsButtonsEdits", "BM_QtLabelsButtonsEdits"),
        ("BM_KorsetMixedForm", "BM_QtLabelsButtonsEdits"),
        ("BM_KorsetOwnVariables", "BM_QtLabelsButtonsEdits"),
        ("BM_KorsetOwnTooltips", "BM_QtLabelsButtonsEdits"),
    ]
    for ours, theirs in pairs:
        print(f"{ours} / {theirs}")
        for size in sizes:
            a, b = best.get((ours, size)), best.get((theirs, size))
            if a and b:
                line = f"  {size:>6}: {a:9.1f} ms / {b:9.1f} ms = {a / b:5.2f}x"
                ha, hb = heap.get((ours, size)), heap.get((theirs, size))
                if ha and hb:
                    line += f"; heap {ha:7.1f} MB / {hb:7.1f} MB = {ha / hb:5.2f}x"
                print(line)
        growth = [
            best.get((n, 20000), 0) / best[(n, 2000)] if (n, 2000) in best else 0
            for n in (ours, theirs)
        ]
        if all(growth):
            print(f"  growth 2,000 -> 20,000: {growth[0]:.1f}x against {growth[1]:.1f}x")


if __name__ == "__main__":
    main()
