/*
 * Finds the stored outline for a hand and a builder number by searching one table of pointers. The
 * outlines themselves are defined elsewhere and are read through the pointer only when shapeOf()
 * is called.
 */
#include "clocks/analog/AnalogHandShapes.h"

namespace AnalogHandShapes {

namespace {

struct Entry
{
    AnalogHand hand;
    int number;
    // The address is known before the outline it points to is set up, so the table does not depend
    // on the order in which files are initialised. Calling shapeOf() during static initialisation
    // could still read an outline that is not ready.
    const AnalogShape *shape;
};

using enum AnalogHand;

// Pointers, not copies: the spans are set up in other files.
const Entry kEntries[] = {
    {Hours, 3, &hours3}, {Hours, 4, &hours4}, {Hours, 6, &hours6}, {Hours, 7, &hours7},
    {Hours, 8, &hours8}, {Hours, 11, &hours11}, {Hours, 13, &hours13}, {Hours, 16, &hours16},
    {Hours, 17, &hours17},
    {Minutes, 3, &minutes3}, {Minutes, 4, &minutes4}, {Minutes, 6, &minutes6}, {Minutes, 7, &minutes7},
    {Minutes, 8, &minutes8}, {Minutes, 11, &minutes11}, {Minutes, 13, &minutes13}, {Minutes, 17, &minutes17},
    {Seconds, 0, &seconds0}, {Seconds, 1, &seconds1}, {Seconds, 2, &seconds2}, {Seconds, 3, &seconds3},
    {Seconds, 5, &seconds5}, {Seconds, 7, &seconds7}, {Seconds, 8, &seconds8}, {Seconds, 9, &seconds9},
    {Seconds, 11, &seconds11}, {Seconds, 13, &seconds13}, {Seconds, 14, &seconds14},
    {Seconds, 17, &seconds17}, {Seconds, 19, &seconds19},
    {Hours, 0, &hours0},
    {Hours, 1, &hours1},
    {Hours, 2, &hours2},
    {Hours, 5, &hours5},
    {Hours, 9, &hours9},
    {Hours, 14, &hours14},
    {Hours, 15, &hours15},
    {Minutes, 0, &minutes0},
    {Minutes, 1, &minutes1},
    {Minutes, 2, &minutes2},
    {Minutes, 5, &minutes5},
    {Minutes, 9, &minutes9},
    {Minutes, 14, &minutes14},
    {Minutes, 15, &minutes15},
    {Hours, 10, &hours10}, {Minutes, 10, &minutes10}, {Hours, 18, &hours18},
    {Hours, 19, &hours19},
    {Minutes, 16, &minutes16},
    {Minutes, 18, &minutes18},
    {Minutes, 19, &minutes19},
    {Seconds, 15, &seconds15},
    {Seconds, 16, &seconds16},
};

} // namespace

// Each pair of hand and number occurs once, so the order of rows does not matter. A pair without a
// row, such as Hours with 12, gives an empty span, which analogShapePath() turns into an empty
// path.
AnalogShape shapeOf(AnalogHand hand, int number)
{
    for (const Entry &e : kEntries)
        if (e.hand == hand && e.number == number)
            return *e.shape;
    return {};
}

} // namespace AnalogHandShapes
