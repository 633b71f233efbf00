"""Hand outline authoring helpers: build element lists in fractions of the
builder rectangle (y up), check them, and write them as C++ tables."""
import math

K = 0.55228  # four-arc circle constant

def fmt(v):
    s = f'{v:.5f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

def rnd(v):
    return float(fmt(v))

class Shape:
    def __init__(self, name):
        self.name = name
        self.els = []
        self.start = None

    def cur(self):
        e = self.els[-1]
        if e[0] == 'Z':
            return self.start
        return (e[1], e[2])

    def M(self, x, y):
        self.els.append(('M', rnd(x), rnd(y)))
        self.start = (rnd(x), rnd(y))
        return self

    def L(self, x, y):
        self.els.append(('L', rnd(x), rnd(y)))
        return self

    def C(self, x, y, c1x, c1y, c2x, c2y):
        self.els.append(('C', rnd(x), rnd(y), rnd(c1x), rnd(c1y), rnd(c2x), rnd(c2y)))
        return self

    def Z(self):
        self.els.append(('Z',))
        return self

    def S(self, x, y):
        """A straight curve (controls on the chord)."""
        x0, y0 = self.cur()
        return self.C(x, y, x0 + (x - x0) / 3, y0 + (y - y0) / 3, x0 + 2 * (x - x0) / 3, y0 + 2 * (y - y0) / 3)

    def arc(self, cx, cy, rx, ry, a0, a1):
        """Elliptic arc from angle a0 to a1 (degrees), one cubic; the path must be at the a0 point."""
        t0, t1 = math.radians(a0), math.radians(a1)
        k = 4 / 3 * math.tan((t1 - t0) / 4)
        p0 = (cx + rx * math.cos(t0), cy + ry * math.sin(t0))
        p1 = (cx + rx * math.cos(t1), cy + ry * math.sin(t1))
        c1 = (p0[0] - k * rx * math.sin(t0), p0[1] + k * ry * math.cos(t0))
        c2 = (p1[0] + k * rx * math.sin(t1), p1[1] - k * ry * math.cos(t1))
        return self.C(p1[0], p1[1], *c1, *c2)

    def to(self, x, y):
        """Pin the end of the last element to a stated point."""
        e = self.els[-1]
        self.els[-1] = (e[0], rnd(x), rnd(y)) + tuple(e[3:])
        return self

    def arcs(self, cx, cy, rx, ry, angles):
        for a0, a1 in zip(angles, angles[1:]):
            self.arc(cx, cy, rx, ry, a0, a1)
        return self

    def ellipse(self, cx, cy, rx, ry, start=0, ccw=True, close=True):
        d = 90 if ccw else -90
        self.M(cx + rx * math.cos(math.radians(start)), cy + ry * math.sin(math.radians(start)))
        self.arcs(cx, cy, rx, ry, [start + i * d for i in range(5)])
        # land exactly on the start point
        e = self.els[-1]
        self.els[-1] = ('C', self.start[0], self.start[1], *e[3:])
        if close:
            self.Z()
        return self

    def through(self, pts, tin=None, tout=None, tension=1.0, closed_with=None, tangents=None):
        """Smooth curves from the current point through pts (Catmull-Rom).
        tin/tout: tangent directions at the first/last point (unnormalised)."""
        p = [self.cur()] + list(pts)
        n = len(p)
        tans = []
        for i in range(n):
            if i == 0:
                prev = closed_with[0] if closed_with else None
                t = tin if tin is not None else ((p[1][0] - prev[0]) / 2, (p[1][1] - prev[1]) / 2) if prev else (p[1][0] - p[0][0], p[1][1] - p[0][1])
            elif i == n - 1:
                nxt = closed_with[1] if closed_with else None
                t = tout if tout is not None else ((nxt[0] - p[i - 1][0]) / 2, (nxt[1] - p[i - 1][1]) / 2) if nxt else (p[i][0] - p[i - 1][0], p[i][1] - p[i - 1][1])
            else:
                t = ((p[i + 1][0] - p[i - 1][0]) / 2, (p[i + 1][1] - p[i - 1][1]) / 2)
            if tangents and (i - 1) in tangents:
                t = _scale(tangents[i - 1], math.hypot(*t))
            tans.append(t)
        for i in range(n - 1):
            a, b = p[i], p[i + 1]
            ta, tb = tans[i], tans[i + 1]
            s = tension / 3
            if tin is not None and i == 0:
                L = math.dist(a, b); ta = _scale(ta, L)
            if tout is not None and i == n - 2:
                L = math.dist(a, b); tb = _scale(tb, L)
            self.C(b[0], b[1], a[0] + ta[0] * s, a[1] + ta[1] * s, b[0] - tb[0] * s, b[1] - tb[1] * s)
        return self

    def close_at_start(self):
        """Make the last element end exactly on the sub-path start."""
        e = self.els[-1]
        assert e[0] in 'LC'
        self.els[-1] = (e[0], self.start[0], self.start[1], *e[3:])
        return self

    def counts(self):
        c = {k: 0 for k in 'MLCZ'}
        for e in self.els:
            c[e[0]] += 1
        return len(self.els), c['M'], c['L'], c['C'], c['Z']

    def cpp(self, var):
        parts = []
        for e in self.els:
            if e[0] == 'Z':
                parts.append('{Z}')
            else:
                parts.append('{' + e[0] + ', ' + ', '.join(fmt(v) for v in e[1:]) + '}')
        lines, line = [], '   '
        for p in parts:
            if len(line) + len(p) + 2 > 110:
                lines.append(line.rstrip())
                line = '   '
            line += ' ' + p + ','
        lines.append(line.rstrip())
        return f'constexpr AnalogShapeElement {var}[] = {{\n' + '\n'.join(lines) + '\n};\n'

