"""Turns Google Benchmark JSON into one verdict line per target.

A target is either a pair of cases "<target>/subject" and "<target>/baseline"
(ratio = subject time / baseline time) or one case "<target>/ratio" that
reports the ratio itself in its "ratio" counter. The limit travels in the
subject's label as "limit=<number>".
"""
import json
import re
import sys


def main(paths):
    cases = {}
    for path in paths:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration":
                continue
            # registerMeasured fixes one iteration, which the name records.
            name = re.sub(r"/iterations:\d+", "", b["name"].split("/real_time")[0])
            cases[name] = b
    targets = sorted({name.rsplit("/", 1)[0] for name in cases if "/" in name})
    failed = False
    for t in targets:
        subject = cases.get(t + "/subject") or cases.get(t + "/ratio")
        if subject is None:
            continue
        label = subject.get("label", "")
        limit = None
        for part in label.split():
            if part.startswith("limit="):
                limit = float(part[len("limit="):])
        if t + "/ratio" in cases:
            ratio = cases[t + "/ratio"].get("ratio")
        else:
            base = cases.get(t + "/baseline")
            if base is None or not base.get("real_time"):
                print(f"{t} ratio=? limit={limit} missing-baseline")
                failed = True
                continue
            ratio = subject["real_time"] / base["real_time"]
        verdict = "ok" if limit is not None and ratio is not None and ratio <= limit else "over"
        failed |= verdict != "ok"
        print(f"{t} ratio={ratio:.3f} limit={limit:g} {verdict}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
