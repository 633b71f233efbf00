#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>

#include <functional>

class QObject;
class QWidget;

// The one way the program picks the colour of what it paints. Every text,
// glyph, ring and indicator takes the colour the interface style gives it
// for its role, on the ground it is painted on, in the state it is in: the
// ink keeps that colour where it reads, and is otherwise taken along its own
// hue towards black or white just far enough to read: 4.5 : 1 for text,
// 3 : 1 for an icon, a ring, an indicator or a field's outline. A window or
// panel names the ground it paints for what lies in it (setGround); a
// widget asks for its ink with the colour the style gives and never paints
// a fixed colour of its own.
//
// A switch of the interface style at run time posts styleChanged once the
// new colours are all in; every open widget is repainted then, and what
// keeps an ink beyond a paint (a style sheet, a palette, a cached picture)
// takes it again through follow().
namespace Ink {

enum class Kind {
    Text, // letters and digits: 4.5 : 1
    Mark, // icons, rings, indicators, a field's outline: 3 : 1
};

enum class State {
    Normal,
    Lit,         // under the pointer or the keyboard's highlight
    Selected,    // the chosen row or item
    SwitchedOff, // a control that cannot act, or a row switched off
    Placeholder, // a field's hint while it is empty
};

// What a kind must reach. The inks aim a little above it, so that what a
// screenshot rounds to whole levels still reads.
double neededContrast(Kind kind);

// The ink of `preferred` (the colour the interface style gives the role) on
// `ground`. Lit and Selected keep the colour as Normal does (the ground
// differs, not the rule); SwitchedOff and Placeholder are drawn halfway to
// the ground, so they look quieter, yet still read as their kind must.
QColor on(const QColor &ground, const QColor &preferred, Kind kind = Kind::Text, State state = State::Normal);

// The ground a widget is painted on: the colour its nearest ancestor names
// (setGround), composed over what lies beneath that one; the preferences
// window's main area when no ancestor names one.
QColor groundUnder(const QWidget *widget);
// Names what `widget` paints beneath everything inside it. An invalid
// colour takes the name back.
void setGround(QWidget *widget, const QColor &ground);

// The ink of `preferred` that reads on each of `grounds` (the bands of a
// gradient under one figure): kept where it reads on all, else taken along its
// hue towards black or white, whichever reads on all first. Where no colour
// on either way reads on all, the end that reads best on the worst of them.
QColor onEvery(const QList<QColor> &grounds, const QColor &preferred, Kind kind = Kind::Text);
// The lowest contrast of `ink` on any of `grounds`.
double leastContrast(const QColor &ink, const QList<QColor> &grounds);

// The ink of `preferred` for `widget`, on the ground beneath it.
QColor of(const QWidget *widget, const QColor &preferred, Kind kind = Kind::Text, State state = State::Normal);

// The colour that reads best of the style's two extremes on `ground`: the
// ink for marks a style gives no colour of their own (a page's dots).
QColor strongestOn(const QColor &ground);

// Thin strokes on whole device pixels: a line or rectangle of `penWidth`
// moved by less than half a pixel so that an odd number of device pixels is
// centred on a pixel's middle and an even number on its edge. At 1× a 1-px
// line then lights one row of pixels, not two at half strength.
QLineF alignedLine(const QLineF &line, qreal penWidth, qreal devicePixelRatio);
QRectF alignedRect(const QRectF &rect, qreal penWidth, qreal devicePixelRatio);

// The name of the notification posted after a whole interface style is in.
const char *styleChangedNotification();
// Runs `reink` now and after every switch of the style, for as long as
// `owner` lives.
void follow(QObject *owner, std::function<void()> reink);
// Posts styleChanged and repaints every widget of the program: what the
// interface colours call once a whole style is loaded.
void announceStyleChange();

} // namespace Ink
