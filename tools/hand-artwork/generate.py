"""Writes the stored hand outlines (src/clocks/analog/AnalogHandShapes*.cpp) from the
artwork in the shapes_*.py files. Run it after changing a shape; the tables it writes
are the source the kit builds from, and tst_AnalogHandShapes checks them."""
from kit import write_cpp, report
import shapes_a, shapes_b, shapes_c, shapes_d
import os
D = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src', 'clocks', 'analog') + os.sep
groups = [
    ('AnalogHandShapesDrawn.cpp', 'Control points drawn to the given on-curve points: circles by the four-arc rule, straight curves with their controls on the chord.', [f() for f in shapes_a.SHAPES]),
    ('AnalogHandShapesOrnate.cpp', 'Drawn to the stated extents, pivots and telling points; where a curve must just touch a side of the rectangle its control point was solved for that, so the drawn edge meets the side without passing it.', [f() for f in shapes_b.SHAPES + shapes_c.SHAPES]),
    ('AnalogHandShapesNeedles.cpp', 'Drawn to the stated on-curve points; the star of the seconds hand keeps its window one hairline inside its outline.', [f() for f in shapes_d.SHAPES]),
]
def style10():
    import shapes_10
    shapes = [f() for f in shapes_10.SHAPES]
    write_cpp(D + 'AnalogHandShapesStyle10.cpp', 'Openwork drawn as thin bands: every line is the gap between two edges that run opposite ways, one hairline apart, so the non-zero fill leaves the insides clear. Long runs are split into more pieces of the same curve where the element counts call for it.', shapes)
    for s in shapes:
        report(s)

if __name__ == "__main__":
    style10()
    for name, comment, shapes in groups:
        for s in shapes:
            report(s)
        write_cpp(D + name, comment, shapes)
