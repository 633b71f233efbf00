/*
 * Builds a page of captioned colour wells from one group of actions and keeps them in step with
 * the interface colours. A pick runs from the well's signal to the action's setter; the other way,
 * showCurrentColors() reads each getter back into its well. That reading happens when the page is
 * shown and when the ink changes. The list of wells runs parallel to the page's actions, and both
 * ways depend on that order. The panel controls' page adds an alignment choice and a row of sample
 * controls.
 */
#include "preferences/interface/InterfaceColorsPage.h"

#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/views/FadeLine.h"
#include "ui/theme/Ink.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int wellSide = 22;
// The alignment choice's items; only the second one means right.
const QStringList alignmentTitles{QStringLiteral("Left"), QStringLiteral("Right")};

} // namespace

// Keeps its own copy of the page description, because showCurrentColors() needs the getters long
// after the constructor's argument may be gone.
InterfaceColorsPage::InterfaceColorsPage(const InterfaceColorActions::Page &page, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    setObjectName(QString::fromLatin1(page.name));
    QVBoxLayout *column = PanelRows::pageColumn(this, QString::fromLatin1(page.title));
    QGridLayout *grid = PanelRows::captionGrid();
    int row = 0;
    for (const InterfaceColorActions::Action &action : page.actions) {
        auto *well = new RoundColorWell(this);
        well->setObjectName(QString::fromLatin1(action.name));
        well->setFixedSize(wellSide, wellSide);
        well->setColor(action.current());
        // The lambda outlives this loop, so it takes a copy of the function pointer instead of a
        // reference to the loop's action. The captured well is also the sender, so the connection
        // ends with it.
        const auto apply = action.apply;
        connect(well, &RoundColorWell::actionSent, this, [well, apply] { apply(well->color()); });
        PanelRows::addRow(grid, row++, PanelRows::caption(QString::fromUtf8(action.caption), this), well);
        // Exactly one well is added for each action, in the same order; showCurrentColors() pairs
        // them by index.
        m_wells << well;
    }
    if (page.panelControls) {
        m_labelAlignmentPopup = new PopUpBorderedButton(this);
        m_labelAlignmentPopup->setObjectName(QStringLiteral("labelAlignmentPopup"));
        // The titles go over as one text, "Left|Right", so a title must not contain the bar
        // itself. Their order matters too: changeAlingnment() takes index 1 as right.
        m_labelAlignmentPopup->setButtonTitles(alignmentTitles.join(QLatin1Char('|')));
        // Shows the first title at the start. An alignment is only broadcast and not stored, so
        // there is no current one to read.
        m_labelAlignmentPopup->setTitle(alignmentTitles.first());
        connect(m_labelAlignmentPopup, &QAbstractButton::clicked, this, [this] {
            InterfaceColorActions::changeAlingnment(m_labelAlignmentPopup->indexOfSelectedItem());
        });
        PanelRows::addRow(grid, row++, PanelRows::caption(QStringLiteral("Title alignment"), this),
                          m_labelAlignmentPopup);
    }
    // Two columns of captions and wells when the group is long: the list
    // runs down the first and on down the second, each column a layout of
    // its own, so it reads (and Tab goes) a column at a time.
    if (grid->rowCount() > 7) {
        auto *two = new QHBoxLayout;
        two->setSpacing(18);
        // Rounds up, so the first column gets the extra row of an odd count. With 13 rows half is
        // 7: rows 0 to 6 go to the first column, and row 7 becomes row 0 of the second (7 % 7).
        // With 8 rows each column gets 4.
        const int half = (grid->rowCount() + 1) / 2;
        QGridLayout *halves[] = {new QGridLayout, new QGridLayout};
        for (QGridLayout *h : halves) {
            h->setHorizontalSpacing(18);
            h->setVerticalSpacing(grid->verticalSpacing());
            h->setColumnMinimumWidth(0, 150);
            h->setColumnStretch(1, 1);
            two->addLayout(h, 1);
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            QLayoutItem *caption = grid->itemAtPosition(r, 0);
            QLayoutItem *control = grid->itemAtPosition(r, 1);
            // An empty cell gives null. A row is moved only as a pair, so no caption ends up
            // without its control.
            if (!caption || !control)
                continue;
            QGridLayout *into = halves[r < half ? 0 : 1];
            // Both cells must hold widgets: for a nested layout, widget() would give null.
            into->addWidget(caption->widget(), r % half, 0);
            into->addWidget(control->widget(), r % half, 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Deletes the old layout and its items but not the widgets, which belong to their parent
        // widget and are now placed by the two new grids. It has to wait until the loop has read
        // the last cell.
        delete grid;
        column->addLayout(two);
    } else {
        column->addLayout(grid);
    }
    if (page.panelControls)
        addSamples(this, column);
    // Takes up the spare height, so that a short group stays at the top of the page.
    column->addStretch(1);
    // A switch of the style while the window is open changes what they show.
    Ink::follow(this, [this] { showCurrentColors(); });
}

// Runs only for the panel controls' page. The samples are connected to nothing here: they are
// there to be looked at, and using them changes no setting.
void InterfaceColorsPage::addSamples(QWidget *parent, QVBoxLayout *column)
{
    // What the wells above colour, to see a pick take effect on this page.
    column->addSpacing(18);
    auto *line = new FadeLine(parent);
    line->setFixedHeight(2);
    column->addWidget(line);
    column->addSpacing(10);
    auto *samples = new QHBoxLayout;
    samples->setSpacing(16);
    auto *check = new RoundCheckBoxButton(parent);
    check->setObjectName(QStringLiteral("sampleCheckBox"));
    // Checked from the start, as is the radio button below, so that the colours of the mark and
    // the dot can be seen along with those of the borders.
    check->setChecked(true);
    samples->addLayout(PanelRows::buttonRow(check, QStringLiteral("Check box"), parent));
    auto *radio = new RadioButton(parent);
    radio->setObjectName(QStringLiteral("sampleRadioButton"));
    radio->setChecked(true);
    samples->addLayout(PanelRows::buttonRow(radio, QStringLiteral("Radio"), parent));
    auto *slider = new Slider(parent);
    slider->setObjectName(QStringLiteral("sampleSlider"));
    slider->setFixedWidth(110);
    samples->addWidget(slider);
    auto *button = new BorderedButton(parent);
    button->setObjectName(QStringLiteral("sampleButton"));
    button->setTitle(QStringLiteral("Button"));
    samples->addWidget(button);
    samples->addStretch(1);
    column->addLayout(samples);
}

RoundColorWell *InterfaceColorsPage::well(const QString &actionName) const
{
    // Finds a well by the object name the constructor gave it, which is the action's name, so
    // renaming a well's object would hide it from this search.
    for (RoundColorWell *well : m_wells) {
        if (well->objectName() == actionName)
            return well;
    }
    return nullptr;
}

void InterfaceColorsPage::showCurrentColors()
{
    // The two lists have the same length after the constructor; the double bound keeps the index
    // valid in both even if that should change.
    for (qsizetype i = 0; i < m_wells.size() && i < m_page.actions.size(); ++i)
        m_wells[i]->setColor(m_page.actions[i].current());
}

void InterfaceColorsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and leave the wells alone. Turning to this page in the stack or opening the window
    // sends one from within the program, and that one refreshes them.
    if (!event->spontaneous())
        showCurrentColors();
}
