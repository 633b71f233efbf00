#!/usr/bin/env python3
"""Checks that the sources include only downward through the layers.

    platform → core → storage → settings → ui → clocks/face → clocks/<type>
    → clocks (the table of faces) → preferences, alarms, worldclock,
    breaktime, helper, fetch, decode → app

A file may include headers of its own folder's layer and of the layers
below it. Two clock types never include each other. Between folders
(ui/theme, ui/buttons, the feature folders…) no include cycle may form.
Inside a folder laid out in rooms (alarms/), a room includes only itself
and the rooms ROOMS lists beneath it, so no room reaches one that uses it.
Every offence is printed as `file: #include "header" (why)`; the exit status
is 1 when there is any.

Usage: check-layers.py [SRC_DIR]     (default: the src/ beside this script)
       check-layers.py --self-test   plants faults in a scratch tree
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FEATURES = ("preferences", "alarms", "worldclock", "breaktime", "helper", "fetch", "decode")

# Folders laid out in rooms: each room (a sub-folder; "" the folder's root)
# with the rooms it may include besides its own.
ROOMS = {
    "alarms": {
        "": (),  # the model and its scheduling
        "sound": (),  # playing a sound; it knows no alarm
        "calendar": ("",),
        "pictures": ("",),
        "sounds": ("", "sound"),
        "ringing": ("", "sound", "pictures"),
        "list": ("", "pictures"),
        "editor": ("", "sound", "sounds", "pictures", "calendar", "ringing"),
    },
}


def layer_of(path):
    """(rank, name) of the layer a path below src/ belongs to."""
    parts = path.split("/")
    top = parts[0]
    fixed = {"platform": 0, "core": 1, "storage": 2, "settings": 3, "ui": 4, "app": 9}
    if top in fixed:
        return fixed[top], top
    if top == "clocks":
        if len(parts) == 2:
            return 7, "clocks"
        if parts[1] == "face":
            return 5, "clocks/face"
        return 6, "clocks/" + parts[1]
    if top in FEATURES:
        return 8, top
    return None, top


def room_of(path):
    """(folder, room) of a path inside a folder laid out in rooms, else None."""
    parts = path.split("/")
    if parts[0] not in ROOMS:
        return None
    return parts[0], parts[1] if len(parts) > 2 else ""


def room_name(folder, room):
    return f"{folder}/{room}/" if room else f"{folder}/ (its root)"


def sources(src):
    for root, _dirs, files in os.walk(src):
        for name in files:
            if name.endswith((".h", ".cpp")):
                full = os.path.join(root, name)
                yield os.path.relpath(full, src).replace(os.sep, "/"), full


def check(src):
    problems = []
    edges = {}
    known = {rel for rel, _ in sources(src)}
    for rel, full in sorted(sources(src)):
        rank, name = layer_of(rel)
        if rank is None:
            problems.append(f"src/{rel}: lies in no layer")
            continue
        room = room_of(rel)
        if room and room[1] not in ROOMS[room[0]]:
            problems.append(f"src/{rel}: lies in no room of {room[0]}/")
            room = None
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            if header not in known:
                continue  # a header of Qt or of the tests' support
            to_rank, to_name = layer_of(header)
            if to_rank is None:
                continue
            if to_rank > rank:
                problems.append(f'src/{rel}: #include "{header}" ({to_name} is above {name})')
            elif to_rank == rank and to_name != name and name.startswith("clocks/"):
                problems.append(f'src/{rel}: #include "{header}" (clock types stay apart: {name} → {to_name})')
            to_room = room_of(header)
            if room and to_room and to_room[0] == room[0] and to_room[1] != room[1] \
                    and to_room[1] in ROOMS[room[0]] and to_room[1] not in ROOMS[room[0]][room[1]]:
                problems.append(f'src/{rel}: #include "{header}" ({room_name(*to_room)} is no room beneath '
                                f'{room_name(*room)})')
            folder, to_folder = os.path.dirname(rel), os.path.dirname(header)
            if folder != to_folder:
                edges.setdefault(folder, {}).setdefault(to_folder, (rel, header))
    problems += folder_cycles(edges)
    return problems


def folder_cycles(edges):
    """One line per include cycle between folders, with an include of each step."""
    found, seen_cycles = [], set()
    state = {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, {})):
            if state.get(nxt) == 1:
                cycle = stack[stack.index(nxt):]
                key = frozenset(cycle)
                if key not in seen_cycles:
                    seen_cycles.add(key)
                    steps = []
                    for a, b in zip(cycle, cycle[1:] + [cycle[0]]):
                        rel, header = edges[a][b]
                        steps.append(f'src/{rel}: #include "{header}"')
                    found.append("folders include each other: " + " → ".join(cycle + [nxt]) + "\n    "
                                 + "\n    ".join(steps))
            elif state.get(nxt) is None:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if state.get(node) is None:
            visit(node, [])
    return found


def self_test():
    """The check passes a sound tree and names each planted fault."""
    cases = {
        "sound": ({"core/A.h": "", "settings/B.cpp": '#include "core/A.h"\n'}, []),
        "upward": ({"core/A.cpp": '#include "app/X.h"\n', "app/X.h": ""},
                   ['src/core/A.cpp: #include "app/X.h" (app is above core)']),
        "sibling faces": ({"clocks/analog/A.cpp": '#include "clocks/bend/B.h"\n', "clocks/bend/B.h": ""},
                          ['src/clocks/analog/A.cpp: #include "clocks/bend/B.h"']),
        "folder cycle": ({"ui/theme/T.cpp": '#include "ui/buttons/B.h"\n',
                          "ui/buttons/B.cpp": '#include "ui/theme/T.h"\n', "ui/theme/T.h": "", "ui/buttons/B.h": ""},
                         ["folders include each other: ui/buttons → ui/theme → ui/buttons"]),
        "rooms downward": ({"alarms/A.h": "", "alarms/sound/P.h": "",
                            "alarms/ringing/R.cpp": '#include "alarms/A.h"\n#include "alarms/sound/P.h"\n',
                            "alarms/editor/E.cpp": '#include "alarms/ringing/R.h"\n', "alarms/ringing/R.h": ""}, []),
        "room upward": ({"alarms/sound/P.cpp": '#include "alarms/ringing/R.h"\n', "alarms/ringing/R.h": ""},
                        ['src/alarms/sound/P.cpp: #include "alarms/ringing/R.h" (alarms/ringing/ is no room '
                         'beneath alarms/sound/)']),
        "model includes a view": ({"alarms/A.cpp": '#include "alarms/list/L.h"\n', "alarms/list/L.h": ""},
                                  ['src/alarms/A.cpp: #include "alarms/list/L.h" (alarms/list/ is no room '
                                   'beneath alarms/ (its root))']),
        "sibling rooms": ({"alarms/list/L.cpp": '#include "alarms/ringing/R.h"\n', "alarms/ringing/R.h": ""},
                          ['src/alarms/list/L.cpp: #include "alarms/ringing/R.h"']),
        "room unknown": ({"alarms/misc/M.h": ""}, ["src/alarms/misc/M.h: lies in no room of alarms/"]),
    }
    failed = 0
    for name, (files, expected) in cases.items():
        with tempfile.TemporaryDirectory() as src:
            for rel, text in files.items():
                os.makedirs(os.path.join(src, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(src, rel), "w") as f:
                    f.write(text)
            got = check(src)
        ok = len(got) == len(expected) and all(any(g.startswith(e) for g in got) for e in expected)
        print(("ok   " if ok else "FAIL ") + name + ("" if ok else f": got {got}"))
        failed += not ok
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    print("every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
