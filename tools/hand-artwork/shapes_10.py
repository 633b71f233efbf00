from kit import *

def cr_segments(pts, closed=True, corners=()):
    """Catmull-Rom cubic segments through pts (any units); corner indices get straight tangents."""
    n = len(pts)
    segs = []
    rng = range(n) if closed else range(n - 1)
    def tan(i):
        if i in corners:
            return None
        a = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        b = pts[(i + 1) % n] if closed or i < n - 1 else pts[i]
        return ((b[0] - a[0]) / 2, (b[1] - a[1]) / 2)
    for i in rng:
        p, q = pts[i], pts[(i + 1) % n]
        tp, tq = tan(i), tan((i + 1) % n)
        c1 = (p[0] + tp[0] / 3, p[1] + tp[1] / 3) if tp else (p[0] + (q[0] - p[0]) / 3, p[1] + (q[1] - p[1]) / 3)
        c2 = (q[0] - tq[0] / 3, q[1] - tq[1] / 3) if tq else (q[0] - (q[0] - p[0]) / 3, q[1] - (q[1] - p[1]) / 3)
        segs.append(['C', p, c1, c2, q])
    return segs

def normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    l = math.hypot(dx, dy) or 1
    return (dy / l, -dx / l)  # right-hand normal: inward for a clockwise (y up) contour

def offset(segs, d):
    """Offset a closed run of segments to its right by d (S units)."""
    n = len(segs)
    out = []
    def nrm_at_start(s):
        p, c1 = s[1], s[2]
        return normal(p, c1 if c1 != p else s[-1])
    def nrm_at_end(s):
        c2, q = s[-2], s[-1]
        return normal(c2 if c2 != q else s[1], q)
    for i, s in enumerate(segs):
        prev = segs[i - 1]
        nxt = segs[(i + 1) % n]
        n0a, n0b = nrm_at_end(prev), nrm_at_start(s)
        n1a, n1b = nrm_at_end(s), nrm_at_start(nxt)
        def miter(u, v):
            if u[0] * v[0] + u[1] * v[1] < 0:
                # a sharp point: move straight into it along the bisector
                tin, tout = (-u[1], u[0]), (-v[1], v[0])
                m = (tout[0] - tin[0], tout[1] - tin[1]); l = math.hypot(*m) or 1
                return (m[0] / l * d, m[1] / l * d)
            m = (u[0] + v[0], u[1] + v[1]); l = math.hypot(*m) or 1
            m = (m[0] / l, m[1] / l); c = max(0.3, m[0] * u[0] + m[1] * u[1])
            return (m[0] * d / c, m[1] * d / c)
        o0, o1 = miter(n0a, n0b), miter(n1a, n1b)
        p, c1, c2, q = s[1], s[2], s[3], s[4]
        out.append(['C', (p[0] + o0[0], p[1] + o0[1]), (c1[0] + o0[0], c1[1] + o0[1]),
                    (c2[0] + o1[0], c2[1] + o1[1]), (q[0] + o1[0], q[1] + o1[1])])
    return out

def reverse(segs):
    return [[s[0], s[4], s[3], s[2], s[1]] for s in reversed(segs)]

def split(s, t=0.5):
    p0, p1, p2, p3 = s[1], s[2], s[3], s[4]
    L = lambda a, b: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    a, b, c = L(p0, p1), L(p1, p2), L(p2, p3)
    d, e = L(a, b), L(b, c)
    f = L(d, e)
    if s[0] == 'L':
        return [['L', p0, p0, p3, f], ['L', f, f, p3, p3]]
    return [['C', p0, a, d, f], ['C', f, e, c, p3]]

def line(p, q):
    return ['L', p, p, q, q]

def seglen(s):
    return math.dist(s[1], s[4])

def pad(segs, lines, curves):
    """Reach exact element counts without changing the drawing: split curves and lines."""
    segs = [list(s) for s in segs]
    while sum(s[0] == 'C' for s in segs) < curves:
        i = max((i for i, s in enumerate(segs) if s[0] == 'C'), key=lambda i: seglen(segs[i]))
        segs[i:i + 1] = split(segs[i])
    while sum(s[0] == 'L' for s in segs) < lines:
        i = max((i for i, s in enumerate(segs) if s[0] == 'L'), key=lambda i: seglen(segs[i]))
        segs[i:i + 1] = split(segs[i])
    assert sum(s[0] == 'C' for s in segs) == curves, (sum(s[0] == 'C' for s in segs), curves)
    assert sum(s[0] == 'L' for s in segs) == lines, (sum(s[0] == 'L' for s in segs), lines)
    return segs

