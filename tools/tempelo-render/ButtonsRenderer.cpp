/*
 * Builds a gallery of the custom buttons, one kind to a row and one state to a column, and saves
 * it as a picture. A table of rows says how to make each button, how large it is and which states
 * it shows; the buttons are placed on a board, shown, and only then put into their states by
 * property calls or made-up mouse events. The board is grabbed, and captions, directly drawn
 * artwork and a separately grabbed pop-up list are painted onto that image. Animations and
 * one-shot timers are switched off before the first button is made, so that no look is caught half
 * way.
 */
#include "RendererRegistry.h"

#include "ui/buttons/AddButton.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ArrowButton.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/DrawKit.h"
#include "ui/buttons/ElementsKit.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Column c starts at 200 + c * 180 and row r at 30 + r * 80. Placing the buttons and painting the
// captions both use this grid, so the two must change together.
constexpr int labelWidth = 200;
constexpr int cellWidth = 180;
constexpr int cellHeight = 80;
constexpr int headerHeight = 30;

// Not every kind of button can show every state: Mixed has a meaning only for check boxes, and
// check() carries out the On states.
enum class State { Normal, Hover, Pressed, Disabled, On, DisabledOn, Mixed };

QString stateName(State s)
{
    switch (s) {
    case State::Normal:
        return QStringLiteral("normal / off");
    case State::Hover:
        return QStringLiteral("hover");
    case State::Pressed:
        return QStringLiteral("pressed");
    case State::Disabled:
        return QStringLiteral("disabled");
    case State::On:
        return QStringLiteral("on");
    case State::DisabledOn:
        return QStringLiteral("disabled on");
    case State::Mixed:
        return QStringLiteral("mixed");
    }
    // Reached only for a value without a case above; such a state would get an empty caption.
    return {};
}

