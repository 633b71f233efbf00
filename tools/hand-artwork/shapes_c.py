from kit import *

def mir(pts, axis):
    return [(rnd(2 * axis - x), y) for x, y in reversed(pts)]

def seconds15():
    s = Shape('seconds15')
    ax = 0.50001
    # top loop opening, pointed at its top
    s.M(ax, 0.81311)
    s.through([(0.25, 0.775), (0.04182, 0.6932), (0.14, 0.60), (ax, 0.57842), (0.86, 0.60),
               (0.95787, 0.6893), (0.75, 0.775)], tin=(-1, -0.5), tangents={1: (0, -1), 3: (1, 0), 5: (0, 1)})
    s.C(ax, 0.81311, 0.66, 0.79, 0.56, 0.80)
    s.Z()
    # middle loop opening, pointed at both ends
    s.M(ax, 0.57068)
    s.C(0.20545, 0.49, 0.40, 0.55, 0.20545, 0.53)
    s.C(ax, 0.41207, 0.20545, 0.45, 0.40, 0.43)
    s.C(0.79454, 0.49, 0.60, 0.43, 0.79454, 0.45)
    s.C(ax, 0.57068, 0.79454, 0.53, 0.60, 0.55)
    s.Z()
    s.M(0.50001, 0.40392)
    s.C(0.50001, 0.09275, 0.19536, 0.32955, 0.19578, 0.14748)
    s.C(0.50001, 0.40392, 0.80423, 0.14748, 0.80465, 0.32955)
    s.Z()
    s.ellipse(0.49988, 0.075, 0.09093, 0.01392, 90, ccw=True)
    # band and hub
    right = [(0.532, 0.87), (0.53, 0.818), (0.70, 0.80), (0.92, 0.76), (1, 0.6893), (0.94, 0.61), (0.75, 0.58),
             (0.54, 0.575), (0.72, 0.55), (0.83192, 0.50266), (0.70, 0.43), (0.54, 0.408), (0.74, 0.33), (0.77, 0.22),
             (0.54071, 0.09131)]
    left = mir(right, ax)
    s.M(0.53232, 0.92437)
    s.through(right, tin=(0, -1),
              tangents={1: (0, -1), 4: (0, -1), 7: (0, -1), 9: (0, -1), 11: (0, -1), 13: (0, -1)}, tout=(-0.5, -1))
    hx, hy, hrx, hry = 0.48658, 0.03153, 0.29373, 0.03153
    s.C(0.78031, 0.03153, 0.62, 0.07, 0.78031, 0.055)
    s.C(0.49245, 0, 0.78031, 0.0141, 0.65, 0)
    s.L(0.48658, 0)
    s.C(0.19285, 0.03153, 0.33, 0, 0.19285, 0.0141)
    s.C(left[0][0], left[0][1], 0.19285, 0.055, 0.35, 0.07)
    s.through(left[1:] + [(0.4656, 1)], tin=(0.5, 1),
              tangents={0: (0, 1), 2: (0, 1), 4: (0, 1), 6: (0, 1), 9: (0, 1), 12: (0, 1)}, tout=(0, 1))
    s.L(0.53441, 1)
    s.C(0.53232, 0.92437, 0.53441, 0.97, 0.53232, 0.95)
    s.Z()
    s.M(0.53232, 0.92437)
    clamp_controls(s)
    return s

