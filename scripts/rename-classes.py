#!/usr/bin/env python3
"""Renames identifiers and the files named after them, from a table.

The table (scripts/renamed-classes.tsv by default) holds one `old<TAB>new`
line a name; `# section` lines group it, and blank lines are skipped. A name
is replaced where it stands as a whole identifier:

  * C++ sources: in code and comments, never inside a string or character
    literal (raw strings included), nor inside "quoted" text of a comment,
    since both hold what is stored, sent or matched outside the code. The
    one string that is a path of ours, an #include's, follows the files.
  * CMake files: everywhere (their strings are paths and targets of ours).
  * Python: in code and comments, not in string literals.
  * Markdown: everywhere except "quoted" text.

A file or folder whose name (without extension) is in the table is moved
with `git mv`, so its history follows it.

Usage: rename-classes.py [--table TSV] [--section NAME...] [--dry-run] [PATH...]
       rename-classes.py --self-test
PATHs default to src, tools, tests, bench, docs and README.md.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFAULT_PATHS = ["src", "tools", "tests", "bench", "docs", "README.md"]
CPP = (".h", ".hpp", ".cpp", ".cc", ".moc")
PYTHON = (".py",)
MARKDOWN = (".md",)


def read_table(path, sections=None):
    """{old: new} from the table, limited to the named sections if any."""
    table = {}
    section = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if line.startswith("#"):
                section = line[1:].strip()
                continue
            fields = line.split("\t")
            if len(fields) != 2 or not all(re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", x) for x in fields):
                raise SystemExit(f"{path}:{number}: expected old<TAB>new identifiers")
            old, new = fields
            if old in table:
                raise SystemExit(f"{path}:{number}: {old} listed twice")
            if sections is None or section in sections:
                table[old] = new
    news = list(table.values())
    clash = {n for n in news if news.count(n) > 1}
    if clash:
        raise SystemExit(f"{path}: names given twice: {', '.join(sorted(clash))}")
    return table


class Renamer:
    def __init__(self, table):
        self.table = table
        names = sorted(table, key=len, reverse=True)
        self.word = re.compile(r"\b(" + "|".join(map(re.escape, names)) + r")\b") if names else None

    def words(self, text):
        if not self.word:
            return text
        return self.word.sub(lambda m: self.table[m.group(1)], text)

    def outside_quotes(self, text):
        """Renames words except inside "double quotes" on one line."""
        parts = re.split(r'("[^"\n]*")', text)
        return "".join(p if i % 2 else self.words(p) for i, p in enumerate(parts))

    def path(self, text):
        """An include path: each folder and the file's stem follow the table."""
        parts = text.split("/")
        out = []
        for i, part in enumerate(parts):
            stem, dot, ext = part.partition(".")
            out.append(self.table.get(stem, stem) + dot + ext)
        return "/".join(out)

    # --- C++ -------------------------------------------------------------
    INCLUDE_LINE = re.compile(r'\s*#\s*include\s*"[^"]*"\s*$')

    def cpp(self, text):
        return self._keep_include_order(text, self._cpp(text))

    def _keep_include_order(self, before, after):
        """A run of #include lines that was sorted is sorted again."""
        old, new = before.split("\n"), after.split("\n")
        if len(old) != len(new):
            return after
        i = 0
        while i < len(old):
            j = i
            while j < len(old) and self.INCLUDE_LINE.match(old[j]):
                j += 1
            if j - i > 1 and old[i:j] == sorted(old[i:j]):
                new[i:j] = sorted(new[i:j])
            i = max(j, i + 1)
        return "\n".join(new)

    def _cpp(self, text):
        out = []
        i = 0
        n = len(text)
        code_start = 0

        def flush(end):
            out.append(self.words(text[code_start:end]))

        while i < n:
            c = text[i]
            if c == "/" and text.startswith("//", i):
                flush(i)
                end = text.find("\n", i)
                end = n if end < 0 else end
                out.append(self.outside_quotes(text[i:end]))
                i = code_start = end
            elif c == "/" and text.startswith("/*", i):
                flush(i)
                end = text.find("*/", i + 2)
                end = n if end < 0 else end + 2
                out.append(self.outside_quotes(text[i:end]))
                i = code_start = end
            elif c == "#" and self._line_start(text, i):
                m = re.compile(r'#\s*include\s*(["<])([^">\n]*)([">])').match(text, i)
                if m:
                    flush(i)
                    out.append(text[i:m.start(2)] + self.path(m.group(2)) + m.group(3))
                    i = code_start = m.end()
                else:
                    i += 1
            elif c == '"':
                start = self._literal_start(text, i)
                flush(start)
                prefix = text[start:i]
                if prefix.endswith("R"):
                    m = re.compile(r'"([^()\\\s]{0,16})\(').match(text, i)
                    close = ")" + m.group(1) + '"'
                    end = text.find(close, m.end())
                    end = n if end < 0 else end + len(close)
                else:
                    end = self._quoted_end(text, i, '"')
                out.append(self.literal(text[start:end]))
                i = code_start = end
            elif c == "'":
                word = re.search(r"[A-Za-z0-9_.]*$", text[max(0, i - 64):i]).group(0)
                if word[:1].isdigit() or (word[:1] == "." and word[1:2].isdigit()):
                    i += 1  # digit separator
                    continue
                start = i - len(word) if word in ("u8", "u", "U", "L") else i
                flush(start)
                end = self._quoted_end(text, i, "'")
                out.append(self.literal(text[start:end]))
                i = code_start = end
            else:
                i += 1
        flush(n)
        return "".join(out)

    def literal(self, text):
        return text

    @staticmethod
    def _line_start(text, i):
        j = text.rfind("\n", 0, i) + 1
        return not text[j:i].strip()

    @staticmethod
    def _literal_start(text, i):
        m = re.search(r"(?<![A-Za-z0-9_])(u8R|uR|UR|LR|R|u8|u|U|L)$", text[max(0, i - 4):i])
        return i - len(m.group(1)) if m else i

    @staticmethod
    def _quoted_end(text, i, quote):
        j = i + 1
        while j < len(text):
            if text[j] == "\\":
                j += 2
                continue
            if text[j] == quote or text[j] == "\n":
                return j + 1
            j += 1
        return len(text)

    # --- Python ------------------------------------------------------------
    PY_STRING = re.compile(r'''(?P<s>[rRbBuUfF]{0,2}("""[\s\S]*?"""|\'\'\'[\s\S]*?\'\'\'|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'))''')

    def python(self, text):
        out = []
        last = 0
        for m in self.PY_STRING.finditer(text):
            # A docstring or comment-like text still names classes: only
            # one-line literals hold data.
            if m.group(0).lstrip("rRbBuUfF").startswith(('"""', "'''")):
                continue
            out.append(self.words(text[last:m.start()]))
            out.append(m.group(0))
            last = m.end()
        out.append(self.words(text[last:]))
        return "".join(out)

    def file_text(self, path, text):
        name = os.path.basename(path)
        if name.endswith(CPP):
            return self.cpp(text)
        if name == "CMakeLists.txt" or name.endswith(".cmake"):
            return self.words(text)
        if name.endswith(PYTHON):
            return self.python(text)
        if name.endswith(MARKDOWN):
            return self.outside_quotes(text)
        return text


