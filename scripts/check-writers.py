#!/usr/bin/env python3
"""Checks that every file the program writes goes through FileWriter.

FileWriter (src/platform/FileWriter.*) writes beside the target, checks
every write and the commit, and keeps the old file on any failure. Any
other way of writing a file is named here: QSaveFile, QTemporaryFile,
QFile::copy, a device opened for writing (unless it is a QBuffer, or the
process's own standard output), std::ofstream and std::fstream, fopen for
writing, open or creat with a flag that writes, and a picture saved to a
path (QImage::save, QPixmap::save, QImageWriter). Every offence is printed
as `file:line: text (why)`; the exit status is 1 when there is any.

Usage: check-writers.py [SRC_DIR]     (default: the src/ beside this script)
       check-writers.py --self-test   plants faults in a scratch tree
"""

import os
import re
import sys
import tempfile

WRITER = ("platform/FileWriter.h", "platform/FileWriter.cpp")

PATTERNS = [
    (re.compile(r"\bQSaveFile\b"), "a QSaveFile"),
    (re.compile(r"\bQTemporaryFile\b"), "a QTemporaryFile"),
    (re.compile(r"\bQFile::copy\s*\("), "a file copied by QFile::copy"),
    (re.compile(r"\bstd::(o?fstream)\b"), "a stream to a file"),
    (re.compile(r"\bfopen\s*\([^;]*\"[^\"]*[wa+][^\"]*\""), "a file opened by fopen for writing"),
    (re.compile(r"\b(?:::)?(?:open|openat)\s*\([^;]*\bO_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND)\b"),
     "a file opened for writing"),
    (re.compile(r"\bcreat\s*\("), "a file made by creat"),
    (re.compile(r"\bQImageWriter\b"), "a picture written to a file"),
    (re.compile(r"\.save\s*\(\s*(?![&)\s])"), "something saved to a path"),
]

# A device opened for writing: the name of the object, the flags.
OPENED = re.compile(r"(\w+)\s*(?:\.|->)\s*open\s*\(([^;]*)")
WRITE_FLAGS = re.compile(r"\b(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b")

# What is no file of the program's: a list kept in the user defaults, the
# download the fetch program hands on through its standard output.
ALLOWED = [
    (re.compile(r"\blist\(\)\.save\s*\("), "preferences/panels/"),
    (re.compile(r"\.open\s*\(\s*std(?:out|err)\b"), "fetch/"),
]


def sources(src):
    for root, _dirs, files in os.walk(src):
        for name in files:
            if name.endswith((".h", ".cpp")):
                full = os.path.join(root, name)
                yield os.path.relpath(full, src).replace(os.sep, "/"), full


def without_comments(text):
    """The text with its comments blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:j]))
            i = j
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def check(src):
    offences = []
    for rel, full in sorted(sources(src)):
        if rel in WRITER:
            continue
        with open(full, encoding="utf-8") as f:
            text = without_comments(f.read())
        buffers = set(re.findall(r"\bQBuffer\s+(\w+)", text))
        for number, line in enumerate(text.split("\n"), 1):
            if any(allowed.search(line) and rel.startswith(folder) for allowed, folder in ALLOWED):
                continue
            for pattern, why in PATTERNS:
                if pattern.search(line):
                    offences.append(f"{rel}:{number}: {line.strip()} ({why}, not through FileWriter)")
            for name, flags in OPENED.findall(line):
                if WRITE_FLAGS.search(flags) and name not in buffers:
                    offences.append(f"{rel}:{number}: {line.strip()} (a file opened for writing, not through "
                                    f"FileWriter)")
    return offences


def self_test():
    faults = {
        "ui/a.cpp": 'QSaveFile file(path);\n',
        "ui/b.cpp": 'QFile f(path);\nf.open(QIODevice::WriteOnly | QIODevice::Truncate);\n',
        "storage/c.cpp": 'std::ofstream out("x");\n',
        "core/d.cpp": 'FILE *f = fopen(name, "wb");\n',
        "alarms/e.cpp": 'image.save(path, "PNG");\n',
        "clocks/f.cpp": 'int fd = ::open(name, O_WRONLY | O_CREAT, 0644);\n',
        "app/g.cpp": 'QFile::copy(a, b);\n',
        "ui/h.cpp": 'file->open(QFile::Append);\n',
    }
    sound = {
        "platform/FileWriter.cpp": 'int fd = ::open(name, O_WRONLY);\nQSaveFile nothing;\n',
        "ui/ok.cpp": ('QBuffer buffer(&bytes);\nbuffer.open(QIODevice::WriteOnly);\np.save();\n'
                      'image.save(&buffer, "PNG");\n// QSaveFile is gone\nin.open(QIODevice::ReadOnly);\n'
                      'FILE *f = fopen(name, "rb");\nzip_fopen_index(a, 0, 0);\n'),
        "preferences/panels/list.cpp": 'list().save(paths);\n',
        "fetch/main.cpp": 'out.open(stdout, QIODevice::WriteOnly);\n',
    }
    with tempfile.TemporaryDirectory() as src:
        for rel, text in {**faults, **sound}.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                f.write(text)
        found = check(src)
    named = {line.split(":", 1)[0] for line in found}
    missed = sorted(set(faults) - named)
    wrong = sorted(named - set(faults))
    for rel in missed:
        print(f"self-test: the fault planted in {rel} was not found")
    for rel in wrong:
        print(f"self-test: {rel} was named though it writes nothing but through FileWriter")
    return 1 if missed or wrong else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    offences = check(src)
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
