#!/usr/bin/env python3
"""Checks the shipped quotes and jokes against the rules the app relies on.

quotes/quotes.txt: UTF-8, one "text|author" per line, exactly one "|" with
no blanks around it, text 23-297 characters, author 3-30, no empty or comment
lines, no repeats, at least 400 entries, the required proverbs present.
jokes/jokes.json: an array of at least 80 {"body", "category"} objects, every
body a text of at most 450 characters, every category a text in capitalised
words and never "Sex".

Every breach is printed as `file:line: message`; the exit status is then 1.

Usage: check-shipped-text.py [RESOURCES_DIR]   (default: ../resources)
"""

import json
import os
import re
import sys

REQUIRED_QUOTES = (
    "We cannot direct the wind but we can adjust the sails.|Unknown",
    "More powerful than the will to win is the courage to begin.|Unknown",
    "Everyone smiles in the same language.|Unknown",
    "Kindness is the greatest wisdom.|Unknown",
    "Today is the tomorrow we worried about yesterday.|Unknown",
)
CAPITALISED = re.compile(r"[A-Z][\w'-]*( [A-Z][\w'-]*)*")


def check_quotes(path, fail):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            data = f.read()
    except (OSError, UnicodeDecodeError) as e:
        return fail(path, 0, str(e))
    lines = data.split("\n")
    if lines[-1] == "":
        lines.pop()  # the final newline ends the last line, it adds none
    seen = {}
    for n, line in enumerate(lines, 1):
        if not line.strip() or line.lstrip().startswith("#"):
            fail(path, n, "empty or comment line")
            continue
        if line.count("|") != 1:
            fail(path, n, 'needs exactly one "|"')
            continue
        text, author = line.split("|")
        if text != text.strip() or author != author.strip():
            fail(path, n, 'blank around "|" or at an end of the line')
        if not 23 <= len(text) <= 297:
            fail(path, n, "text is %d characters, not 23-297" % len(text))
        if not 3 <= len(author) <= 30:
            fail(path, n, "author is %d characters, not 3-30" % len(author))
        if line in seen:
            fail(path, n, "repeats line %d" % seen[line])
        seen.setdefault(line, n)
    if len(lines) < 400:
        fail(path, len(lines), "only %d entries, at least 400 needed" % len(lines))
    for quote in REQUIRED_QUOTES:
        if quote not in seen:
            fail(path, 0, "missing required entry %r" % quote)


def json_elements(text):
    """(line, element) for each element of the top-level array in text."""
    decoder = json.JSONDecoder()
    gap = re.compile(r"[\s,]*")
    pos = gap.match(text, text.index("[") + 1).end()
    while text[pos] != "]":
        element, end = decoder.raw_decode(text, pos)
        yield text.count("\n", 0, pos) + 1, element
        pos = gap.match(text, end).end()


def check_jokes(path, fail):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        top = json.loads(text)
    except json.JSONDecodeError as e:
        return fail(path, e.lineno, e.msg)
    except (OSError, UnicodeDecodeError) as e:
        return fail(path, 0, str(e))
    if not isinstance(top, list):
        return fail(path, 1, "top level is not an array")
    for n, joke in json_elements(text):
        if not isinstance(joke, dict):
            fail(path, n, "element is not an object")
            continue
        body, category = joke.get("body"), joke.get("category")
        if not isinstance(body, str) or not body.strip():
            fail(path, n, 'no text "body"')
        elif len(body) > 450:
            fail(path, n, "body is %d characters, more than 450" % len(body))
        if not isinstance(category, str) or not CAPITALISED.fullmatch(category):
            fail(path, n, "category %r is not in capitalised words" % category)
        elif category.lower() == "sex":
            fail(path, n, 'category "Sex" is never shown')
    if len(top) < 80:
        fail(path, 1, "only %d jokes, at least 80 needed" % len(top))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources")
    breaches = []

    def fail(path, line, message):
        breaches.append("%s:%d: %s" % (os.path.relpath(path), line, message))

    check_quotes(os.path.join(root, "quotes", "quotes.txt"), fail)
    check_jokes(os.path.join(root, "jokes", "jokes.json"), fail)
    for breach in breaches:
        print(breach, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
