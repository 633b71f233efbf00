/*
 * Gives each stored outline a plain function from rectangle to path, so that the style tables can
 * hold it as a Builder pointer. Nearly all pass their own outline and the rectangle straight to
 * analogShapePath(); secondsHandPath18 borrows another builder instead. They keep no state, and
 * the result depends only on the outline and the rectangle. Fill, colour, line width and position
 * on the face are decided by the callers, so the same path can serve several styles.
 */
#include "clocks/analog/AnalogHandsKit.h"

#include "clocks/analog/AnalogHandShapes.h"

// The rectangle comes from AnalogHandLook::outline() with its corner at the origin. For this style
// on a face of 200 it is 84.89 wide and 129.11 high, and the caller then shifts the path to the
// frame's place.
QPainterPath AnalogHandsKit::hoursHandPath3(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours3, r); }
QPainterPath AnalogHandsKit::hoursHandPath4(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours4, r); }
QPainterPath AnalogHandsKit::hoursHandPath6(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours6, r); }
// Also stands in for any stored style outside 0..19, because those are read as 7.
QPainterPath AnalogHandsKit::hoursHandPath7(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours7, r); }
// Painted as a stroke without fill, 1/65 of the face wide. Half of that lies outside the
// rectangle, so the painted hand is larger than the path.
QPainterPath AnalogHandsKit::hoursHandPath8(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours8, r); }
QPainterPath AnalogHandsKit::hoursHandPath11(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours11, r); }
QPainterPath AnalogHandsKit::hoursHandPath13(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours13, r); }
QPainterPath AnalogHandsKit::hoursHandPath16(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours16, r); }
QPainterPath AnalogHandsKit::hoursHandPath17(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours17, r); }

// The minute hands are the ones stroked with round caps, so an open end in such an outline reaches
// half a line width past its last point.
QPainterPath AnalogHandsKit::minutesHandPath3(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes3, r); }
QPainterPath AnalogHandsKit::minutesHandPath4(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes4, r); }
QPainterPath AnalogHandsKit::minutesHandPath6(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes6, r); }
// Like the hour hand of the same number, this one is used for stored styles that are out of range.
QPainterPath AnalogHandsKit::minutesHandPath7(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes7, r); }
QPainterPath AnalogHandsKit::minutesHandPath8(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes8, r); }
QPainterPath AnalogHandsKit::minutesHandPath11(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes11, r); }
QPainterPath AnalogHandsKit::minutesHandPath13(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes13, r); }
QPainterPath AnalogHandsKit::minutesHandPath17(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes17, r); }

// The numbers have gaps where a style needs no outline of its own: 4 is drawn as a plain line by
// AnalogHandLook::outline(), while 6 and 10 use secondsHandPath7.
QPainterPath AnalogHandsKit::secondsHandPath0(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds0, r); }
QPainterPath AnalogHandsKit::secondsHandPath1(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds1, r); }
QPainterPath AnalogHandsKit::secondsHandPath2(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds2, r); }
QPainterPath AnalogHandsKit::secondsHandPath3(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds3, r); }
QPainterPath AnalogHandsKit::secondsHandPath5(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds5, r); }
// Shared by styles 6, 7 and 10, and by 18 through its own function, so a change to this outline
// shows in all four. Only the line differs: on a face of 600 it is 1.2 wide in style 10 and 1 in
// the others.
QPainterPath AnalogHandsKit::secondsHandPath7(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds7, r); }
QPainterPath AnalogHandsKit::secondsHandPath8(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds8, r); }
// Filled without a stroke, so the painted hand has the exact extent of the path.
QPainterPath AnalogHandsKit::secondsHandPath9(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds9, r); }
QPainterPath AnalogHandsKit::secondsHandPath11(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds11, r); }
QPainterPath AnalogHandsKit::secondsHandPath13(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds13, r); }
QPainterPath AnalogHandsKit::secondsHandPath14(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds14, r); }
QPainterPath AnalogHandsKit::secondsHandPath17(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds17, r); }
// There is no stored outline 18 for the seconds, and shapeOf() returns an empty one for it. The
// separate function lets the style table name a builder for 18; giving that style its own shape
// means changing this body and adding an outline.
QPainterPath AnalogHandsKit::secondsHandPath18(const QRectF &r) { return secondsHandPath7(r); }
QPainterPath AnalogHandsKit::secondsHandPath19(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds19, r); }

QPainterPath AnalogHandsKit::hoursHandPath0(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours0, r); }
QPainterPath AnalogHandsKit::hoursHandPath1(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours1, r); }
// Its row has divisor 0, so the fill alone makes the hand visible and the outline has to enclose
// an area.
QPainterPath AnalogHandsKit::hoursHandPath2(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours2, r); }
QPainterPath AnalogHandsKit::hoursHandPath5(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours5, r); }
QPainterPath AnalogHandsKit::hoursHandPath9(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours9, r); }
QPainterPath AnalogHandsKit::hoursHandPath14(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours14, r); }
QPainterPath AnalogHandsKit::hoursHandPath15(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours15, r); }
QPainterPath AnalogHandsKit::minutesHandPath0(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes0, r); }
QPainterPath AnalogHandsKit::minutesHandPath1(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes1, r); }
QPainterPath AnalogHandsKit::minutesHandPath2(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes2, r); }
QPainterPath AnalogHandsKit::minutesHandPath5(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes5, r); }
// Stroked only, while the hour hand of style 9 is filled as well. The two hands of a style are
// separate outlines, and editing one leaves the other as it is.
QPainterPath AnalogHandsKit::minutesHandPath9(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes9, r); }
QPainterPath AnalogHandsKit::minutesHandPath14(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes14, r); }
QPainterPath AnalogHandsKit::minutesHandPath15(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes15, r); }
// Filled without a stroke, unlike the minute hand of style 18, which also gets a line of 1/600 of
// the face.
QPainterPath AnalogHandsKit::hoursHandPath18(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours18, r); }
QPainterPath AnalogHandsKit::hoursHandPath19(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours19, r); }
QPainterPath AnalogHandsKit::minutesHandPath16(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes16, r); }
QPainterPath AnalogHandsKit::minutesHandPath18(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes18, r); }
QPainterPath AnalogHandsKit::minutesHandPath19(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes19, r); }
// This and the next one are filled without a stroke, so thin parts of the outline keep their own
// width and gain nothing from a line.
QPainterPath AnalogHandsKit::secondsHandPath15(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds15, r); }
QPainterPath AnalogHandsKit::secondsHandPath16(const QRectF &r) { return analogShapePath(AnalogHandShapes::seconds16, r); }
// The hour hand of style 10 is filled without a line, whereas its minute hand below is a line of
// 1/500 of the face without fill.
QPainterPath AnalogHandsKit::hoursHandPath10(const QRectF &r) { return analogShapePath(AnalogHandShapes::hours10, r); }
QPainterPath AnalogHandsKit::minutesHandPath10(const QRectF &r) { return analogShapePath(AnalogHandShapes::minutes10, r); }
