/*
 * Checks the stored outlines of the analog hands against a table of what each one should look
 * like. Each row ties a hand and style number to its builder, and the row-driven test fetches the
 * stored shape, confirms that the builder draws the same path, then walks the elements for counts,
 * closure, extent, hub position, filled spots and winding direction. The helpers read the stored
 * fractions directly, while Qt's path class answers questions about bounds and fill. Further tests
 * cover the kit as a whole, the intricate style 10 hands piece by piece, and rectangles without
 * width or height. The table is built once and shared by the tests that loop over it.
 */
#include "TestMain.h"

#include "clocks/analog/AnalogHandShapes.h"
#include "clocks/analog/AnalogHandStyles.h"
#include "clocks/analog/AnalogHandsKit.h"

#include <QPainterPathStroker>

#include <cmath>
#include <vector>

namespace tst_AnalogHandShapes {

namespace {

using Builder = QPainterPath (*)(const QRectF &);
using E = AnalogShapeElement;

// Selects the direction check at the end of invariants(), which runs for OutlineCw and AllCw
// alone. Under the non-zero fill rule direction decides what is a hole: an inner piece running
// against its outline cancels it, one running the same way stays filled.
enum Winding {
    Stroked,      // only outlined: direction has no effect
    OutlineCw,    // the largest piece clockwise, every other closed piece counter-clockwise
    AllCw,        // separate pieces (or keyhole bands) all clockwise
    Alternating,  // nested bands: checked by the probes alone
};

// A spot tested with QPainterPath::contains on the path placed in a 1 by 1 rectangle, so it tells
// whether non-zero filling covers that spot, whatever the row says about winding.
struct Probe
{
    // Fractions of the hand's rectangle, not of the face: 0.5 and 0.4 mean halfway across and 40
    // percent along the height.
    double x, y;
    bool filled;
};

// What the stated shape promises for one builder. Counts of -1 are not stated.
struct Row
{
    // Becomes the Qt Test row name, so it is what a failure report shows; the test itself finds
    // the row by index.
    const char *name;
    AnalogHand hand;
    // Style number, used with hand to look up both the stored shape and the hand's frame. It has
    // to agree with the builder on the next line, since the two results are compared.
    int number;
    Builder builder;
    // Where all five are stated, the last four add up to the first: hours0 has 2 moves, 2 lines,
    // 20 curves and 1 close, which makes 25. A row may state some and leave others at -1, as
    // minutes5 does with 3 moves and 3 closes.
    int elements, moves, lines, curves, closes;
    // True when the shape ends with a bare Move after its last Close. That Move is included in the
    // counts, so hours4 states 2 moves although it draws a single closed piece.
    bool trailingMove;
    // False only skips the check; it does not claim that the drawing stops short of a side.
    bool reachesAllSides;
    Winding winding;
    double hubX, hubY, hubRx; // hub centre and half-width (fractions); hubRx 0: no round hub
    // End points that must occur in the stored elements, in no particular order. Control points do
    // not count as a match.
    std::vector<QPointF> samples;
    std::vector<Probe> probes;
};

using enum AnalogHand;
using K = AnalogHandsKit;

// Returns a reference to the one table, so an index handed out by invariants_data() still means
// the same row when invariants() reads it. The order of the rows carries no meaning for the tests.
const std::vector<Row> &rows()
{
    // Built on the first call and kept until the program ends, which keeps the row names and
    // references valid throughout. A new row also changes the total in kitInventory(), and one
    // with a trailing move changes the second total there.
    static const std::vector<Row> table = {
        {"hours0", Hours, 0, &K::hoursHandPath0, 25, 2, 2, 20, 1, false, false, Stroked, 0.49993, 0.04762, 0.49993,
         {{0.49921, 1}, {0.49921, 0.88653}, {0, 0.74837}, {0.44136, 0.0934}, {0.85702, 0.04762}, {0.55778, 0.0932},
          {0.99914, 0.74837}, {0.49921, 0.73844}}, {}},
        {"minutes0", Minutes, 0, &K::minutesHandPath0, 35, 2, 23, 9, 1, false, false, Stroked, 0.49958, 0.03535, 0.43712,
         {{0.49958, 1}, {0, 0.7451}, {0.44025, 0.06955}, {0.12489, 0.0404}, {0.56202, 0.07071}, {0.49958, 0.7351}}, {}},
        {"seconds0", Seconds, 0, &K::secondsHandPath0, 14, 3, 2, 8, 1, false, false, Stroked, 0.48928, 0.12903, 0.08278,
         {{0.48928, 0}, {0.48928, 0.5871}, {0.48928, 0.76374}}, {}},
        {"hours1", Hours, 1, &K::hoursHandPath1, 35, 3, 3, 27, 2, false, false, Stroked, 0.48045, 0.07241, 0.48045,
         {{0.38567, 0.57504}, {0.79624, 0.63797}, {0.66914, 0.13942}, {0.97531, 0.63909}, {0.50709, 1},
          {0.06246, 0.58406}, {0.31666, 0.13988}}, {}},
        {"minutes1", Minutes, 1, &K::minutesHandPath1, 37, 3, 7, 25, 2, false, false, Stroked, 0.48758, 0.04423, 0.38437,
         {{0.71649, 0.63661}, {0.41797, 0.75671}, {0.64773, 0.08354}, {0.99964, 0.65779}, {0.50424, 1},
          {0.0793, 0.69184}, {0.34879, 0.086}}, {}},
        {"seconds1", Seconds, 1, &K::secondsHandPath1, 10, 3, 2, 4, 1, false, false, Stroked, 0.5, 0.08529, 0.5,
         {{0.58333, 1}, {0.5, 0}}, {}},
        {"hours2", Hours, 2, &K::hoursHandPath2, 57, 3, 15, 37, 2, true, false, AllCw, 0.49999, 0.06984, 0.22222,
         {{0.93936, 0.73016}, {0.90906, 0.73016}, {0.54039, 0.88679}, {0.99875, 0.71917}, {0.56059, 0.06984},
          {0.00123, 0.74114}, {0.48989, 0.13968}, {0.5111, 0.13962}, {0.51009, 1}},
         {{0.47, 0.3, true}, {0.5, 0.02, true}, {0.5, 0.73016, false}, {0.5, 0.06984, false}, {0.5, 0.3, false},
          {0.02, 0.73, true}, {0.5, 0.597, true}, {0.5, 0.65, false}}},
        {"minutes2", Minutes, 2, &K::minutesHandPath2, 29, 3, 3, 21, 2, true, true, OutlineCw, 0.5, 0.05164, 0.5,
         {{0.54545, 0.65793}, {0.25, 0.1839}, {0.86364, 0.17761}, {0.64773, 0.10099}, {0.63636, 0.05164},
          {0.13636, 0.17817}},
         {{0.5, 0.8, true}, {0.5, 0.4, false}, {0.5, 0.05164, false}, {0.5, 0.02, true}}},
        {"seconds2", Seconds, 2, &K::secondsHandPath2, 16, 4, 2, 8, 2, false, true, Stroked, 0.5, 0.10273, 0.5,
         {{0.5, 1}, {0.5, 0.01887}}, {}},
        {"hours3", Hours, 3, &K::hoursHandPath3, 18, 2, 2, 13, 1, true, true, OutlineCw, 0.5, 0.32874, 0.5,
         {{0.52618, 0.98358}, {0.97377, 0.32472}}, {{0.01, 0.32874, true}, {0.5, 0.32874, false}}},
        {"minutes3", Minutes, 3, &K::minutesHandPath3, 17, 2, 2, 12, 1, true, true, OutlineCw, 0.5, 0.3287, 0.5,
         {{0.51323, 0.99169}}, {{0.5, 0.3287, false}}},
        {"seconds3", Seconds, 3, &K::secondsHandPath3, 8, 2, 1, 4, 1, false, true, Stroked, 0.5, 0.32292, 0.5,
         {{0.5, 0.64757}}, {}},
        {"hours4", Hours, 4, &K::hoursHandPath4, 7, 2, 0, 4, 1, true, true, OutlineCw, 0, 0, 0, {{0.7, 0.01592}},
         {{0.5, 0.5, true}}},
        {"minutes4", Minutes, 4, &K::minutesHandPath4, 7, 2, 0, 4, 1, true, true, OutlineCw, 0, 0, 0,
         {{1, 0.97331}}, {{0.5, 0.5, true}}},
        {"hours5", Hours, 5, &K::hoursHandPath5, -1, -1, -1, -1, 4, true, true, OutlineCw, 0.5, 0.05724, 0.14831,
         {{0.50349, 1}, {0.5, 0.99684}, {0.61725, 0.79771}, {0.94509, 0.70795}, {0.76172, 0.46801},
          {0.72682, 0.50842}, {0.79661, 0.4934}, {0.88437, 0.69556}, {0.60765, 0.77091}, {0.55705, 0.70539},
          {0.7167, 0.57522}, {0.52216, 0.45576}, {0.54432, 0.32209}, {0.57031, 0.16384}, {0.57991, 0.10545},
          {0.42009, 0.10545}, {0.4412, 0.23428}, {0.23828, 0.46801}, {0.05491, 0.70795}, {0.38275, 0.79771},
          {0.5, 0.89643}, {0.49948, 0.73192}, {0.49651, 0.64983}, {0.5, 0.65279}, {0.32692, 0.58007},
          {0.67343, 0.58027}, {0.49948, 0.4734}, {0.5, 0.32539}, {0.47051, 0.14626}, {0.5, 0.11448},
          {0.52233, 0.19044}, {0.56107, 0.05724}, {0.5, 0.08081}},
         {{0.5, 0.81, false}, {0.5, 0.58, false}, {0.5, 0.2, false}, {0.5, 0.05724, false}, {0.5, 0.02, true},
          {0.55, 0.2, true}, {0.96, 0.63, true}}},
        {"minutes5", Minutes, 5, &K::minutesHandPath5, -1, 3, -1, -1, 3, false, false, OutlineCw, 0.65517, 0.04975, 0.34483,
         {{0.65517, 0.92045}, {0.64724, 0.81368}, {0.70069, 0.76716}, {0.44862, 0.72826}, {0.53414, 0.26194},
          {0.86172, 0.72806}, {0.82552, 0.85368}, {0.93138, 0.73119}, {0.84448, 0.25861}, {0.80138, 0.09483},
          {0.72414, 0.04975}, {0.65517, 0.0597}, {0.31034, 0.04975}, {0.46586, 0.25861}, {0.65517, 1}},
         {{0.655, 0.864, false}, {0.655, 0.5, false}, {0.65517, 0.04975, false}, {0.45, 0.5, true},
          {0.65517, 0.15, true}, {0.1, 0.5, false}}},
        {"seconds5", Seconds, 5, &K::secondsHandPath5, 16, 4, 5, 6, 1, false, true, Stroked, 0.46429, 0.12982, 0.21428,
         {{0.46429, 0.90669}, {0, 0.85193}, {0.46429, 0.78296}}, {}},
        {"hours6", Hours, 6, &K::hoursHandPath6, 24, -1, -1, -1, 1, true, true, OutlineCw, 0.5, 0.03761, 0.5,
         {{0.95455, 0.96752}}, {{0.5, 0.5, true}, {0.5, 0.0376, false}}},
        {"minutes6", Minutes, 6, &K::minutesHandPath6, 23, -1, -1, -1, 1, true, true, OutlineCw, 0.5, 0.02799, 0.5,
         {{0.88636, 0.97964}}, {{0.5, 0.5, true}, {0.5, 0.028, false}}},
        {"hours7", Hours, 7, &K::hoursHandPath7, 35, -1, -1, -1, 2, true, true, OutlineCw, 0.5, 0.03761, 0.5,
         {{0.81818, 0.03638}}, {{0.1, 0.5, true}, {0.5, 0.5, false}, {0.5, 0.0376, false}}},
        {"minutes7", Minutes, 7, &K::minutesHandPath7, 34, -1, -1, -1, 2, true, true, OutlineCw, 0.5, 0.02788, 0.5,
         {{0.95455, 0.97592}}, {{0.9, 0.5, true}, {0.5, 0.6, false}, {0.5, 0.02788, false}}},
        {"seconds7", Seconds, 7, &K::secondsHandPath7, 10, 3, 2, 4, 1, false, true, Stroked, 0.5, 0.08547, 0.5,
         {{0.5, 1}, {0.5, 0}}, {}},
        {"hours8", Hours, 8, &K::hoursHandPath8, 10, 3, 2, 4, 1, false, true, Stroked, 0, 0, 0, {{1, 0.72926}}, {}},
        {"minutes8", Minutes, 8, &K::minutesHandPath8, 10, 3, 2, 4, 1, false, true, Stroked, 0, 0, 0,
         {{0.5, 0.80568}}, {}},
        {"seconds8", Seconds, 8, &K::secondsHandPath8, 10, 3, 2, 4, 1, false, true, Stroked, 0, 0, 0,
         {{0.5, 0.78603}}, {}},
        {"hours9", Hours, 9, &K::hoursHandPath9, 46, 2, -1, -1, 1, true, true, OutlineCw, 0, 0, 0,
         {{0.55556, 0.99334}, {0.55556, 0.87037}, {0.11111, 0.71527}, {0.5, 0.66849}, {0.55556, 0.66169},
          {0.5, 0.66009}, {0.44444, 0.66169}, {0.88889, 0.71527}, {0.44444, 0.87037}, {0.5, 0.87703},
          {1, 0.71527}, {0.5, 0.65516}, {0.55556, 0.66189}, {0.60944, 0.09157}, {0.82222, 0.02025},
          {0.18333, 0.02025}, {0.39056, 0.09157}, {0, 0.71527}, {0.5, 1}},
         // the band's crossing under the rod stays filled, the loop's opening empty
         {{0.5, 0.8, true}, {0.5, 0.4, true}, {0.05, 0.71527, true}, {0.25, 0.71527, false},
          {0.75, 0.71527, false}, {0.5, 0.03, true}}},
        {"minutes9", Minutes, 9, &K::minutesHandPath9, 27, 2, 2, 22, 1, false, true, Stroked, 0.5, 0.03553, 0.4375,
         {{0.5, 0.87376}, {0, 0.71457}, {0.43875, 0.06939}, {0.5, 0.06599}, {0.1875, 0.03553}, {0.5, 0.01015},
          {0.84375, 0.03553}, {0.375, 0.0203}, {0.4375, 0.05584}, {0.375, 0.03553}, {0.625, 0.05076},
          {0.5, 0.05076}, {0.75, 0.04569}, {0.4375, 0.02538}, {0.6875, 0.05584}, {0.56125, 0.06954},
          {1, 0.71457}}, {}},
        {"seconds9", Seconds, 9, &K::secondsHandPath9, 13, 2, 2, 8, 1, true, true, OutlineCw, 0, 0, 0,
         {{0.56286, 0.12771}}, {{0.5, 0.5, true}}},
        {"hours10", Hours, 10, &K::hoursHandPath10, 513, 16, 149, 334, 14, true, true, Alternating, 0.50617, 0.06616,
         0.22318,
         {{0.65709, 0.15235}, {0.48893, 1}, {0.42295, 0.23142}, {0.43359, 0.23142}, {1, 0.52153},
          {0.59131, 0.12723}, {0.59153, 0.1492}, {0.3891, 0.06616}, {0.50617, 0.03154}, {0.62324, 0.06616},
          {0.50617, 0.10079}},
         {{0.50617, 0.015, true}, {0.5, 0.138, true}, {0.50617, 0.06616, false}, {0.5, 0.164, false},
          {0.49, 0.85, false}, {0.5, 0.52, false}, {0.3, 0.53, false}}},
        {"minutes10", Minutes, 10, &K::minutesHandPath10, 233, 5, 147, 77, 4, true, true, Stroked, 0.50306, 0.05142,
         0.35808,
         {{0.5774, 0.97664}, {0.52693, 1}, {0.69267, 0.79233}, {0.30697, 0.80702}, {0.99994, 0.56659},
          {0.04096, 0.41465}, {0.01539, 0.23739}, {0.14327, 0.11752}, {0.14327, 0.13363}, {0.83352, 0.13363},
          {0.83352, 0.11752}, {0.86114, 0.05142}, {0.50306, 0}, {0.14498, 0.05142}, {0.50306, 0.07835},
          {0.31549, 0.05142}, {0.50306, 0.02448}, {0.69063, 0.05142}, {0.3496, 0.09671}, {0.27286, 0.01224},
          {0.50306, 0.00196}, {0.70768, 0.01224}, {0.66505, 0.09671}, {0.80146, 0.07957}, {0.85091, 0.05142}},
         {}},
        {"hours11", Hours, 11, &K::hoursHandPath11, 13, 3, 4, 4, 2, true, true, AllCw, 0.5, 0.03974, 0.5,
         {{0.29167, 0.10596}}, {{0.5, 0.5, true}, {0.5, 0.03974, true}}},
        {"minutes11", Minutes, 11, &K::minutesHandPath11, 13, 3, 4, 4, 2, true, true, Stroked, 0.5, 0.03046, 0.5,
         {{0.33333, 0.08122}}, {{0.5, 0.5, true}, {0.5, 0.03046, true}}},
        {"seconds11", Seconds, 11, &K::secondsHandPath11, 7, 2, 4, 0, 1, true, false, OutlineCw, 0, 0, 0,
         {{0.45833, 0.08122}}, {{0.5, 0.5, true}, {0.5, 0.04, false}}},
        {"hours13", Hours, 13, &K::hoursHandPath13, 18, 3, 5, 8, 2, false, true, Stroked, 0.5, 0.0411, 0.5,
         {{0.5, 0.08532}}, {}},
        {"minutes13", Minutes, 13, &K::minutesHandPath13, 8, 2, 1, 4, 1, false, false, Stroked, 0.5, 0.05634, 0.5,
         {{0.5, 0.98}}, {}},
        {"seconds13", Seconds, 13, &K::secondsHandPath13, 10, 3, 2, 4, 1, false, true, Stroked, 0.5, 0.09362, 0.5,
         {{0.5, 0.06809}}, {}},
        {"hours14", Hours, 14, &K::hoursHandPath14, 35, 4, 10, 18, 3, true, true, OutlineCw, 0.5, 0.18436, 0.5,
         {{0.54545, 0.99441}, {0.56061, 0.98883}, {0.43939, 0.98883}, {0.45455, 0.83799}, {0.53667, 0.83799},
          {0.57576, 0.36659}, {0.66667, 0.18436}, {0.5, 0.24581}, {0.33333, 0.18436}, {0.5, 0.12291},
          {0.66667, 0.18279}, {0.42424, 0.36659}, {0.42424, 1}},
         {{0.5, 0.9, false}, {0.5, 0.6, true}, {0.5, 0.18436, false}, {0.9, 0.18436, true}}},
        {"minutes14", Minutes, 14, &K::minutesHandPath14, 26, 4, 4, 15, 3, true, true, OutlineCw, 0.5, 0.14667, 0.5,
         {{0.54545, 0.99111}, {0.46106, 0.86889}, {0.5, 0.19556}, {0.57576, 0.99556}, {0.57576, 0.29164},
          {0.42424, 0.29164}},
         {{0.5, 0.93, false}, {0.5, 0.6, true}, {0.5, 0.14667, false}, {0.9, 0.14667, true}}},
        {"seconds14", Seconds, 14, &K::secondsHandPath14, 8, 2, 1, 4, 1, false, true, Stroked, 0.5, 0.09778, 0.5,
         {{0.5, 0.19556}}, {}},
        {"hours15", Hours, 15, &K::hoursHandPath15, 36, -1, -1, -1, 4, true, true, OutlineCw, 0.50001, 0.07738, 0.35673,
         {{0.52745, 0.83929}, {0.30792, 0.76786}, {0.66602, 0.65018}, {0.71953, 0.63988}, {0.67837, 0.69345},
          {0.7607, 0.69345}, {0.84302, 0.71726}, {0.15699, 0.71726}, {0.23932, 0.69345}, {0.32164, 0.69345},
          {0.28048, 0.63988}, {0.52745, 0.94048}, {0.88418, 0.77202}, {0.65121, 0.59851}, {0.60977, 0.59851},
          {0.60154, 0.42768}, {0.58892, 0.15232}, {0.50001, 0}, {0.4111, 0.15232}, {0.39024, 0.60119},
          {0.11583, 0.77381}, {0.47257, 0.94048}, {0.50001, 1}},
         {{0.5, 0.8, false}, {0.76, 0.71, false}, {0.24, 0.71, false}, {0.5, 0.65, true}, {0.5, 0.3, true},
          {0.02, 0.68, true}}},
        {"minutes15", Minutes, 15, &K::minutesHandPath15, 26, 4, 5, -1, 3, true, true, OutlineCw, 0.5, 0.04975, 0.5,
         {{0.7995, 0.65448}, {0.9475, 0.61259}, {0.75, 0.34274}, {0.663, 0.09682}, {0.5, 0}, {0.337, 0.09682},
          {0.25, 0.34274}, {0.05, 0.61294}, {0.2, 0.65433}, {0.425, 1}, {0.575, 1}, {0.5, 0.68841},
          {0.5, 0.12851}},
         {{0.5, 0.62, false}, {0.5, 0.3, false}, {0.5, 0.8, true}, {0.7, 0.3, true}}},
        {"seconds15", Seconds, 15, &K::secondsHandPath15, 66, -1, -1, -1, 5, true, true, OutlineCw, 0.48658, 0.03153,
         0.29373,
         {{0.50001, 0.40392}, {0.50001, 0.09275}, {0.53232, 0.92437}, {0.83192, 0.50266}, {0.54071, 0.09131},
          {0.78031, 0.03153}, {0.49245, 0}, {0.48658, 0}, {0.19285, 0.03153}, {0.4656, 1}, {0.53441, 1}},
         {{0.5, 0.7, false}, {0.5, 0.49, false}, {0.5, 0.25, false}, {0.5, 0.075, false}, {0.5, 0.95, true},
          {0.98, 0.6893, true}, {0.3, 0.02, true}}},
        {"hours16", Hours, 16, &K::hoursHandPath16, 13, 3, 0, 8, 2, true, true, Stroked, 0.5, 0.05839, 0.5,
         {{0.46125, 0.68635}, {0.5, 0.13139}}, {}},
        {"minutes16", Minutes, 16, &K::minutesHandPath16, -1, -1, -1, -1, 3, true, true, OutlineCw, 0.5, 0.05392, 0.40745,
         {{0.56667, 0.98536}, {0.60334, 0.67879}, {0.61668, 0.66854}, {0.99487, 0.3353}, {0.60371, 0.11172},
          {0.59223, 0.10794}, {0.58815, 0.10657}, {0.90745, 0.05392}, {0.5, 0}, {0.09254, 0.05392},
          {0.39554, 0.10603}, {0.39369, 0.10696}, {0.15403, 0.2029}, {0.01364, 0.42064}, {0.01772, 0.42898},
          {0.38813, 0.67001}, {0.3885, 0.67016}, {0.39146, 0.67153}, {0.39813, 0.67874}, {0.43517, 0.98516},
          {0.5, 0.99997}, {0.50037, 0.65805}, {0.47407, 0.64795}, {0.45925, 0.64168}, {0.14292, 0.40961},
          {0.31294, 0.19241}, {0.5, 0.12255}, {0.53704, 0.13236}, {0.86633, 0.35412}, {0.52518, 0.64918},
          {0.5, 0.07843}, {0.31479, 0.05392}, {0.5, 0.02941}, {0.6852, 0.05392}},
         {{0.5, 0.368, false}, {0.5, 0.05392, false}, {0.05, 0.4, true}, {0.5, 0.8, true}}},
        {"seconds16", Seconds, 16, &K::secondsHandPath16, -1, 3, -1, -1, 2, true, true, OutlineCw, 0.5, 0.2556, 0.47749,
         {{0.50068, 1}, {0.48226, 0.99195}, {0.5, 0.99849}, {1, 0.8932}, {0, 0.8932}, {0.9925, 0.89401},
          {0.98499, 0.8928}, {0.01501, 0.8928}, {0.00682, 0.89401}, {0.57231, 0.97187}, {0.75989, 0.92726},
          {0.42428, 0.9719}, {0.23397, 0.92726}, {0.7292, 0.8825}, {0.56958, 0.87216}, {0.2708, 0.8825},
          {0.43042, 0.87216}, {0.52865, 0.86878}, {0.47271, 0.86863}, {0.49523, 0.98378}, {0.50273, 0.98378},
          {0.03001, 0.89441}, {0.95498, 0.89401}, {0.5, 0.86977}, {0.26671, 0.92674}, {0.29468, 0.88379},
          {0.70532, 0.88379}, {0.72715, 0.92674}, {0.56685, 0.28109}, {0.43315, 0.28109}, {0.47203, 0.86462},
          {0.97749, 0.2556}, {0.02251, 0.2556}, {0.44611, 0.23}, {0.55389, 0.23}, {0.29536, 0.00552},
          {0.70464, 0.00552}, {0.56821, 0}, {0.43179, 0}},
         {{0.5, 0.9, false}, {0.5, 0.5, true}, {0.5, 0.2556, true}, {0.5, 0.1, true}}},
        {"hours17", Hours, 17, &K::hoursHandPath17, 11, 2, 2, 6, 1, true, true, OutlineCw, 0.5, 0.13636, 0.5,
         {{0.75, 1}}, {{0.5, 0.5, true}}},
        {"minutes17", Minutes, 17, &K::minutesHandPath17, 12, 2, 2, 7, 1, true, true, OutlineCw, 0.5, 0.10169, 0.5,
         {{0.65278, 1}}, {{0.5, 0.5, true}}},
        {"seconds17", Seconds, 17, &K::secondsHandPath17, 12, 2, 2, 7, 1, true, true, OutlineCw, 0.5, 0.06089, 0.5,
         {{0.55769, 1}}, {{0.52, 0.5, true}}},
        {"hours18", Hours, 18, &K::hoursHandPath18, 65, -1, -1, -1, 5, true, true, OutlineCw, 0.5477, 0.05882, 0.22556,
         {{0.5482, 1}, {0.5477, 0.06536}, {0.52264, 0.05882}, {0.5477, 0.05229}, {0.57276, 0.0585},
          {0.57276, 0.05882}},
         {{0.55, 0.71, false}, {0.6, 0.32, false}, {0.2, 0.38, false}, {0.5477, 0.05882, false},
          {0.5477, 0.02, true}, {0.02, 0.37476, true}}},
        {"minutes18", Minutes, 18, &K::minutesHandPath18, 65, -1, -1, -1, 4, true, true, OutlineCw, 0.55108, 0.04412,
         0.22423,
         {{0.55133, 1}, {0.62582, 0.78431}, {0.62582, 0.61275}, {0.37668, 0.2549}, {0.37668, 0.21569},
          {0.77531, 0.04412}, {0.57599, 0.04412}, {0.55108, 0}, {0.32685, 0.04412}, {0.52168, 0.58725},
          {0.50125, 0.81373}, {0.55108, 1}, {0.18783, 0.40868}, {0.18858, 0.40887}, {0.70056, 0.43627},
          {0.67565, 0.39216}},
         {{0.55, 0.7, false}, {0.6, 0.3, false}, {0.2, 0.36, false}, {0.55108, 0.04412, false},
          {0.55108, 0.015, true}, {0.02, 0.35985, true}}},
        {"hours19", Hours, 19, &K::hoursHandPath19, -1, 3, -1, -1, 2, true, true, AllCw, 0.5, 0.22558, 0.5,
         {{0.5075, 1}, {0.5075, 0.99868}, {0.50062, 0.97849}, {0.50625, 0.99868}, {0.50688, 0.95565},
          {0.84375, 0.85056}, {0.53125, 0.81519}, {0.59125, 0.26889}, {1, 0.22558}, {0.62688, 0.183},
          {1, 0.04402}, {0.5, 0}, {0, 0.04402}, {0.37312, 0.183}, {0, 0.22558}, {0.40875, 0.26889},
          {0.46875, 0.81519}, {0.14062, 0.8504}},
         {{0.5, 0.22558, true}, {0.5, 0.88, true}, {0.2, 0.5, false}}},
        {"minutes19", Minutes, 19, &K::minutesHandPath19, -1, 5, -1, -1, 4, true, true, AllCw, 0.5, 0.17672, 0.5,
         {{0.49937, 1}, {0.49937, 0.99879}, {0.4925, 0.9769}, {0.49875, 0.99879}, {0.49937, 0.95159},
          {0.82812, 0.83966}, {0.49937, 0.80259}, {0.49187, 0.80172}, {0.14062, 0.83944}, {0.49187, 0.79474},
          {0.49937, 0.71978}, {0.55062, 0.21103}, {1, 0.17672}, {0.595, 0.14284}, {0.875, 0.03448}, {0.5, 0},
          {0.125, 0.03448}, {0.405, 0.14289}, {0, 0.17672}, {0.43312, 0.21091}},
         {{0.5, 0.17672, true}, {0.5, 0.86, true}, {0.2, 0.5, false}}},
        {"seconds19", Seconds, 19, &K::secondsHandPath19, 14, 2, 3, 8, 1, true, true, OutlineCw, 0.5, 0.15836, 0.5,
         {{0.51562, 0}}, {{0.5, 0.15836, true}}},
    };
    return table;
}

bool near(double a, double b, double tol = 1e-6) { return std::abs(a - b) <= tol; }

// Looks for an element that ends at p, comparing both coordinates with the default tolerance of
// near().
bool hasPoint(AnalogShape shape, QPointF p)
{
    // Close is left out because it adds no point of its own; the curve handles c1 and c2 are never
    // compared, so a control point cannot stand in for a point on the outline.
    for (const E &e : shape)
        if (e.kind != E::Close && near(e.x, p.x()) && near(e.y, p.y()))
            return true;
    return false;
}

// Closed pieces of a stored shape as polygons (fractions), to read their direction.
std::vector<QPolygonF> closedPieces(AnalogShape shape)
{
    // Pieces are stored in the order of their Close elements. styleTenPieces() relies on this when
    // it pairs polygons with the pieces it finds itself.
    std::vector<QPolygonF> pieces;
    // Points of the piece being read. The next Move overwrites them, so an open piece or a
    // trailing Move never reaches the result.
    QPolygonF current;
    // The pen position. A curve element holds its two control points and its end but not its
    // start, so the start has to be carried over from the element before.
    QPointF at;
    for (const E &e : shape) {
        switch (e.kind) {
        case E::Move: current = {QPointF(e.x, e.y)}; at = {e.x, e.y}; break;
        case E::Line: at = {e.x, e.y}; current << at; break;
        // Replaces the curve by 24 chords using the cubic Bezier formula. Halfway, at i = 12, t
        // and u are both 0.5 and the four points weigh 1/8, 3/8, 3/8 and 1/8. Counting starts at 1
        // because the start point is already in the polygon.
        case E::Curve:
            for (int i = 1; i <= 24; ++i) {
                const double t = i / 24.0, u = 1 - t;
                current << QPointF(u * u * u * at.x() + 3 * u * u * t * e.c1x + 3 * u * t * t * e.c2x + t * t * t * e.x,
                                   u * u * u * at.y() + 3 * u * u * t * e.c1y + 3 * u * t * t * e.c2y + t * t * t * e.y);
            }
            // Has to come after the loop, as all 24 points are computed from the old position.
            at = {e.x, e.y};
            break;
        case E::Close: pieces.push_back(current); break;
        }
    }
    return pieces;
}

// Shoelace sum over the edges, whose sign gives the direction and whose size gives the area. The
// square (0,0), (1,0), (1,1), (0,1) adds 0, 1, 1 and 0, halved to +1, so it runs counter-clockwise
// with y up.
double signedArea(const QPolygonF &p)
{
    double a = 0;
    // The modulo joins the last point to the first. If the piece already repeats its start at the
    // end, that extra edge has no length and adds nothing. An empty polygon gives 0.
    for (int i = 0; i < p.size(); ++i)
        a += p[i].x() * p[(i + 1) % p.size()].y() - p[(i + 1) % p.size()].x() * p[i].y();
    return a / 2; // y up: negative is clockwise
}

} // namespace

// Qt Test runs invariants() once for every table row. A failed check leaves the function at once,
// so the later checks for that row are not reported until the earlier one passes.
class TestAnalogHandShapes : public QObject
{
    Q_OBJECT
private slots:
    // Passes only the index of a row; the row itself holds a function pointer and vectors and is
    // read again from rows() in the test.
    void invariants_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < rows().size(); ++i)
            QTest::newRow(rows()[i].name) << int(i);
    }
    // Goes from identity to detail: first that builder and stored shape agree, then everything
    // else is measured on the stored shape alone, so those findings hold for the builder's drawing
    // too.
    void invariants()
    {
        QFETCH(int, row);
        const Row &r = rows()[row];
        const AnalogShape shape = AnalogHandShapes::shapeOf(r.hand, r.number);
        // Has to come first: shape.back() further down needs at least one element, and an empty
        // shape would slip through the loops unchecked.
        QVERIFY(!shape.empty());

        // The builder draws exactly the stored shape, placed by the coordinate rule.
        const QRectF rect(10, 20, 300, 900);
        // The rectangle is off the origin and three times as tall as wide, so a lost offset or
        // swapped axes would change the path.
        const QPainterPath built = r.builder(rect);
        QCOMPARE(built, analogShapePath(shape, rect));
        // Moving the rectangle must move the drawing by the same amount and change nothing else,
        // so a builder may not depend on absolute position.
        QCOMPARE(r.builder(rect.translated(-7, 13)), built.translated(-7, 13));

        // Indexed directly by element kind, so the four kinds must have the values 0 to 3. A fifth
        // kind would need a larger array here.
        int counts[4] = {0, 0, 0, 0};
        for (const E &e : shape)
            ++counts[e.kind];
        const int stated[5] = {r.elements, r.moves, r.lines, r.curves, r.closes};
        const int actual[5] = {int(shape.size()), counts[E::Move], counts[E::Line], counts[E::Curve], counts[E::Close]};
        // A negative expectation means the row leaves that count open, so it is passed over.
        for (int i = 0; i < 5; ++i)
            if (stated[i] >= 0)
                QCOMPARE(actual[i], stated[i]);

        // Closed pieces end on their start; a trailing move goes to the start of the last of them.
        QPointF start, lastClosedStart;
        // Null until the first element has been read, which lets the check below reject a shape
        // that begins with Close.
        const E *previous = nullptr;
        for (const E &e : shape) {
            // Remembered for the Close that ends this piece, and replaced by each later Move.
            if (e.kind == E::Move)
                start = {e.x, e.y};
            if (e.kind == E::Close) {
                // A Close straight after a Move would close a piece without any line or curve. The
                // null test also has to stand before previous is used in the next check.
                QVERIFY(previous && previous->kind != E::Move);
                // The stored piece must come back to its start by itself, within 1e-6, rather than
                // leave the closing edge to Close. This is also what lets closedPieces() ignore
                // the closing edge.
                QVERIFY2(near(previous->x, start.x()) && near(previous->y, start.y()), "piece does not end on its start");
                lastClosedStart = start;
            }
            previous = &e;
        }
        // Compared in both directions: a row that says false fails if a trailing Move turns up.
        const bool trailing = shape.back().kind == E::Move;
        QCOMPARE(trailing, r.trailingMove);
        if (trailing)
            QCOMPARE(QPointF(shape.back().x, shape.back().y), lastClosedStart);

        // Drawn curves stay in the rectangle (control points may not).
        const QRectF drawn = analogShapePath(shape, QRectF(0, 0, 1e5, 1e5)).boundingRect();
        // The path was placed in a square of side 1e5, so the slack of 1 unit equals 0.00001 of
        // the side, one step in the fifth decimal.
        QVERIFY2(drawn.left() >= -1 && drawn.top() >= -1 && drawn.right() <= 1e5 + 1 && drawn.bottom() <= 1e5 + 1,
                 qPrintable(QStringLiteral("drawn beyond the rectangle: %1 %2 %3 %4")
                                .arg(drawn.left()).arg(drawn.top()).arg(drawn.right()).arg(drawn.bottom())));
        // The slack is wider here, 5 units or 0.00005 of the side. Together with the check above,
        // each edge of the drawing lies between 1 unit outside and 5 units inside the rectangle.
        if (r.reachesAllSides)
            QVERIFY2(drawn.left() <= 5 && drawn.top() <= 5 && drawn.right() >= 1e5 - 5 && drawn.bottom() >= 1e5 - 5,
                     "does not reach every side");

        // The hub is centred on the pivot that the hand's frame puts on the face centre.
        if (r.hubRx > 0) {
            // Ties the hub figures in the table to the stored outline through its rightmost point
            // or a point straight above its centre at y = 0. For hours0 the first candidate is
            // 0.49993 + 0.49993 = 0.99986 across at height 0.04762.
            QVERIFY2(hasPoint(shape, {r.hubX + r.hubRx, r.hubY}) || hasPoint(shape, {r.hubX, 0}),
                     "no on-curve point on the hub");
            // Measured on the face (side 1): a few hubs sit a hair off the pivot, none by a tenth of their radius.
            const QRectF f = analogHandLook(r.hand, r.number).frame;
            // Distance from the hub centre to the face centre, both measured from the frame's
            // corner. With a frame at x = 0.45 and width 0.1, the pivot lies 0.05 in, and a hub at
            // 0.5 of the width lies 0.05 in as well, so the offset is 0. For a hubRx of 0.5 the
            // limit would be 0.1 * 0.5 * 0.1 = 0.005.
            const QPointF offset((0.5 - f.x()) - r.hubX * f.width(), (0.5 - f.y()) - r.hubY * f.height());
            QVERIFY2(std::hypot(offset.x(), offset.y()) <= 0.1 * r.hubRx * f.width(), "hub centre is not the pivot");
        }

        // Fixes chosen points of the outline, so a changed coordinate shows even when counts and
        // bounds stay the same.
        for (const QPointF &p : r.samples)
            QVERIFY2(hasPoint(shape, p), qPrintable(QStringLiteral("missing point %1, %2").arg(p.x()).arg(p.y())));

        // Non-zero fill: holes wind against their outlines.
        const QPainterPath unitPath = analogShapePath(shape, QRectF(0, 0, 1, 1));
        // The probes and the direction check both depend on this rule. Under odd-even filling the
        // direction of a piece would not matter, and overlapping pieces that run the same way
        // would leave a gap.
        QCOMPARE(unitPath.fillRule(), Qt::WindingFill);
        // Tests the result of the winding rather than the winding itself. In minutes2 the spot
        // 0.5, 0.4 must be empty, so the pieces around it have to cancel out.
        for (const Probe &p : r.probes)
            QVERIFY2(unitPath.contains(QPointF(p.x, p.y)) == p.filled,
                     qPrintable(QStringLiteral("probe %1, %2 should be %3").arg(p.x).arg(p.y).arg(p.filled ? "filled" : "empty")));

        // Only closed pieces are judged; open strokes have no direction that matters for the fill.
        const std::vector<QPolygonF> pieces = closedPieces(shape);
        if (r.winding == OutlineCw || r.winding == AllCw) {
            // Finds the piece with the greatest absolute area, which is taken as the outer
            // outline. With no closed pieces neither loop runs, so index 0 is never read.
            std::size_t largest = 0;
            for (std::size_t i = 0; i < pieces.size(); ++i)
                if (std::abs(signedArea(pieces[i])) > std::abs(signedArea(pieces[largest])))
                    largest = i;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const double a = signedArea(pieces[i]);
                // Two edges lying on each other leave an area near zero whose sign is just
                // rounding noise, so no direction can be read from it.
                if (std::abs(a) < 1e-9)
                    continue; // slivers of zero area
                const bool cw = a < 0;
                // For OutlineCw this is true for the largest piece alone, which forces every other
                // piece to run counter-clockwise; for AllCw it is true for each one. minutes2 with
                // its two closed pieces thus needs one of each direction.
                const bool wanted = r.winding == AllCw || i == largest;
                QVERIFY2(cw == wanted, qPrintable(QStringLiteral("piece %1 runs the wrong way").arg(i)));
            }
        }
    }

    // Guards the table against gaps: it asks for style numbers 0 to 19 of all three hands,
    // including those without a shape, so a hand added to or dropped from the kit is noticed.
    void kitInventory()
    {
        // Three hands with 20 numbers make 60; number 12 is empty for all three and the seconds
        // hand lacks four more, which leaves 60 - 3 - 4 = 53.
        QCOMPARE(int(rows().size()), 53);
        int trailing = 0;
        for (int hand = 0; hand < 3; ++hand)
            for (int n = 0; n < 20; ++n) {
                const AnalogShape s = AnalogHandShapes::shapeOf(AnalogHand(hand), n);
                // The empty test has to stand first, since back() on an empty shape is not
                // allowed. The comparison adds 1 or 0.
                trailing += !s.empty() && s.back().kind == E::Move;
            }
        // Equals the number of table rows whose trailingMove is true, counted here from the stored
        // shapes instead.
        QCOMPARE(trailing, 34);
        for (int hand = 0; hand < 3; ++hand)
            QVERIFY(AnalogHandShapes::shapeOf(AnalogHand(hand), 12).empty());
        // These seconds hands have no shape stored under their own number, which is why the table
        // has no rows for them.
        for (int n : {4, 6, 10, 18})
            QVERIFY(AnalogHandShapes::shapeOf(Seconds, n).empty());
        // Seconds style 18 has no stored shape, yet its builder must draw exactly what style 7
        // draws in the same rectangle.
        QCOMPARE(K::secondsHandPath18(QRectF(3, 4, 50, 600)), K::secondsHandPath7(QRectF(3, 4, 50, 600)));
    }

    // The openwork hands: every piece in its place, with its own element
    // counts and direction, so the bands keep their hairline width under the fill.
    void styleTenPieces_data()
    {
        QTest::addColumn<int>("hand");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("curves");
        // per piece: c clockwise, a counter-clockwise, o open, - not read (the hatch outweighs its hole)
        QTest::addColumn<QString>("directions");
        QTest::newRow("hours") << int(Hours) << QList<int>{41, 2, 1, 12, 7, 5, 4, 10, 7, 12, 7, 4, 2, 35, 0, 0}
                               << QList<int>{83, 16, 16, 9, 9, 14, 14, 16, 16, 16, 16, 9, 9, 87, 4, 0}
                               << QStringLiteral("acacacacacacaoa");
        QTest::newRow("minutes") << int(Minutes) << QList<int>{13, 0, 0, 134, 0} << QList<int>{51, 5, 10, 11, 0}
                                 << QStringLiteral("caa-");
    }
    // Counts lines and curves per piece, then builds a string with one letter per piece. The
    // totals in invariants() would miss an element that moved from one piece to another; this does
    // not.
    void styleTenPieces()
    {
        QFETCH(int, hand);
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, curves);
        QFETCH(QString, directions);
        const AnalogShape shape = AnalogHandShapes::shapeOf(AnalogHand(hand), 10);
        QList<int> gotLines, gotCurves;
        for (const E &e : shape) {
            // A Move opens a new entry in both lists, and every later element is added to the last
            // one. The shape must therefore begin with a Move, or back() would be called on an
            // empty list.
            if (e.kind == E::Move) {
                gotLines << 0;
                gotCurves << 0;
            }
            gotLines.back() += e.kind == E::Line;
            gotCurves.back() += e.kind == E::Curve;
        }
        QCOMPARE(gotLines, lines);
        QCOMPARE(gotCurves, curves);
        QString got;
        const std::vector<QPolygonF> closed = closedPieces(shape);
        // Index into the closed polygons, which runs separately from the pieces because
        // closedPieces() leaves open ones out.
        std::size_t next = 0;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            // Only a Move starts a piece, and one that is the last element draws nothing and gets
            // no letter.
            if (shape[i].kind != E::Move || i + 1 == shape.size())
                continue;
            // Runs ahead to whatever ends the piece: a Close makes it closed, the next Move or the
            // end of the shape makes it open.
            std::size_t j = i + 1;
            while (j < shape.size() && shape[j].kind != E::Move && shape[j].kind != E::Close)
                ++j;
            // Only a closed piece uses up a polygon. In the hours hand the 14th piece is open and
            // gives o without advancing, so the 15th piece takes the 14th polygon.
            if (j < shape.size() && shape[j].kind == E::Close)
                got += signedArea(closed[next++]) < 0 ? QLatin1Char('c') : QLatin1Char('a');
            else
                got += QLatin1Char('o');
        }
        // Blanks out the letters that are not to be judged. The loop stops at the shorter string,
        // so a piece too many or too few still shows up as a different length in the comparison.
        for (int i = 0; i < got.size() && i < directions.size(); ++i)
            if (directions[i] == QLatin1Char('-'))
                got[i] = QLatin1Char('-');
        QCOMPARE(got, directions);
    }

    // Checks style 10 in actual coordinates, then checks by stroking that the hatch of the minutes
    // hand is dense enough to look solid.
    void styleTenPlacement()
    {
        const QRectF r(10, 20, 100, 300);
        const QPainterPath hours = K::hoursHandPath10(r), minutes = K::minutesHandPath10(r);
        // The first hours point is stored as 0.65709, 0.15235, so it lands at 10 + 65.709 = 75.709
        // and 20 + 0.15235 * 300 = 65.705.
        QVERIFY(near(hours.elementAt(0).x, 75.709, 1e-9) && near(hours.elementAt(0).y, 65.705, 1e-9));
        // The same rule for the minutes hand: 10 + 0.5774 * 100 = 67.74 and 20 + 0.97664 * 300 =
        // 312.992.
        QVERIFY(near(minutes.elementAt(0).x, 67.74, 1e-9) && near(minutes.elementAt(0).y, 312.992, 1e-9));
        // The lowest point sits at fraction 1, so it must land exactly on the rectangle's lower
        // edge, 20 + 300.
        QCOMPARE(hours.boundingRect().bottom(), 320.0);
        // Stroked at the minutes hand's width, the hatch covers ring and neck and leaves the hole open.
        const QRectF frame = analogHandLook(Minutes, 10).frame;
        const double side = 1000;
        const QPainterPath face = analogHandLook(Minutes, 10).outline(side);
        QPainterPathStroker stroker;
        // Gives a pen 2 units wide on a face of 1000. The gaps between hatch lines are covered
        // only if they are narrower than this, so a thinner pen would make the tests below
        // stricter.
        stroker.setWidth(side / 500);
        stroker.setCapStyle(Qt::RoundCap);
        // Turns the stroke into an area, so contains() tells whether a spot carries ink rather
        // than whether it lies inside the outline.
        const QPainterPath ink = stroker.createStroke(face);
        const QPointF centre(side / 2, side / 2);
        QVERIFY(!ink.contains(centre));
        // Radii are fractions of the face side, here 12.5 to 22.8 units from the centre. With a
        // step of 15 degrees each circle is tested at 24 spots, 120 in all.
        for (double r2 : {0.0125, 0.015, 0.018, 0.021, 0.0228})
            for (int a = 0; a < 360; a += 15) {
                const QPointF p = centre + side * r2 * QPointF(std::cos(a * M_PI / 180), std::sin(a * M_PI / 180));
                QVERIFY2(ink.contains(p), qPrintable(QStringLiteral("ring open at radius %1, angle %2").arg(r2).arg(a)));
            }
        // Fractions of the hand's frame, turned into face coordinates by way of the frame's
        // position and size: 20 spots across the neck, none of which may fall between two hatch
        // lines.
        for (double fy : {0.085, 0.095, 0.105, 0.115})
            for (double fx : {0.37, 0.45, 0.5, 0.55, 0.64})
                QVERIFY(ink.contains(QPointF((frame.x() + fx * frame.width()) * side,
                                             (frame.y() + fy * frame.height()) * side)));
    }

    // A zero-size rectangle still gives every element, all on the origin.
    void degenerateRectangle()
    {
        // Calls every builder in the table, since a division by width or height in any one of them
        // would give values that are not numbers here.
        for (const Row &r : rows()) {
            const QPainterPath p = r.builder(QRectF(5, 7, 0, 0));
            // With both sizes zero, each fraction is multiplied by 0 and only the corner (5, 7)
            // remains. elementAt also returns curve control points, so these are covered as well.
            for (int i = 0; i < p.elementCount(); ++i)
                QCOMPARE(QPointF(p.elementAt(i).x, p.elementAt(i).y), QPointF(5, 7));
            // With only the width zero, the hand shrinks to a vertical line: x has to stay at 5
            // while y may still vary, so just x is compared.
            const QPainterPath thin = r.builder(QRectF(5, 7, 0, 40));
            for (int i = 0; i < thin.elementCount(); ++i)
                QCOMPARE(thin.elementAt(i).x, 5.0);
        }
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandShapes)

} // namespace tst_AnalogHandShapes

#include "tst_AnalogHandShapes.moc"
