/*
 * Runs the page of city pairs from its slide in to its deletion. openOver() places a converter
 * above its page, follows the page's size through an event filter and animates it down;
 * closeWorldClockDifferences() animates it back up and then deletes it. Adding and removing change
 * the shared list of WorldClockConverterInfo::converterPairs(), save it whole and bring the table
 * into line. Rows and list entries are matched by index, so both must keep the same order. A timer
 * that lives from show to hide reloads the table.
 */
#include "worldclock/WorldClockConverterController.h"

#include "platform/NotificationCenter.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/views/BottomTableFadeLine.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/KeyboardCover.h"
#include "worldclock/AddNewWorldClockController.h"
#include "worldclock/UnifiedDifferenceLabelsInfo.h"
#include "worldclock/WorldClockConverterBackgroundView.h"
#include "worldclock/WorldClockConverterInfo.h"
#include "worldclock/WorldClockDifferencesView.h"
#include "worldclock/WorldClockViewController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int animationMs = 500;
// How far up the converter leaves when closed.
constexpr int closedOffset = 510;

// A free function has no tr() of its own, so the class name is given as the translation context.
QString localized(const char *key)
{
    return QCoreApplication::translate("WorldClockConverterController", key);
}


} // namespace

WorldClockConverterController::WorldClockConverterController(QWidget *parent)
    : QWidget(parent),
      m_background(new WorldClockConverterBackgroundView(this)),
      m_firstCaption(new UnifiedDifferenceLabelsInfo(localized("First city"), this)),
      m_middleCaption(new UnifiedDifferenceLabelsInfo(localized("Difference and distance"), this)),
      m_secondCaption(new UnifiedDifferenceLabelsInfo(localized("Second city"), this)),
      m_topLine(new TopTableFadeLine(this)),
      m_table(new WorldClockDifferencesView(this)),
      m_bottomLine(new BottomTableFadeLine(this)),
      m_addButton(new AddButton(this)),
      m_removeButton(new RemoveButton(this)),
      m_closeButton(new SampleTextButton(this))
{
    setObjectName(QStringLiteral("wcDifferences"));
    m_firstCaption->setAlignType(1);
    m_middleCaption->setAlignType(2);
    m_secondCaption->setAlignType(3);
    m_topLine->setFixedHeight(5);
    m_bottomLine->setFixedHeight(5);
    m_addButton->setFixedSize(26, 26);
    m_removeButton->setFixedSize(26, 26);
    m_closeButton->setTitle(localized("Close"));
    m_closeButton->setFixedSize(90, 28);

    auto *captions = new QHBoxLayout;
    captions->setContentsMargins(56, 0, 56, 0);
    captions->addWidget(m_firstCaption, 1);
    captions->addWidget(m_middleCaption, 1);
    captions->addWidget(m_secondCaption, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_removeButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(6);
    layout->addLayout(captions);
    layout->addWidget(m_topLine);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_bottomLine);
    layout->addLayout(buttons);
    // The backdrop is in no layout: it is kept beneath its siblings here and sized in
    // resizeEvent().
    m_background->lower();

    connect(m_addButton, &AddButton::actionSent, this, &WorldClockConverterController::openPairPicker);
    connect(m_removeButton, &RemoveButton::actionSent, this, &WorldClockConverterController::removeSelectedConverterPair);
    connect(m_closeButton, &SampleTextButton::actionSent, this, &WorldClockConverterController::closeWorldClockDifferences);
    KeyboardCover::install(this, [this] { closeWorldClockDifferences(); });
    // Lets eventFilter() see the table's key presses before the table does.
    m_table->tableView()->installEventFilter(this);

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, QString::fromLatin1(InterfaceColorNotification::worldClockInterface),
                       [this](const Notification &) { updateWorldClockColors(); });
    center.addObserver(this, QString::fromLatin1(InterfaceColorNotification::worldClockDifferencesSelection),
                       [this](const Notification &) { updateTable(); });

    updateWorldClockColors();
    reloadTable();
}

WorldClockConverterController *WorldClockConverterController::openOver(QWidget *page)
{
    // A converter sliding out still counts as open, since it stays a child of the page until it is
    // deleted; until then a further call returns null.
    if (!page || page->findChild<QWidget *>(QLatin1String(converterName), Qt::FindDirectChildrenOnly))
        return nullptr;
    auto *converter = new WorldClockConverterController(page);
    converter->setObjectName(QLatin1String(converterName));
    // Starts one page height above the page, just out of sight, and slides down to (0, 0).
    converter->setGeometry(0, -page->height(), page->width(), page->height());
    // The converter is in no layout of the page, so it learns of the page's new sizes through this
    // filter.
    page->installEventFilter(converter);
    converter->raise();
    converter->show();
    // The keyboard goes with the eye to what slides in, not under it.
    if (converter->m_table->tableView()->rowCount() > 0)
        converter->m_table->tableView()->setFocus(Qt::TabFocusReason);
    else
        converter->m_addButton->setFocus(Qt::TabFocusReason);
    auto *slide = new QPropertyAnimation(converter, "pos", converter);
    slide->setDuration(animationMs);
    slide->setEndValue(QPoint(0, 0));
    // The animation deletes itself at its end, and as the converter's child it goes with it if the
    // converter is destroyed sooner.
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    return converter;
}

void WorldClockConverterController::install()
{
    // The returned pointer can be dropped because the page owns the converter.
    WorldClockViewController::setOpenTimeConverter([](WorldClockViewController *page) { openOver(page); });
}

void WorldClockConverterController::reloadTable()
{
    m_table->reloadData();
}