def _scale(t, L):
    n = math.hypot(*t) or 1
    return (t[0] / n * L, t[1] / n * L)

# ---- checking -------------------------------------------------------------

def bez(p0, c1, c2, p1, t):
    u = 1 - t
    return (u**3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t**3 * p1[0],
            u**3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t**3 * p1[1])

def subpaths(els, steps=64):
    """Flattened sub-paths: list of (points, closed)."""
    out, pts, closed, cur, start = [], [], False, None, None
    for e in els:
        if e[0] == 'M':
            if len(pts) > 1:
                out.append((pts, closed))
            pts, closed = [(e[1], e[2])], False
            cur = start = (e[1], e[2])
        elif e[0] == 'L':
            cur = (e[1], e[2]); pts.append(cur)
        elif e[0] == 'C':
            p1 = (e[1], e[2])
            for i in range(1, steps + 1):
                pts.append(bez(cur, (e[3], e[4]), (e[5], e[6]), p1, i / steps))
            cur = p1
        else:
            closed = True
            if len(pts) > 1:
                out.append((pts, True))
            pts = [start]; cur = start; closed = False
    if len(pts) > 1:
        out.append((pts, closed))
    return out

def area(pts):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1])) / 2

def winding(els, x, y, aspect=1.0):
    w = 0
    for pts, _ in subpaths(els):
        ring = pts + [pts[0]]
        for a, b in zip(ring, ring[1:]):
            if a[1] <= y < b[1] and _cross(a, b, (x, y)) > 0:
                w += 1
            elif b[1] <= y < a[1] and _cross(a, b, (x, y)) < 0:
                w -= 1
    return w

def _cross(a, b, p):
    return (b[0] - a[0]) * (p[1] - a[1]) - (p[0] - a[0]) * (b[1] - a[1])

def extents(els):
    xs, ys = [], []
    for pts, _ in subpaths(els, 200):
        xs += [p[0] for p in pts]; ys += [p[1] for p in pts]
    return min(xs), max(xs), min(ys), max(ys)

def report(shape):
    n = shape.counts()
    x0, x1, y0, y1 = extents(shape.els)
    dirs = ['cw' if area(p) < 0 else 'ccw' for p, c in subpaths(shape.els)]
    print(f'{shape.name}: {n} x {x0:.5f}..{x1:.5f} y {y0:.5f}..{y1:.5f} dirs {dirs}')

def clamp_controls(shape, lo=0.0, hi=1.0, axis=0):
    """Pull control points back into [lo, hi] on one axis where the curve
    only grazes that edge (keeps the drawn curve inside the rectangle)."""
    out = []
    for e in shape.els:
        if e[0] == 'C':
            v = list(e)
            for i in (3 + axis, 5 + axis):
                v[i] = min(hi, max(lo, v[i]))
            e = tuple(v)
        out.append(e)
    shape.els = out
    return shape

def tune_min(shape, idx, field, target, axis=1, lo=-0.1, hi=0.2):
    """Bisect one control coordinate of element idx so the sub-path min on axis hits target."""
    def m(v):
        e = list(shape.els[idx]); e[field] = v; shape.els[idx] = tuple(e)
        return extents(shape.els)[2 if axis == 1 else 0]
    for _ in range(50):
        mid = (lo + hi) / 2
        if m(mid) < target:
            lo = mid
        else:
            hi = mid
    e = list(shape.els[idx]); e[field] = rnd(hi); shape.els[idx] = tuple(e)
    return shape

FILE_HEAD = '''#include "clocks/analog/AnalogHandShapes.h"

// {comment}

namespace {{

constexpr auto M = AnalogShapeElement::Move;
constexpr auto L = AnalogShapeElement::Line;
constexpr auto C = AnalogShapeElement::Curve;
constexpr auto Z = AnalogShapeElement::Close;

'''

def write_cpp(path, comment, shapes):
    body = FILE_HEAD.format(comment=comment)
    for s in shapes:
        body += s.cpp('k' + s.name[0].upper() + s.name[1:]) + '\n'
    body += '} // namespace\n\nnamespace AnalogHandShapes {\n'
    for s in shapes:
        body += f'const AnalogShape {s.name} = k{s.name[0].upper() + s.name[1:]};\n'
    body += '} // namespace AnalogHandShapes\n'
    open(path, 'w').write(body)

def tune(shape, idx, field, goal, lo, hi, which):
    """Bisect one stored number so an extent (0 minx, 1 maxx, 2 miny, 3 maxy) meets goal; extent must grow with the number if which is max, shrink if min."""
    def ext(v):
        e = list(shape.els[idx]); e[field] = v; shape.els[idx] = tuple(e)
        return extents(shape.els)[which]
    for _ in range(40):
        mid = (lo + hi) / 2
        val = ext(mid)
        if val < goal:
            lo = mid
        else:
            hi = mid
    e = list(shape.els[idx]); e[field] = rnd((lo + hi) / 2); shape.els[idx] = tuple(e)
