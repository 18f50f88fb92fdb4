#!/usr/bin/python3
"""The platform libraries include one another one way only, as they link.

Each folder below src/platform may include its own headers and those of the
libraries beneath it in the table; an include of any other platform folder
(one above it, or a sibling) is a circle in the making, and fails.

Usage: includes_check.py SOURCE_DIR
"""

import os
import re
import sys

BENEATH = {
    "core": set(),
    "clock": {"core"},
    "text": {"core"},
    "widgets": {"core", "clock", "text"},
    "request": {"core", "text"},
    "request/widgets": {"core", "clock", "text", "widgets", "request"},
    "bus": {"core"},
    "request/linux": {"core", "clock", "text", "widgets", "request", "request/widgets", "bus"},
    "request/windows": {"core", "clock", "text", "widgets", "request", "request/widgets"},
    "watch": {"core"},
    "watch/linux": {"core", "text", "watch", "bus"},
    "watch/windows": {"core", "text", "watch"},
}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"platform/([^"\n]+)/[^/"\n]+"', re.MULTILINE)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    platform = os.path.join(sys.argv[1], "platform")
    wrong = []
    for folder, beneath in sorted(BENEATH.items()):
        directory = os.path.join(platform, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            path = os.path.join(directory, name)
            if not os.path.isfile(path) or not name.endswith((".h", ".cpp")):
                continue
            with open(path, encoding="utf-8") as source:
                for included in INCLUDE.findall(source.read()):
                    if included != folder and included not in beneath:
                        wrong.append("%s/%s includes platform/%s" % (folder, name, included))
    unknown = sorted(
        os.path.relpath(root, platform) for root, _, files in os.walk(platform)
        if any(f.endswith((".h", ".cpp")) for f in files)
        and os.path.relpath(root, platform) not in BENEATH)
    for folder in unknown:
        wrong.append("platform/%s is in no layer of this check" % folder)
    for line in wrong:
        print(line)
    print("%d folders, %d wrong includes" % (len(BENEATH), len(wrong)))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
