"""Turns Google Benchmark JSON into one verdict line per target.

A target is either a pair of cases "<target>/subject" and "<target>/baseline"
(ratio = subject time / baseline time) or one case "<target>/ratio" that
reports the ratio itself in its "ratio" counter. The limit travels in the
subject's label as "limit=<number>".
"""
import json
import re
import sys

# Fields Google Benchmark writes for every case; any other number a measured
# case reports is one of its own counters, printed after the verdict.
_STANDARD = {"family_index", "per_family_instance_index", "repetitions", "repetition_index",
             "threads", "iterations", "real_time", "cpu_time", "ratio"}


def note(case):
    extra = [f"{k}={v:.3g}" for k, v in case.items()
             if k not in _STANDARD and isinstance(v, (int, float)) and not isinstance(v, bool)]
    return (" " + " ".join(extra)) if extra else ""


def main(paths):
    cases = {}
    medians = {}
    labels = {}
    for path in paths:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        for b in data.get("benchmarks", []):
            # registerMeasured fixes one iteration, which the name records.
            name = re.sub(r"/iterations:\d+|/repeats:\d+", "", b.get("run_name", b["name"]))
            name = name.split("/real_time")[0]
            if b.get("label"):
                labels[name] = b["label"]
            if b.get("run_type", "iteration") == "aggregate":
                # Repeated cases are judged by their median, which a noisy
                # neighbour on a shared machine moves least.
                if b.get("aggregate_name") == "median":
                    medians[name] = b
            else:
                cases.setdefault(name, b)
    cases.update(medians)
    targets = sorted({name.rsplit("/", 1)[0] for name in cases if "/" in name})
    failed = False
    for t in targets:
        subject = cases.get(t + "/subject") or cases.get(t + "/ratio")
        if subject is None:
            continue
        label = labels.get(t + "/subject") or labels.get(t + "/ratio") or ""
        limit = None
        for part in label.split():
            if part.startswith("limit="):
                limit = float(part[len("limit="):])
        extra = ""
        if subject.get("error_occurred"):
            print(f"{t} ratio=? limit={limit} error: {subject.get('error_message', '')}")
            failed = True
            continue
        if t + "/ratio" in cases:
            ratio = cases[t + "/ratio"].get("ratio")
            extra = note(cases[t + "/ratio"])
        else:
            base = cases.get(t + "/baseline")
            if base is None or not base.get("real_time"):
                print(f"{t} ratio=? limit={limit} missing-baseline")
                failed = True
                continue
            ratio = subject["real_time"] / base["real_time"]
        verdict = "ok" if limit is not None and ratio is not None and ratio <= limit else "over"
        failed |= verdict != "ok"
        print(f"{t} ratio={ratio:.3f} limit={limit:g} {verdict}{extra}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