def clef(name, v):
    """Treble clef on a hub disc; v holds the numbers each hand states."""
    s = Shape(name)
    Y = v['y']
    X = v.get('x', lambda x: x)
    P = lambda x, y: (rnd(X(x)), rnd(Y(y)))
    # upper loop opening
    x0, x1, y0, y1 = v['upper']
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    s.M(mx, y1)
    s.C(x0, my + 0.005, mx - 0.06, y1, x0, my + 0.05)
    s.C(mx + 0.01, y0, x0, my - 0.04, mx - 0.05, y0)
    s.C(x1, my - 0.005, mx + 0.07, y0, x1, my - 0.04)
    s.C(mx, y1, x1, my + 0.05, mx + 0.06, y1)
    s.Z()
    # belly opening, wrapped round the end of the curl
    bx0, bx1, by0, by1 = v['belly']
    s.M(X(0.60), by1)
    s.through([(X(0.47), Y(0.51)), (bx0, Y(0.40)), (X(0.56), by0), (X(0.80), Y(0.305)), (bx1, Y(0.42)),
               (X(0.79), Y(0.515)), v['curl1'], v['curl2']], tin=(-1, -0.1),
              tangents={1: (0, -1), 2: (1, 0), 4: (0, 1), 6: (-0.3, -1), 7: (-1, 0.2)})
    s.C(X(0.60), by1, X(0.63), Y(0.40), X(0.64), by1)
    s.Z()
    # small loop at the lower left, ending on a short line
    lx0, lx1, ly0, ly1 = v['small']
    a, b = v['smallEnd']
    s.M(*b)
    s.C(lx0, (ly0 + ly1) / 2, b[0] - 0.06, b[1] - 0.002, lx0, (ly0 + ly1) / 2 + 0.03)
    s.C((lx0 + lx1) / 2, ly0, lx0, ly0 + 0.02, (lx0 + lx1) / 2 - 0.08, ly0)
    s.C(lx1, (ly0 + ly1) / 2, (lx0 + lx1) / 2 + 0.08, ly0, lx1, ly0 + 0.03)
    s.C(a[0], a[1], lx1, ly1 + 0.0, a[0] + 0.1, ly1 + 0.012)
    s.L(*b)
    s.Z()
    # the clef, the disc and (minutes) the keyhole
    dcx, dcy, drx = v['disc']
    dry = dcy
    top = v['top']
    s.M(*top)
    s.C(*v['rfoot'], top[0], top[1] - 0.08, v['rfoot'][0], v['rfoot'][1] + 0.08)
    pts = [v['loopR'], P(0.62582, 0.61275), P(0.90, 0.52), (1, v['rightTouch']), P(0.86, 0.285)]
    pts += v.get('bellyExtra', []) + [P(0.62, 0.245), P(0.37668, 0.2549)]
    s.through(pts, tin=(1, -0.6), tangents={0: (0, -1), 3: (0, -1), len(pts) - 1: (-1, 0)})
    s.C(*P(0.37668, 0.21569), X(0.35), Y(0.245), X(0.35), Y(0.222))
    ball = v['ball']
    s.through([P(0.62, 0.226), (ball[0] - 0.07, ball[1] + 0.035), ball, (ball[0] - 0.08, ball[1] - 0.035),
               P(0.63, 0.12)], tin=(1, 0), tangents={1: (1, 0), 2: (0, -1), 3: (-1, 0)}, tout=(0, -1))
    ang = math.degrees(math.acos((X(0.63) - dcx) / drx))
    s.C(dcx + drx * math.cos(math.radians(ang)), dcy + dry * math.sin(math.radians(ang)), X(0.63), Y(0.105), X(0.63), Y(0.10))
    s.arc(dcx, dcy, drx, dry, ang, 0)
    if 'hole' in v:
        hrx, hry = v['hole']
        s.L(dcx + hrx, dcy)
        s.arcs(dcx, dcy, hrx, hry, [0, 90, 180, 270, 360])
        s.L(dcx + drx, dcy)
    s.arcs(dcx, dcy, drx, dry, [0, -90, -180])
    ang2 = math.degrees(math.acos((X(0.47) - dcx) / drx))
    s.arc(dcx, dcy, drx, dry, 180, ang2)
    s.through([P(0.45, 0.17), P(0.25, 0.238), P(0.07, 0.285), (0, v['leftTouch'])] + v.get('leftExtra', []) +
              [P(0.07, 0.47), P(0.25, 0.552), v['cross'], v['loopL'], v['lfoot']], tin=(0, 1),
              tangents={3: (0, 1), 4 + len(v.get('leftExtra', [])) + 3: (0, 1)})
    s.C(top[0] - 0.00025, top[1], v['lfoot'][0], v['lfoot'][1] + 0.08, top[0] - 0.00025, top[1] - 0.08)
    s.L(*top)
    s.Z()
    if 'pivotHole' in v:
        s.els += v['pivotHole']
    else:
        s.M(*top)
    clamp_controls(s)
    return s

def minutes18():
    ident = lambda y: y
    return clef('minutes18', dict(
        y=ident, upper=(0.45023, 0.65298, 0.63235, 0.76961), belly=(0.40119, 0.88365, 0.27681, 0.54902),
        curl1=(0.70056, 0.43627), curl2=(0.67565, 0.39216), small=(0.10841, 0.34681, 0.30574, 0.42707),
        smallEnd=((0.18783, 0.40868), (0.18858, 0.40887)), disc=(0.55108, 0.04412, 0.22423), hole=(0.02491, 0.0049),
        top=(0.55133, 1), rfoot=(0.62582, 0.78431), loopR=(0.73345, 0.71686), rightTouch=0.37107,
        ball=(0.81494, 0.18952), leftTouch=0.35985, cross=(0.52168, 0.58725), loopL=(0.36871, 0.70),
        lfoot=(0.50125, 0.81373), bellyExtra=[(0.75, 0.262)], leftExtra=[(0.02, 0.42)]))

def hours18():
    knots = [(0, 0), (0.04412, 0.05882), (0.18952, 0.21407), (0.27681, 0.30044), (0.36, 0.375), (0.54902, 0.56268),
             (0.63235, 0.64351), (0.76961, 0.77662), (1, 1)]
    def Y(y):
        for (a, b), (c, d) in zip(knots, knots[1:]):
            if y <= c:
                return b + (y - a) / (c - a) * (d - b)
        return y
    X = lambda x: x - 0.003
    hole = []
    for e in [('M', 0.5477, 0.06536), ('C', 0.52264, 0.05882, 0.53392, 0.06536, 0.52264, 0.06242),
              ('C', 0.5477, 0.05229, 0.52264, 0.05523, 0.53392, 0.05229),
              ('C', 0.57276, 0.0585, 0.56123, 0.05229, 0.57201, 0.05503), ('L', 0.57276, 0.05882),
              ('C', 0.5477, 0.06536, 0.57276, 0.06242, 0.56149, 0.06536), ('Z',), ('M', 0.5477, 0.06536)]:
        hole.append(e)
    return clef('hours18', dict(
        y=Y, x=X, upper=(0.44625, 0.65021, 0.64351, 0.77662), belly=(0.39692, 0.87651, 0.30044, 0.56268),
        curl1=(0.69756, 0.45), curl2=(0.67265, 0.41), small=(0.11292, 0.33822, 0.3268, 0.44349),
        smallEnd=((0.19183, 0.42468), (0.19258, 0.42487)), disc=(0.5477, 0.05882, 0.22556),
        top=(0.5482, 1), rfoot=(0.62282, 0.79), loopR=(0.73045, 0.725), rightTouch=0.39096,
        ball=(0.81313, 0.21407), leftTouch=0.37476, cross=(0.51868, 0.60), loopL=(0.36571, 0.71),
        lfoot=(0.49825, 0.82), pivotHole=hole, leftExtra=[(0.02, 0.43)]))

SHAPES = [seconds15, hours18, minutes18]
if __name__ == '__main__':
    for f in SHAPES:
        report(f())
