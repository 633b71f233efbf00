#!/usr/bin/env python3
"""Lists the names the user guide quotes that the interface does not show.

The guide's pages (resources/help/**/*.html) set every name of the
interface they quote (a page, a button, a check box, a menu item) in bold:
<b>Load themes</b>. Each such name must be the whole of a string literal in
the program's sources (src/**/*.cpp and *.h, comments left out), so a label
renamed in the code without the guide, or a guide that names a control by a
text of its own, is caught. Bold text inside a link names a page of the guide
itself and is not checked; keys are set as <kbd>, not in bold.

Every name not found is printed as `page:line: "name"`; the exit status is
then 1.

Usage: check-guide-names.py [ROOT]   (default: the checkout beside this script)
       check-guide-names.py --self-test   checks a scratch tree with planted faults
"""

import glob
import html.parser
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


class QuotedNames(html.parser.HTMLParser):
    """Collects (line, text) of every <b> element outside a link."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.names = []
        self._links = 0
        self._bold = None  # (line, [pieces]) while inside <b>

    def handle_starttag(self, tag, attrs):
        if tag == "a":
            self._links += 1
        elif tag == "b" and self._links == 0:
            self._bold = (self.getpos()[0], [])

    def handle_endtag(self, tag):
        if tag == "a":
            self._links = max(0, self._links - 1)
        elif tag == "b" and self._bold is not None:
            line, pieces = self._bold
            self._bold = None
            self.names.append((line, " ".join("".join(pieces).split())))

    def handle_data(self, data):
        if self._bold is not None:
            self._bold[1].append(data)


def quoted_names(page_text):
    parser = QuotedNames()
    parser.feed(page_text)
    parser.close()
    return parser.names


ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "?": "?", "0": "\0"}


HEX_ESCAPES = {"u": 4, "U": 8}


def _unescape(body):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            kind = body[i + 1]
            digits = HEX_ESCAPES.get(kind, 0)
            code = body[i + 2:i + 2 + digits]
            if digits and len(code) == digits and all(d in "0123456789abcdefABCDEF" for d in code):
                out.append(chr(int(code, 16)))
                i += 2 + digits
                continue
            out.append(ESCAPES.get(kind, kind))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


RAW_START = re.compile(r'R"([^()\\\s]{0,16})\(')


def string_literals(source):
    """Every string literal of a C++ source, comments skipped, escapes read."""
    literals = []
    i = 0
    n = len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c == "'":
            # A character literal; a digit separator (1'000) is one too short
            # to matter: it ends at the next quote on the line either way.
            j = i + 1
            while j < n and source[j] not in "'\n":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            raw = RAW_START.match(source, i - 1) if i > 0 and source[i - 1] == "R" else None
            if raw:
                close = ")" + raw.group(1) + '"'
                start = raw.end()
                end = source.find(close, start)
                end = n if end < 0 else end
                literals.append(source[start:end])
                i = end + len(close)
                continue
            j = i + 1
            while j < n and source[j] not in '"\n':
                j += 2 if source[j] == "\\" else 1
            literals.append(_unescape(source[i + 1:j]))
            i = j + 1
        else:
            i += 1
    return literals


def interface_texts(src):
    texts = set()
    for pattern in ("**/*.cpp", "**/*.h"):
        for path in glob.glob(os.path.join(src, pattern), recursive=True):
            with open(path, encoding="utf-8", errors="replace") as f:
                texts.update(string_literals(f.read()))
    return texts


def check(root, out=print):
    texts = interface_texts(os.path.join(root, "src"))
    pages = sorted(glob.glob(os.path.join(root, "resources", "help", "**", "*.html"), recursive=True))
    missing = 0
    checked = 0
    for page in pages:
        with open(page, encoding="utf-8") as f:
            names = quoted_names(f.read())
        for line, name in names:
            checked += 1
            if name not in texts:
                missing += 1
                out(f'{os.path.relpath(page, root)}:{line}: "{name}" is no text of the interface')
    if not pages:
        out("no guide pages under resources/help")
        return 1
    return 1 if missing else 0


def self_test():
    failures = []

    def expect(what, got, want):
        if got != want:
            failures.append(f"{what}: got {got!r}, want {want!r}")

    expect("bold outside links", quoted_names(
        '<p><a href="x.html"><b>A page</b></a> Click <b>Save\n theme</b>, press <kbd>Ctrl</kbd>, '
        'tick <b>Show &quot;Did you know?&quot; tips</b>.</p>'),
        [(1, "Save theme"), (2, 'Show "Did you know?" tips')])
    expect("literals", string_literals(
        '// "in a comment"\n/* "in a block" */ f(QStringLiteral("Load themes"), tr("A \\"quoted\\" one"));\n'
        "char c = '\"'; auto r = R\"x(raw \"text\")x\"; g(\"Next\", \"Customize\\u2026\");"),
        ["Load themes", 'A "quoted" one', 'raw "text"', "Next", "Customize\u2026"])

    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src", "ui"))
        os.makedirs(os.path.join(root, "resources", "help", "Guide"))
        with open(os.path.join(root, "src", "ui", "Page.cpp"), "w", encoding="utf-8") as f:
            f.write('// "Save as theme" is what an old label said.\n'
                    'button->setTitle(QStringLiteral("Save theme"));\n')
        page = os.path.join(root, "resources", "help", "Guide", "themes.html")

        def run(body):
            with open(page, "w", encoding="utf-8") as f:
                f.write("<html><body>\n" + body + "\n</body></html>\n")
            said = []
            return check(root, said.append), said

        expect("a name the interface shows", run("<p>Choose <b>Save theme</b>.</p>"), (0, []))
        expect("a name only a comment holds", run("<p>Choose <b>Save as theme</b>.</p>"),
               (1, ['resources/help/Guide/themes.html:2: "Save as theme" is no text of the interface']))
        expect("part of a text", run("<p>Choose <b>Save</b>.</p>"),
               (1, ['resources/help/Guide/themes.html:2: "Save" is no text of the interface']))
        expect("a link to a page", run('<p>See <a href="t.html"><b>Themes</b></a>.</p>'), (0, []))

    for failure in failures:
        print(failure)
    print("self-test:", "failed" if failures else "passed")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__.strip().splitlines()[-2].strip())
        return 2
    root = argv[1] if len(argv) == 2 else os.path.dirname(HERE)
    return check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
