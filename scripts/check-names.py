#!/usr/bin/env python3
"""Lists names of ours that the renames retired, and exits 1 when any is left.

A name is retired when it is an old name of scripts/renamed-classes.tsv or,
for a class, struct, union, enum, namespace or file, when it starts with one
of the prefixes that said nothing: TP, ML, BT, WC, QC, or an M before a
capital. Checked are:

  * file and folder names (a test's tst_/xtst_ prefix aside);
  * the types and namespaces the C++ sources define (not the ones they only
    declare: `class QCheckBox;` names Qt's);
  * every identifier in C++ code and comments, outside string and character
    literals and "quoted" comment text: those keep what is stored, sent or
    matched outside the code, misspellings included.

Every offence is printed as `path:line: name (why)`.

Usage: check-names.py [--table TSV] [ROOT]   (default: the checkout beside this script)
       check-names.py --self-test            plants faults in a scratch tree
"""

import argparse
import importlib.util
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDERS = ("src", "tools", "tests", "bench")
PREFIX = re.compile(r"^(TP|ML|BT|WC|QC)[A-Z]|^M[A-Z][a-z]")
DEFINITION = re.compile(
    r"\b(class|struct|union|enum(?:\s+class|\s+struct)?|namespace)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)"
    r"(?=\s*(?:final\b\s*)?[:{])")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")

_spec = importlib.util.spec_from_file_location("rename_classes", os.path.join(HERE, "rename-classes.py"))
rename_classes = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(rename_classes)


class _Blanker(rename_classes.Renamer):
    """Keeps code and comments, blanks literals, include paths and quoted
    comment text (newlines stay, so line numbers hold)."""

    @staticmethod
    def blank(text):
        return re.sub(r"[^\n]", " ", text)

    def words(self, text):
        return text

    def outside_quotes(self, text):
        return re.sub(r'"[^"\n]*"', lambda m: self.blank(m.group(0)), text)

    def literal(self, text):
        return self.blank(text)

    def path(self, text):
        return self.blank(text)


def blank_literals(text):
    return _Blanker({}).cpp(text)


def retired(name, old):
    if name in old:
        return "an old name of the table"
    if PREFIX.match(name):
        return "a prefix that says nothing"
    return None


def check(root, old):
    problems = []
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, dirnames, files in os.walk(base):
            dirnames[:] = [d for d in dirnames if not d.startswith(".")]
            for d in dirnames:
                if d in old:
                    problems.append(f"{os.path.relpath(os.path.join(dirpath, d), root)}: {d} (an old name of the table)")
            for name in files:
                rel = os.path.relpath(os.path.join(dirpath, name), root)
                stem = name.split(".")[0]
                bare = re.sub(r"^x?tst_", "", stem)
                why = retired(stem, old) or retired(bare, old)
                if why:
                    problems.append(f"{rel}: {stem} ({why})")
                if not name.endswith(rename_classes.CPP):
                    continue
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                    text = blank_literals(f.read())
                for m in DEFINITION.finditer(text):
                    why = retired(m.group(2), old) or retired(re.sub(r"^x?tst_", "", m.group(2)), old)
                    if why:
                        line = text.count("\n", 0, m.start()) + 1
                        problems.append(f"{rel}:{line}: {m.group(1)} {m.group(2)} ({why})")
                for number, line in enumerate(text.split("\n"), 1):
                    for word in IDENTIFIER.findall(line):
                        if word in old:
                            problems.append(f"{rel}:{number}: {word} (an old name of the table)")
    return sorted(set(problems))


def self_test():
    old = {"TPTime", "Hibrid", "hibrid", "tst_TPTime"}
    with tempfile.TemporaryDirectory() as root:
        def put(rel, text=""):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

        put("src/ok/Fine.h", 'class QCheckBox;\nclass Fine : public QObject {};\n'
                             'const char *k = "TPHibridPreferencesValues TPTime";\n'
                             '// stored as "TPTime"\nenum class Kind { Hybrid };\n')
        put("src/clocks/hibrid/HybridKit.h", "")
        put("src/a/TPSlider.h", "class TPSlider {};\n")
        put("src/a/Uses.cpp", "// the TPTime helpers\nint f() { return TPTime::now(); }\n")
        put("src/a/Kinds.h", "namespace MLCalendar {\n}\nstruct WCHands : Base {};\n")
        put("tests/x/tst_TPTime.cpp", "namespace tst_TPTime {\n}\n")
        got = check(root, old)
    wanted = [
        "src/a/Kinds.h:1: namespace MLCalendar (a prefix that says nothing)",
        "src/a/Kinds.h:3: struct WCHands (a prefix that says nothing)",
        "src/a/TPSlider.h: TPSlider (a prefix that says nothing)",
        "src/a/TPSlider.h:1: class TPSlider (a prefix that says nothing)",
        "src/a/Uses.cpp:1: TPTime (an old name of the table)",
        "src/a/Uses.cpp:2: TPTime (an old name of the table)",
        "src/clocks/hibrid: hibrid (an old name of the table)",
        "tests/x/tst_TPTime.cpp: tst_TPTime (an old name of the table)",
        "tests/x/tst_TPTime.cpp:1: namespace tst_TPTime (an old name of the table)",
        "tests/x/tst_TPTime.cpp:1: tst_TPTime (an old name of the table)",
    ]
    if got != wanted:
        print("self-test failed; found:")
        for line in got:
            print("  " + line)
        return 1
    print("self-test passed")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--table", default=os.path.join(HERE, "renamed-classes.tsv"))
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("root", nargs="?", default=os.path.dirname(HERE))
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    old = set(rename_classes.read_table(args.table))
    problems = check(args.root, old)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} retired names left")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