def tracked_files(paths):
    out = subprocess.check_output(["git", "-C", ROOT, "ls-files", "--", *paths], text=True)
    return [line for line in out.splitlines() if line]


def new_path(renamer, path):
    parts = path.split("/")
    moved = []
    for i, part in enumerate(parts):
        stem, dot, ext = part.partition(".")
        if i == len(parts) - 1:
            moved.append(renamer.table.get(stem, stem) + dot + ext)
        else:
            moved.append(renamer.table.get(part, part))
    return "/".join(moved)


def apply(table, paths, dry_run=False, log=print):
    renamer = Renamer(table)
    files = tracked_files(paths)
    changed = 0
    for rel in files:
        full = os.path.join(ROOT, rel)
        if os.path.islink(full) or not os.path.isfile(full):
            continue
        try:
            with open(full, encoding="utf-8") as f:
                text = f.read()
        except UnicodeDecodeError:
            continue
        renamed = renamer.file_text(rel, text)
        if renamed != text:
            changed += 1
            if not dry_run:
                with open(full, "w", encoding="utf-8") as f:
                    f.write(renamed)
    moves = [(rel, new_path(renamer, rel)) for rel in files]
    moves = [(a, b) for a, b in moves if a != b]
    for a, b in moves:
        log(f"{a} -> {b}")
        if dry_run:
            continue
        if os.path.exists(os.path.join(ROOT, b)):
            raise SystemExit(f"{b} exists already")
        os.makedirs(os.path.dirname(os.path.join(ROOT, b)), exist_ok=True)
        subprocess.check_call(["git", "-C", ROOT, "mv", a, b])
        # A folder that moved leaves nothing behind.
        folder = os.path.dirname(os.path.join(ROOT, a))
        while folder != ROOT and os.path.isdir(folder) and not os.listdir(folder):
            os.rmdir(folder)
            folder = os.path.dirname(folder)
    log(f"{changed} files edited, {len(moves)} moved")
    return changed, moves