void WorldClockConverterController::updateWorldClockColors()
{
    const QColor lines = InterfaceColors::worldClockTopAndBotopmLinesColor();
    m_topLine->setColor(lines);
    m_bottomLine->setColor(lines);
    const QColor buttons = InterfaceColors::worldClockAddAndSettingsAndOtherButtonsColor();
    m_addButton->setColor(buttons);
    m_removeButton->setColor(buttons);
    m_closeButton->setTextColor(buttons);
    // The texts and the buttons' focus marks read on the converter's backdrop.
    setProperty("interfaceGround", WorldClockConverterBackgroundView::fill());
    for (ActionButton *button : std::initializer_list<ActionButton *>{m_addButton, m_removeButton, m_closeButton})
        button->setFocusGround(WorldClockConverterBackgroundView::fill());
    m_addButton->update();
    m_removeButton->update();
}

void WorldClockConverterController::updateTable()
{
    // The reload comes first, so that the selection is made in the rebuilt table.
    m_table->reloadData();
    m_table->selectRow(0);
}

void WorldClockConverterController::openPairPicker()
{
    // The picker is found by its object name, so a second press of the plus button while one is
    // there adds no other.
    if (findChild<QWidget *>(QLatin1String(pickerName), Qt::FindDirectChildrenOnly))
        return;
    auto *picker = new AddNewWorldClockController(this);
    // The picker's way back to this page: addConverterPair() is the converter's side of the
    // protocol.
    picker->delegate = this;
    picker->setObjectName(QLatin1String(pickerName));
    // Starts one full width to the right, out of sight, and slides left over the converter.
    picker->setGeometry(width(), 0, width(), height());
    picker->raise();
    picker->show();
    // Typing goes to the picker sliding in, not to the plus button under it.
    picker->searchTextField()->setFocus(Qt::OtherFocusReason);
    auto *slide = new QPropertyAnimation(picker, "pos", picker);
    slide->setDuration(animationMs);
    slide->setEndValue(QPoint(0, 0));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void WorldClockConverterController::addConverterPair(const ClockInfo &firstCity, const ClockInfo &secondCity)
{
    // This is a reference to the shared list, so the append is seen by its other users even before
    // it is saved.
    QList<WorldClockConverterInfo> &pairs = WorldClockConverterInfo::converterPairs();
    pairs.append(WorldClockConverterInfo(firstCity, secondCity));
    WorldClockConverterInfo::save(pairs);
    reloadTable();
}

void WorldClockConverterController::removeSelectedConverterPair()
{
    QList<WorldClockConverterInfo> &pairs = WorldClockConverterInfo::converterPairs();
    // The table's row serves as the index into the list. The test below covers no selection (-1)
    // as well as a row past the end: with 3 pairs, rows 0 to 2 pass. The list and the table then
    // each lose that same row, which keeps them matched without a reload.
    const int row = m_table->selectedRow();
    if (row < 0 || row >= pairs.size())
        return;
    pairs.removeAt(row);
    m_table->removeRow(row);
    WorldClockConverterInfo::save(pairs);
}

void WorldClockConverterController::closeWorldClockDifferences()
{
    // A second request during the slide must not start another animation. The flag is never
    // cleared, as the converter is deleted afterwards, and it also stops eventFilter() from
    // resizing the page on its way out.
    if (m_closing)
        return;
    m_closing = true;
    KeyboardCover::release(this);
    auto *slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(animationMs);
    // The larger of the two distances takes the converter wholly out of sight: a height of 400
    // moves it to -510, a height of 700 to -700.
    slide->setEndValue(QPoint(0, -std::max(closedOffset, height())));
    connect(slide, &QPropertyAnimation::finished, this, [this] {
        hide();
        // The animation is a child of this widget and is still sending its signal, so the deletion
        // has to wait for the event loop.
        deleteLater();
    });
    slide->start();
}

void WorldClockConverterController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event can arrive again with no hide between, and the test keeps that from starting a
    // second timer.
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer(this);
        m_refreshTimer->setInterval(refreshIntervalMs);
        connect(m_refreshTimer, &QTimer::timeout, this, &WorldClockConverterController::reloadTable);
        m_refreshTimer->start();
    }
}

void WorldClockConverterController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The QPointer turns null with the deletion, so the next showEvent() makes a new timer; with
    // none running, deleting null does nothing.
    delete m_refreshTimer;
}

void WorldClockConverterController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    // A picker is in no layout either. Only its size is changed, so one still sliding in keeps its
    // position.
    for (QWidget *child : findChildren<QWidget *>(QLatin1String(pickerName), Qt::FindDirectChildrenOnly))
        child->resize(size());
}

bool WorldClockConverterController::eventFilter(QObject *watched, QEvent *event)
{
    // The converter covers its page whatever size the page takes.
    if (watched == parentWidget() && event->type() == QEvent::Resize && !m_closing)
        resize(parentWidget()->size());
    // Delete in the table is the minus button.
    if (watched == m_table->tableView() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && KeyboardRows::isPlain(key)) {
            // The pair that takes the removed one's place is selected next.
            const int row = m_table->selectedRow();
            // The row was read before the removal, which changes the table. Removing row 3 of 4
            // leaves 3 rows, so min(3, 2) selects row 2, the new last one; removing row 1 selects
            // row 1 again, now the following pair.
            removeSelectedConverterPair();
            if (row >= 0)
                m_table->selectRow(std::min(row, m_table->tableView()->rowCount() - 1));
            // The key stops here even when no row was selected, so the table doesn't handle it as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