// Makes a widget look hovered without a real pointer. sendEvent delivers at once and doesn't take
// ownership, so the event can live on the stack.
void enter(QWidget *w)
{
    QEnterEvent e(QPointF(w->width() / 2.0, w->height() / 2.0), QPointF(), QPointF());
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w)
{
    // A real pointer enters before it presses, so the button gets both events in that order. No
    // release follows, which leaves it held down for the picture.
    enter(w);
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// One line of the gallery, described but not yet built, so that the same entry can produce a
// separate button for each of its states.
struct Row
{
    QString name;
    // The size of the button itself; renderButtons() centres it in the larger cell.
    QSize size;
    // Called once per entry in states, in order. The parent passed in owns the result, so nothing
    // here deletes it.
    std::function<QWidget *(QWidget *parent)> make;
    // The position in this list is the column. The canvas has five columns, so a longer list would
    // run off its right edge.
    std::vector<State> states;
};

// Turns a button on, or to its mixed state, whichever way its class offers. A widget of none of
// these kinds is left as it was.
void check(QWidget *w, bool on, bool mixed)
{
    // QCheckBox is itself a QAbstractButton, so it has to be tested first; otherwise the next
    // branch would take it and the mixed state would be lost. When mixed is set, the value of on
    // is not looked at.
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        box->setTristate(mixed);
        box->setCheckState(mixed ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
    } else if (auto *radio = qobject_cast<QAbstractButton *>(w)) {
        // Despite the variable's name, this branch takes any other QAbstractButton, not just radio
        // buttons.
        radio->setChecked(on);
    } else if (auto *icon = qobject_cast<IconButton *>(w)) {
        icon->setState(on);
    }
}

// Puts a freshly shown button into the state its column stands for. Every widget gets this once
// and is not reset afterwards, which is why each cell has a button of its own.
void apply(QWidget *w, State s)
{
    switch (s) {
    case State::Normal:
        break;
    case State::Hover:
        enter(w);
        break;
    case State::Pressed:
        press(w);
        break;
    case State::Disabled:
        w->setEnabled(false);
        break;
    case State::On:
        check(w, true, false);
        break;
    case State::DisabledOn:
        check(w, true, false);
        w->setEnabled(false);
        break;
    case State::Mixed:
        check(w, false, true);
        break;
    }
}

// The order of the entries is the order of the rows from top to bottom. The canvas height is
// worked out from their number, so a new entry needs no other change as long as it has at most
// five states.
std::vector<Row> rows()
{
    // States for plain push buttons; the toggles list below swaps hover and pressed for the on,
    // disabled on and mixed looks.
    const std::vector<State> four{State::Normal, State::Hover, State::Pressed, State::Disabled};
    const std::vector<State> toggles{State::Normal, State::On, State::Disabled, State::DisabledOn, State::Mixed};
    return {
        {"LightButton", {140, 32},
         [](QWidget *p) {
             auto *b = new LightButton(p);
             b->setChangeTextColorOnHover(true);
             b->setTitle(QStringLiteral("Load theme"));
             return b;
         },
         four},
        {"LightButton code 2, 14", {140, 32},
         [](QWidget *p) {
             auto *b = new LightButton(p);
             b->setTitleFont(2);
             b->setFitTitleInControl(false);
             b->setFontSize(14);
             b->setTitle(QStringLiteral("Snooze"));
             return b;
         },
         four},
        {"LightButtonStandard", {140, 32},
         [](QWidget *p) {
             auto *b = new LightButtonStandard(p);
             b->setTitle(QStringLiteral("Next"));
             return b;
         },
         four},
        {"BorderedButton", {150, 24},
         [](QWidget *p) {
             auto *b = new BorderedButton(p);
             b->setTitle(QStringLiteral("Select image"));
             return b;
         },
         four},
        {"StandardTextButton", {150, 24},
         [](QWidget *p) {
             auto *b = new StandardTextButton(p);
             b->setTitle(QStringLiteral("Text button"));
             return b;
         },
         four},
        {"PopUpBorderedButton", {160, 24},
         [](QWidget *p) {
             auto *b = new PopUpBorderedButton(p);
             // The choices are passed as one string with bars between them, and the title set next
             // is one of the three.
             b->setButtonTitles(QStringLiteral("Color|Gradient|Image"));
             b->setTitle(QStringLiteral("Gradient"));
             return b;
         },
         four},
        {"PopUpBorderedButton long", {170, 24},
         [](QWidget *p) {
             auto *b = new PopUpBorderedButton(p);
             const QString longTitle = QStringLiteral("A title of thirty characters!");
             b->setButtonTitles(longTitle);
             b->setTitle(longTitle);
             return b;
         },
         {State::Normal}},
        {"SampleTextButton", {120, 26}, [](QWidget *p) { return new SampleTextButton(p); }, four},
        {"RoundCheckBoxButton", {150, 20},
         [](QWidget *p) { return new RoundCheckBoxButton(QStringLiteral("Run at login"), p); }, toggles},
        {"RadioButton", {150, 20}, [](QWidget *p) {
             auto *b = new RadioButton(QStringLiteral("Quote"), p);
             // Each cell shows its own state, not one group's.
             b->setAutoExclusive(false);
             return b;
         },
         {State::Normal, State::On, State::Disabled, State::DisabledOn}},
        {"AddButton", {30, 30}, [](QWidget *p) { return new AddButton(p); }, four},
        {"RemoveButton", {30, 30}, [](QWidget *p) { return new RemoveButton(p); }, four},
        {"ListButton", {30, 30}, [](QWidget *p) { return new ListButton(p); }, four},
        {"RemoveButtonWithImage", {40, 40},
         [](QWidget *p) {
             auto *b = new RemoveButtonWithImage(p);
             return b;
         },
         four},
        {"NavigationButton next", {110, 30},
         [](QWidget *p) {
             auto *b = new NavigationButton(p);
             b->setTitle(QStringLiteral("Next"));
             return b;
         },
         four},
        {"NavigationButton previous", {110, 30},
         [](QWidget *p) {
             auto *b = new NavigationButton(p);
             b->setNavigationType(1);
             b->setTitle(QStringLiteral("Previous"));
             return b;
         },
         four},
        {"ArrowButton back / next", {32, 70},
         [](QWidget *p) {
             auto *b = new ArrowButton(p);
             // The counter lives on between calls, and the button is made once per state, so the
             // arrows alternate: normal and pressed get false, hover and disabled get true. Four
             // cells thus show both directions, though not each direction in each state.
             static int n = 0;
             b->cell().setOppositeArrow(n++ % 2 == 1);
             return b;
         },
         four},
        {"IconButton", {30, 30}, [](QWidget *p) { return new IconButton(p); }, {State::Normal, State::On}},
    };
}

// Kits drawn directly: the remaining artwork of the elements and remove-icon
// kits, in the style's inks on the page's ground.
void drawKits(QPainter &p, const QRect &area, const QColor &ground)
{
    const QColor blue(44, 171, 223);
    const QColor mark = Ink::on(ground, InterfaceColors::allLabelsColors(), Ink::Kind::Mark);
    const QColor line = Ink::on(ground, InterfaceColors::panelsFadeLineColor(), Ink::Kind::Mark);
    int x = area.x() + 10;
    const int y = area.y() + 10;
    // Hands out the next space in a single row and moves x past it with a gap of 24. The first
    // space starts 10 pixels into the area and is 230 wide, so the second starts at 10 + 230 + 24
    // = 264. Each call shifts all later ones.
    auto box = [&](int w, int h) {
        const QRectF r(x, y, w, h);
        x += w + 24;
        return r;
    };
    const QRectF fade = box(230, 10);
    p.save();
    p.translate(fade.topLeft());
    // The fade line is drawn in units of its own, 115 by 5, so a box of 230 by 10 doubles it both
    // ways. The save and restore around it keep the scaling from the next drawing.
    p.scale(fade.width() / 115.0, fade.height() / 5.0);
    ElementsKit::drawFadeLine(p, line);
    p.restore();
    const QRectF ud = box(40, 40);
    p.save();
    p.translate(ud.topLeft());
    p.scale(4, 4);
    ElementsKit::drawUpAndDownArrows(p, Ink::on(ground, InterfaceColors::sketchArrowsColor(), Ink::Kind::Mark));
    p.restore();
    // Drawn twice with only the last flag changed, so both looks of the icon stand next to each
    // other.
    DrawKit::drawRemoveWithFrame(p, box(40, 40), DrawKit::ResizingBehavior::AspectFit, mark, blue, false);
    DrawKit::drawRemoveWithFrame(p, box(40, 40), DrawKit::ResizingBehavior::AspectFit, mark, blue, true);
    DrawKit::drawCloseIconWithFrame(p, box(40, 40), DrawKit::ResizingBehavior::AspectFit, mark);
    DrawKit::drawCanvas1WithFrame(p, box(60, 60), DrawKit::ResizingBehavior::AspectFit, ground, mark);
    const QRectF wide = box(90, 40);
    p.setPen(line);
    // The outline shows the full 90 by 40 box, so one can see how AspectFit keeps the icon's
    // proportions in a space that is not square. The pen stays changed afterwards, and the caller
    // sets its own again.
    p.drawRect(wide);
    DrawKit::drawRemoveIconWithFrame(p, wide, DrawKit::ResizingBehavior::AspectFit, mark, ground);
}

int renderButtons(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render buttons --out gallery.png\n";
        return 2;
    }
    // Still pictures: every look change lands at once and no timer undoes a
    // pressed look before it is drawn.
    AnimatedValue::setAnimationsEnabled(false);
    OneShotTimer::setScheduler([](QObject *, int, std::function<void()>) {});

    const std::vector<Row> all = rows();
    const int columns = 5;
    const int listHeight = 300;
    const int kitsHeight = 90;
    // With 18 rows this gives 200 + 5 * 180 = 1100 wide and 30 + 18 * 80 + 90 + 300 = 1860 high.
    const QSize canvas(labelWidth + columns * cellWidth, headerHeight + int(all.size()) * cellHeight + kitsHeight + listHeight);

    // The buttons lie on a page of the preferences, in the style's inks.
    const QColor ground = InterfaceColors::preferencesCenterBackground();
    const QColor text = Ink::on(ground, InterfaceColors::allLabelsColors());
    QWidget board;
    board.setFixedSize(canvas);
    Ink::setGround(&board, ground);
    QPalette pal = board.palette();
    pal.setColor(QPalette::Window, ground);
    pal.setColor(QPalette::WindowText, text);
    board.setPalette(pal);
    // A palette alone paints nothing; this makes the board fill itself with the Window colour set
    // above.
    board.setAutoFillBackground(true);

    // Remembers which state each widget is to get, because the states are applied only after the
    // board has been shown.
    std::vector<std::pair<QWidget *, State>> placed;
    for (size_t r = 0; r < all.size(); ++r) {
        const Row &row = all[r];
        for (size_t c = 0; c < row.states.size(); ++c) {
            QWidget *w = row.make(&board);
            // Centres the button in its cell. A LightButton of 140 by 32 in the second column of
            // the first row lands at x = 200 + 180 + 20 = 400 and y = 30 + 24 = 54.
            const int cx = labelWidth + int(c) * cellWidth + (cellWidth - row.size.width()) / 2;
            const int cy = headerHeight + int(r) * cellHeight + (cellHeight - row.size.height()) / 2;
            w->setGeometry(cx, cy, row.size.width(), row.size.height());
            placed.emplace_back(w, row.states[c]);
        }
    }
    // The list of a pop-up button, 20 choices, scrolled to its selection.
    QStringList titles;
    // Counts down, so choice i stands at index 20 - i: Choice 20 comes first and the selected
    // Choice 5 is at index 15. The two names that replace choices 4 and 3 follow it at 16 and 17.
    for (int i = 20; i >= 1; --i)
        titles << (i == 3 ? QStringLiteral("HelveticaNeue-Thin") : i == 4 ? QStringLiteral("DS-Digital")
                                                                           : QStringLiteral("Choice %1").arg(i));
    // In the colours a pop-up button gives its list.
    CustomPopoverWithButtons list(titles, QStringLiteral("Choice 5"), 160, 11, 26);
    {
        // This button is never shown; it exists only to be asked for its hover colour and goes
        // away with the block.
        PopUpBorderedButton button;
        list.setItemsBackgroundColor(InterfaceColors::popupBackgroundColor());
        list.setItemsBackgroundHoverColor(button.menuItemsBackgroundHoverColor());
        list.setItemsTextColor(Ink::on(InterfaceColors::popupBackgroundColor(), InterfaceColors::popupItemTextColor()));
        list.setItemSelectedTextColor(
            Ink::on(InterfaceColors::popupBackgroundColor(), InterfaceColors::popupSelectionColor()));
        QPalette listPalette = list.palette();
        listPalette.setColor(QPalette::Window, InterfaceColors::popupBackgroundColor());
        list.setPalette(listPalette);
        list.setAutoFillBackground(true);
    }

    // Both windows are shown and their first events handled before any state is applied, so the
    // first showing can't come after the made-up hover and press events.
    board.show();
    list.show();
    QApplication::processEvents();
    for (auto &[w, s] : placed)
        apply(w, s);
    list.scrollToSelection(int(titles.size()), 4);
    const QList<PopButton *> listRows = list.rows();
    // The row is found by its title, not its index, so it stays the right one if the list of
    // choices changes length.
    for (PopButton *row : listRows) {
        if (row->fullTitle() == QStringLiteral("Choice 7"))
            enter(row);
    }
    QApplication::processEvents();

    // The captions are painted on the grabbed image and not on the board, so they can't disturb
    // the buttons or be covered by them.
    QImage image = board.grab().toImage();
    QPainter p(&image);
    p.setPen(text);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    for (int c = 0; c < columns; ++c)
        p.drawText(QRect(labelWidth + c * cellWidth, 0, cellWidth, headerHeight), Qt::AlignCenter,
                   QStringLiteral("column %1").arg(c + 1));
    for (size_t r = 0; r < all.size(); ++r) {
        const int y = headerHeight + int(r) * cellHeight;
        p.drawText(QRect(8, y, labelWidth - 8, cellHeight), Qt::AlignLeft | Qt::AlignVCenter, all[r].name);
        // The caption takes a strip 14 pixels high that ends 2 pixels above the bottom of the
        // cell.
        for (size_t c = 0; c < all[r].states.size(); ++c)
            p.drawText(QRect(labelWidth + int(c) * cellWidth, y + cellHeight - 16, cellWidth, 14), Qt::AlignCenter,
                       stateName(all[r].states[c]));
        // The separating line needs a fainter pen; the text pen is put back right after it for the
        // next row's captions.
        p.setPen(Ink::on(ground, InterfaceColors::panelsFadeLineColor(), Ink::Kind::Mark, Ink::State::SwitchedOff));
        p.drawLine(0, y, canvas.width(), y);
        p.setPen(text);
    }
    const int kitsTop = headerHeight + int(all.size()) * cellHeight;
    p.drawText(QRect(8, kitsTop, labelWidth, 20), Qt::AlignLeft, QStringLiteral("Kits"));
    drawKits(p, QRect(labelWidth, kitsTop, canvas.width() - labelWidth, kitsHeight), ground);
    // With 18 rows the kits start at 30 + 1440 = 1470 and the list part at 1560, which leaves the
    // last 300 pixels for the list.
    const int listTop = kitsTop + kitsHeight;
    p.setPen(text);
    p.drawText(QRect(8, listTop, labelWidth, 40), Qt::AlignLeft,
               QStringLiteral("Pop-up list\n(Choice 5 selected,\nChoice 7 hovered)"));
    // The list has no parent, so grabbing the board doesn't include it; it is grabbed by itself
    // and copied in.
    p.drawImage(QPoint(labelWidth + 10, listTop + 5), list.grab().toImage());
    p.end();

    // The scheduler is a setting shared by the process, so the one that drops every callback is
    // taken out again before the function returns, whether or not the picture can be saved.
    OneShotTimer::setScheduler({});
    if (!image.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration("buttons", "every custom button in every state", renderButtons);

} // namespace