def self_test():
    r = Renamer({"TPTime": "ZoneTimeArithmetic", "hibrid": "hybrid", "Hibrid": "Hybrid", "tst_TPTime": "tst_ZoneTimeArithmetic"})
    cases = [
        ('TPTime t; // TPTime keeps "TPTime"\n', 'ZoneTimeArithmetic t; // ZoneTimeArithmetic keeps "TPTime"\n'),
        ('f(QStringLiteral("TPTime"), TPTime::now());', 'f(QStringLiteral("TPTime"), ZoneTimeArithmetic::now());'),
        ('auto s = R"x(TPTime ")" )x" + TPTime();', 'auto s = R"x(TPTime ")" )x" + ZoneTimeArithmetic();'),
        ("char c = 'T'; int n = 1'000; TPTime x;", "char c = 'T'; int n = 1'000; ZoneTimeArithmetic x;"),
        ("auto q = u'\\''; TPTimes TPTime_ MyTPTime;", "auto q = u'\\''; TPTimes TPTime_ MyTPTime;"),
        ('#include "clocks/hibrid/Hibrid.h"\n#include "tst_TPTime.moc"\n',
         '#include "clocks/hybrid/Hybrid.h"\n#include "tst_ZoneTimeArithmetic.moc"\n'),
        ('/* the Hibrid face, "Hibrid" on disk */', '/* the Hybrid face, "Hibrid" on disk */'),
        ('#include "a/Alpha.h"\n#include "a/TPTime.h"\n#include "a/Tango.h"\n\n#include "z.h"\n#include "TPTime.h"\n',
         '#include "a/Alpha.h"\n#include "a/Tango.h"\n#include "a/ZoneTimeArithmetic.h"\n\n#include "z.h"\n#include "ZoneTimeArithmetic.h"\n'),
        ('"a \\" TPTime" TPTime', '"a \\" TPTime" ZoneTimeArithmetic'),
    ]
    failures = 0
    for given, wanted in cases:
        got = r.cpp(given)
        if got != wanted:
            failures += 1
            print(f"C++: {given!r}\n  got    {got!r}\n  wanted {wanted!r}")
    py = r.python('x = "TPTime"  # TPTime\nTPTime()\n"""TPTime"""\n')
    if py != 'x = "TPTime"  # ZoneTimeArithmetic\nZoneTimeArithmetic()\n"""ZoneTimeArithmetic"""\n':
        failures += 1
        print(f"Python: {py!r}")
    if new_path(r, "tests/clocks/hibrid/tst_TPTime.cpp") != "tests/clocks/hybrid/tst_ZoneTimeArithmetic.cpp":
        failures += 1
        print("paths do not follow")
    print("self-test " + ("failed" if failures else "passed"))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--table", default=os.path.join(HERE, "renamed-classes.tsv"))
    parser.add_argument("--section", action="append", help="apply only these sections of the table")
    parser.add_argument("--dry-run", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    table = read_table(args.table, set(args.section) if args.section else None)
    apply(table, args.paths or DEFAULT_PATHS, args.dry_run)
    return 0


if __name__ == "__main__":
    sys.exit(main())
