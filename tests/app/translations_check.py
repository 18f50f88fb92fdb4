#!/usr/bin/python3
"""Every text of the program is translated in every shipped language.

Runs lupdate over the sources into copies of the .ts files (the tree stays as
it is), so that a text marked for translation since they were last brought up
to date counts as unfinished; then counts, per language, the texts that are
unfinished or empty and the translations that lose a placeholder (%1, %n) or
the access key (&) of their source. The menu entry (DESKTOP_FILE) has each of
its texts for people (names, comments, keywords, its actions' names) in each
of these languages too. Fails when any count is not zero.

Usage: translations_check.py LUPDATE SOURCE_DIR TRANSLATIONS_DIR [DESKTOP_FILE]
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(message):
    """What is wrong with one message's translation; empty when nothing is."""
    source = message.findtext("source")
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return ["unfinished: %r" % source]
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.findall("numerusform")]
    else:
        forms = [translation.text or ""]
    problems = []
    for form in forms:
        if not form.strip():
            problems.append("empty: %r" % source)
            continue
        if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
            problems.append("placeholders differ: %r -> %r" % (source, form))
        if access_keys(form) != access_keys(source):
            problems.append("access key differs: %r -> %r" % (source, form))
    return problems


DESKTOP_TEXTS = ("Name", "GenericName", "Comment", "Keywords")


def desktop_untranslated(path, languages):
    """The texts of a desktop entry without a translation in one of languages."""
    missing = []
    group = None
    keys = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
                continue
            key = line.split("=", 1)[0]
            if group and "=" in line and not line.startswith("#"):
                keys.setdefault(group, set()).add(key)
    for group, present in sorted(keys.items()):
        for key in DESKTOP_TEXTS:
            if key not in present:
                continue
            for language in languages:
                if "%s[%s]" % (key, language) not in present:
                    missing.append("%s: %s[%s]" % (group, key, language))
    return missing


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    lupdate, sources, translations = sys.argv[1:4]
    desktop = sys.argv[4] if len(sys.argv) == 5 else None
    shipped = sorted(glob.glob(os.path.join(translations, "shutdown-timer_*.ts")))
    if not shipped:
        print("no .ts files in %s" % translations)
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in shipped:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        # The options of the build's update_translations target.
        run = subprocess.run([lupdate, "-no-obsolete", "-locations", "none",
                              "-extensions", "cpp,h", sources, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        # lupdate's word on texts it cannot take (a tr() it cannot read).
        for line in run.stderr.splitlines():
            if "warning" in line.lower() or "cannot" in line.lower():
                print("lupdate: " + line)
                failed = True
        print("%-8s %8s %8s" % ("language", "texts", "problems"))
        for copy in copies:
            language = os.path.basename(copy)[len("shutdown-timer_"):-len(".ts")]
            messages = ET.parse(copy).getroot().iter("message")
            count = 0
            problems = []
            for message in messages:
                count += 1
                problems += problems_of(message)
            print("%-8s %8d %8d" % (language, count, len(problems)))
            for problem in problems:
                print("    " + problem)
            failed = failed or bool(problems) or count == 0
    if desktop:
        languages = [os.path.basename(path)[len("shutdown-timer_"):-len(".ts")]
                     for path in shipped]
        missing = desktop_untranslated(desktop, languages)
        print("%s: %d texts untranslated" % (os.path.basename(desktop), len(missing)))
        for text in missing:
            print("    " + text)
        failed = failed or bool(missing)
    if failed:
        print("Bring the .ts files up to date (cmake --build BUILD --target "
              "update_translations) and translate what is unfinished.")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