def corner_lines(segs, idxs, eps):
    """Turn the joins before the listed segments into short straight pieces (a cut corner)."""
    out = []
    for i, s in enumerate(segs):
        if i in idxs:
            a, b = split(s, min(0.3, eps / max(seglen(s), 1e-9)))
            out.append(['L', a[1], a[1], a[4], a[4]])
            out.append(b)
        else:
            out.append(s)
    return out

def emit(shape, segs, tofrac, close=True, move=True):
    p0 = tofrac(segs[0][1])
    if move:
        shape.M(*p0)
    for s in segs:
        q = tofrac(s[4])
        if s[0] == 'L':
            shape.L(*q)
        else:
            shape.C(*q, *tofrac(s[2]), *tofrac(s[3]))
    if close:
        shape.close_at_start()
        shape.Z()

# ---- hours ---------------------------------------------------------------------------
HW, HH = 0.1044, 0.35298
D = 0.00111

def hS(fx, fy):
    return (fx * HW, fy * HH)

def hF(p):
    return (p[0] / HW, p[1] / HH)

def mirror_pts(pts):
    return [(HW - x, y) for x, y in reversed(pts)]

def figure(shape, pts, outer_lines, inner_lines, curves, start=0):
    """A closed line of width D: outer edge clockwise, inner edge counter-clockwise."""
    P = [hS(*p) for p in pts]
    P = P[start:] + P[:start]
    segs = cr_segments(P)
    inner = offset(segs, D)
    segs = corner_lines(segs, set(list(range(1, len(segs), max(1, len(segs) // max(1, outer_lines))))[:outer_lines]),
                        0.0004)
    inner = corner_lines(inner, set(list(range(1, len(inner), max(1, len(inner) // max(1, inner_lines))))[:inner_lines]), 0.0004)
    segs = pad(segs, outer_lines, curves)
    inner = pad(inner, inner_lines, curves)
    emit(shape, segs, hF)
    emit(shape, reverse(inner), hF)

def hours10():
    s = Shape('hours10')
    # silhouette of the body above the collar, right half, clockwise from the collar's top right
    right = [(0.60, 0.179), (0.655, 0.235), (0.625, 0.262), (0.61, 0.32), (0.64, 0.385), (0.66, 0.43),
             (0.80, 0.445), (0.94, 0.48), (1, 0.52153), (0.95, 0.565), (0.88, 0.60), (0.72, 0.61), (0.69, 0.65),
             (0.66, 0.685), (0.65, 0.73), (0.635, 0.78), (0.545, 0.80), (0.515, 0.90), (0.495, 0.975)]
    tip = (0.48893, 1)
    body = [(0.328, 0.149), (0.328, 0.179)] + [(1 - x, y) for x, y in right] + [tip] + list(reversed(right)) + \
        [(0.690, 0.179), (0.690, 0.149)]
    Pb = [hS(*p) for p in body]
    corners = {0, 1, len(Pb) - 2, len(Pb) - 1, body.index(tip)}
    segs = cr_segments(Pb, closed=False, corners=corners)
    segs[0] = line(Pb[0], Pb[1]); segs[-1] = line(Pb[-2], Pb[-1])
    # inner edge of the body: the same run offset inwards, closed along the collar's lower edge
    ring = cr_segments(Pb + [hS(0.5, 0.149)], closed=True, corners={0, 1, len(Pb) - 2, len(Pb) - 1, len(Pb), body.index(tip)})
    ring[0] = line(Pb[0], Pb[1]); ring[len(Pb) - 2] = line(Pb[-2], Pb[-1])
    ring[-2] = line(Pb[-1], hS(0.5, 0.149)); ring[-1] = line(hS(0.5, 0.149), Pb[0])
    inner = offset(ring, D)
    inner = reverse(inner)
    # start the inner edge at the collar's lower right corner
    k = min(range(len(inner)), key=lambda i: math.dist(inner[i][1], hS(0.65709, 0.15235)))
    inner = inner[k:] + inner[:k]
    inner[0][1] = hS(0.65709, 0.15235); inner[-1][4] = hS(0.65709, 0.15235)
    inner = corner_lines(inner, set(range(2, len(inner), 2)), 0.0004)
    inner = pad(inner, 41, 83)
    emit(s, inner, hF)
    figure(s, [(0.42295, 0.23142), (0.47, 0.283), (0.506, 0.303), (0.545, 0.285), (0.589, 0.24), (0.56, 0.212),
               (0.506, 0.202), (0.45, 0.212)], 2, 1, 16)
    # the teardrop's two edges start level with each other, one line width apart
    k = [i for i, e in enumerate(s.els) if e[0] == 'M'][2]
    s.els[k] = ('M', 0.43359, 0.23142)
    z = next(i for i in range(k + 1, len(s.els)) if s.els[i][0] == 'Z')
    s.els[z - 1] = (s.els[z - 1][0], 0.43359, 0.23142) + tuple(s.els[z - 1][3:])
    figure(s, [(0.400, 0.43), (0.45, 0.455), (0.503, 0.468), (0.555, 0.455), (0.605, 0.43), (0.555, 0.405),
               (0.503, 0.390), (0.45, 0.405)], 12, 7, 9)
    figure(s, [(0.537, 0.50), (0.60, 0.56), (0.70, 0.586), (0.82, 0.57), (0.868, 0.52), (0.82, 0.47),
               (0.74, 0.458), (0.68, 0.49), (0.62, 0.462), (0.56, 0.47)], 5, 4, 14)
    figure(s, [(0.335, 0.64), (0.36, 0.67), (0.42, 0.677), (0.48, 0.665), (0.497, 0.655), (0.515, 0.665),
               (0.58, 0.677), (0.64, 0.67), (0.659, 0.64), (0.60, 0.60), (0.497, 0.561), (0.39, 0.60)], 10, 7, 16)
    figure(s, [(0.381, 0.683), (0.40, 0.773), (0.49, 0.768), (0.497, 0.76), (0.505, 0.768), (0.60, 0.773),
               (0.618, 0.683), (0.56, 0.69), (0.50, 0.683), (0.44, 0.69)], 12, 7, 16)
    figure(s, [(0.133, 0.52), (0.18, 0.57), (0.30, 0.584), (0.40, 0.56), (0.466, 0.50), (0.40, 0.462),
               (0.32, 0.49), (0.26, 0.458), (0.18, 0.47)], 4, 2, 9)
    # outer edge: neck, ring, neck, then the body run, ending at the neck's right corner
    cx, cy, rx, ry = 0.50617, 0.06616, 0.0233 / HW, 0.06616
    a = math.degrees(math.acos((0.59131 - cx) / rx))
    b = math.degrees(math.acos((0.42103 - cx) / rx))
    ringsegs = []
    sh = Shape('tmp'); sh.M(0.59131, 0.12723)
    sh.arc(cx, cy, rx, ry, a, 0); sh.arcs(cx, cy, rx, ry, [0, -90, -180]); sh.arc(cx, cy, rx, ry, 180, b)
    pts = [hS(0.59131, 0.12723)]
    for e in sh.els[1:]:
        ringsegs.append(['C', pts[-1], hS(e[3], e[4]), hS(e[5], e[6]), hS(e[1], e[2])])
        pts.append(hS(e[1], e[2]))
    ringsegs[-1][4] = hS(0.42103, 0.12723)
    outer = ringsegs + [line(hS(0.42103, 0.12723), hS(0.42103, 0.149)), line(hS(0.42103, 0.149), Pb[0])] + segs + \
        [line(Pb[-1], hS(0.59153, 0.1492))]
    outer = corner_lines(outer, set(range(8, len(outer) - 3, 3)), 0.0004)
    outer = pad(outer, 35, 87)
    emit(s, outer, hF, close=False)
    s.ellipse(0.50617, 0.06616, 0.11707, 0.03463, 180, ccw=True)
    for k, p in ((-5, (0.50617, 0.03154)), (-4, (0.62324, 0.06616)), (-3, (0.50617, 0.10079))):
        s.els[k] = ('C',) + p + tuple(s.els[k][3:])
    s.M(0.3891, 0.06616)
    clamp_controls(s)
    return s

SHAPES = [hours10]
if __name__ == '__main__':
    for f in SHAPES:
        r = f(); report(r)
        print([ (i, sum(1 for e in r.els if e[0]=='L')) for i in [0]])

# ---- minutes -------------------------------------------------------------------------
MW, MH = 0.06516, 0.45382

def minutes10():
    s = Shape('minutes10')
    F = lambda p: p  # work directly in fractions
    ccx, ccy = 0.50306, 0.05142
    rxo, ryo = 0.35808, 0.05142
    rxh, ryh = 0.18757, 0.02693
    # outline, clockwise from just right of the tip
    right = [(0.5774, 0.97664), (0.60, 0.90), (0.69267, 0.79233), (0.57, 0.80), (0.62, 0.72), (0.74, 0.64),
             (0.90, 0.60), (0.99994, 0.56659), (0.88, 0.525), (0.70, 0.52), (0.66, 0.46), (0.80, 0.38),
             (0.86, 0.30), (0.80, 0.20), (0.78, 0.15), (0.83352, 0.13363)]
    left = [(0.14327, 0.13363), (0.22, 0.15), (0.24, 0.19), (0.01539, 0.23739), (0.12, 0.27), (0.20, 0.32),
            (0.16, 0.37), (0.04096, 0.41465), (0.20, 0.46), (0.36, 0.50), (0.40, 0.60), (0.46, 0.70), (0.45, 0.78),
            (0.30697, 0.80702), (0.46, 0.85), (0.50, 0.93)]
    segs = cr_segments(right, closed=False, corners={2, 15})
    a = math.degrees(math.asin(min(1, (0.11752 - ccy) / ryo)))
    xr = ccx + rxo * math.cos(math.radians(a))
    tail = [line(right[-1], (0.83352, 0.11752)), line((0.83352, 0.11752), (0.66505, 0.11752)),
            line((0.66505, 0.11752), (0.66505, ccy + ryo * math.sqrt(max(0, 1 - ((0.66505 - ccx) / rxo) ** 2))))]
    segs += tail
    ring = Shape('tmp'); ring.M(*segs[-1][4])
    a0 = math.degrees(math.acos((0.66505 - ccx) / rxo))
    ring.arc(ccx, ccy, rxo, ryo, a0, 0); ring.arcs(ccx, ccy, rxo, ryo, [0, -90, -180])
    a1 = math.degrees(math.acos((0.3496 - ccx) / rxo))
    ring.arc(ccx, ccy, rxo, ryo, 180, a1)
    at = segs[-1][4]
    for e in ring.els[1:]:
        segs.append(['C', at, (e[3], e[4]), (e[5], e[6]), (e[1], e[2])]); at = (e[1], e[2])
    segs += [line(at, (0.3496, 0.11752)), line((0.3496, 0.11752), (0.14327, 0.11752)),
             line((0.14327, 0.11752), (0.14327, 0.13363))]
    lsegs = cr_segments(left, closed=False, corners={0, 13})
    segs += lsegs
    segs.append(['C', left[-1], (0.51, 0.97), (0.4635, 0.99922), (0.52693, 1)])
    segs[-1][2] = (0.47168, 0.99545)
    segs.append(['C', (0.52693, 1), (0.55, 1), (0.57, 0.99), (0.5774, 0.97664)])
    segs = pad(segs, 13, 51)
    emit(s, segs, F)
    # long comma-shaped opening in the lower stem
    s.M(0.705, 0.40)
    s.C(0.30, 0.43, 0.62, 0.44, 0.40, 0.432)
    s.C(0.271, 0.36, 0.27, 0.425, 0.271, 0.39)
    s.C(0.50, 0.273, 0.271, 0.31, 0.40, 0.273)
    s.C(0.62, 0.33, 0.56, 0.273, 0.60, 0.30)
    s.C(0.705, 0.40, 0.64, 0.36, 0.69, 0.38)
    s.Z()
    # small C-shaped opening just above the collar
    s.M(0.68, 0.225)
    s.through([(0.50, 0.236), (0.30, 0.225), (0.256, 0.198), (0.30, 0.17), (0.48, 0.160), (0.66, 0.168),
               (0.62, 0.182), (0.64, 0.198), (0.60, 0.212)], tin=(-1, 0.1), tangents={2: (0, -1), 4: (1, 0)})
    s.C(0.68, 0.225, 0.63, 0.216, 0.67, 0.22)
    s.Z()
    # hub hole: three quarters, the hatch of ring and neck, the last quarter
    s.M(ccx, ccy + ryh)
    s.arcs(ccx, ccy, rxh, ryh, [90, 180, 270])
    s.to(0.50306, 0.02448)
    s.arc(ccx, ccy, rxh, ryh, 270, 360)
    s.to(0.69063, ccy)
    step = 0.01705
    cols = lambda k: ccx + k * step
    def ring_y(x, rx, ry):
        u = (x - ccx) / rx
        return ry * math.sqrt(max(0.0, 1 - u * u)) if abs(u) < 1 else None
    pen = [s.cur()]
    def go(x, y):
        s.L(x, y); pen.append((x, y))
    # lower half, right to left
    down = True
    for k in range(11, -13, -1):
        x = cols(k)
        yo = ring_y(x, rxo, ryo) or 0
        yh = ring_y(x, rxh, ryh) or 0
        lo, hi = ccy - yo + 0.002, ccy - yh - 0.002
        if down:
            go(x, hi); go(x, lo)
        else:
            go(x, lo); go(x, hi)
        down = not down
    # a small curl up to the neck's left foot
    s.C(0.3496, 0.09671, 0.29, 0.07, 0.33, 0.095)
    s.C(0.33256, 0.09, 0.36, 0.0975, 0.34, 0.095)
    # the left part of the ring
    up = False
    for k in range(-10, -21, -1):
        x = cols(k)
        yo = ring_y(x, rxo, ryo) or 0.001
        yh = ring_y(x, rxh, ryh)
        lo = ccy + (yh + 0.002 if yh else -yo + 0.002)
        hi = ccy + yo - 0.002
        if up:
            go(x, lo); go(x, hi)
        else:
            go(x, hi); go(x, lo)
        up = not up
    # along the bottom, just inside the outer edge
    s.C(0.27286, 0.01224, 0.18, 0.03, 0.22, 0.016)
    s.C(0.50306, 0.00196, 0.33, 0.006, 0.42, 0.00196)
    s.C(0.70768, 0.01224, 0.58, 0.00196, 0.66, 0.006)
    # the right part of the ring, then back above the hole's right side
    up = True
    for k in list(range(13, 21)) + [12, 11, 10]:
        x = cols(k)
        yo = ring_y(x, rxo, ryo) or 0.001
        yh = ring_y(x, rxh, ryh)
        lo = ccy + (yh + 0.002 if yh else -yo + 0.002)
        hi = ccy + yo - 0.002
        if up:
            go(x, lo); go(x, hi)
        else:
            go(x, hi); go(x, lo)
        up = not up
    # the neck: nested turns, each pair a little wider and higher
    for j in range(9):
        xl, xr = cols(-j), min(cols(j + 2), 0.66505)
        y = 0.09793 + j * 0.00245
        go(xl, 0.08 - 0.0012 * (j % 2)); go(xl, y); go(xr, y); go(xr, 0.08)
    go(0.66505, 0.09671)
    s.C(0.80146, 0.07957, 0.72, 0.095, 0.77, 0.088)
    s.C(0.85091, 0.05142, 0.83, 0.07, 0.85091, 0.06)
    go(0.69063, ccy)
    s.arc(ccx, ccy, rxh, ryh, 0, 90)
    s.to(ccx, ccy + ryh)
    s.Z()
    # pad the hatch to its stated number of lines by splitting its longest straight strokes
    first = max(i for i, e in enumerate(s.els) if e[0] == 'M')
    body = s.els[first:]
    while sum(e[0] == 'L' for e in body) < 134:
        best, bl = None, -1
        for i in range(1, len(body)):
            if body[i][0] == 'L':
                p = body[i - 1][1:3] if body[i - 1][0] != 'Z' else None
                if p and math.dist(p, body[i][1:3]) > bl:
                    best, bl = i, math.dist(p, body[i][1:3])
        p = body[best - 1][1:3]; q = body[best][1:3]
        body.insert(best, ('L', rnd((p[0] + q[0]) / 2), rnd((p[1] + q[1]) / 2)))
    s.els = s.els[:first] + body
    s.M(ccx, ccy + ryh)
    clamp_controls(s)
    # the scrolls that reach the sides do so on controls beyond them
    i = next(i for i, e in enumerate(s.els) if e[1:3] == (0.99994, 0.56659))
    s.els[i] = s.els[i][:5] + (1.00267, 0.56762)
    s.els[i + 1] = s.els[i + 1][:3] + (1.00369, 0.5545) + s.els[i + 1][5:]
    tune(s, i, 5, 1.0, 0.99994, 1.00267, 1)
    tune(s, i + 1, 3, 1.0, 0.99994, 1.00369, 1)
    j = next(j for j, e in enumerate(s.els) if e[1:3] == (0.04096, 0.41465))
    s.els[j + 1] = s.els[j + 1][:3] + (-0.10329, 0.41465) + s.els[j + 1][5:]
    tune(s, j + 1, 5, 0.0, -0.1, 0.4, 0)
    return s

SHAPES = [hours10, minutes10]
