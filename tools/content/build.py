#!/usr/bin/python3
"""Builds the game's run-time content tree from the sources under content/.

    tools/content/build.py --source content --out build/content [--jobs N]

Only what changed is rebuilt; the same sources always give the same bytes."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pipeline import build  # noqa: E402


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", required=True, help="the content source tree (content/)")
    parser.add_argument("--out", required=True, help="the run-time tree to build")
    parser.add_argument("--manifest", help="build record (default: <out>.manifest.json)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="worker processes")
    parser.add_argument("--verbose", action="store_true", help="list every task built")
    options = parser.parse_args(arguments)
    out_root = os.path.abspath(options.out)
    manifest = options.manifest or out_root.rstrip(os.sep) + ".manifest.json"
    report = build(options.source, out_root, manifest, max(1, options.jobs))
    if options.verbose:
        for name in report.built:
            print(f"  built {name}")
        for path in report.removed:
            print(f"  removed {path}")
    for error in report.errors:
        print(f"error: {error}", file=sys.stderr)
    print(report.summary())
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
