#include "TestMain.h"

#include "app/NeighbourServices.h"
#include "app/OnboardingServices.h"
#include "app/TipPresenter.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/windows/AppWindows.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tst_TipPresenter {

// The "shown once" flag lasts the run, so the cases run in this order.
class TestTipPresenter : public QObject
{
    Q_OBJECT
    QWidget *m_preferences = nullptr;

    int panels() const { return int(m_preferences->findChildren<InfoTipsViewController *>().size()); }

    // Shows the tip over `window` and waits for it to rest at the lower
    // right, where a page with nothing there leaves it.
    static void showTipAtLowerRight(QWidget &window, TipPresenter &tips, InfoTipsViewController *&panel)
    {
        tips.showTip();
        panel = window.findChild<InfoTipsViewController *>();
        QVERIFY(panel);
        const QPoint lowerRight(window.width() - panel->width() - 10, window.height() - panel->height() - 10);
        QTRY_COMPARE_WITH_TIMEOUT(panel->pos(), lowerRight, 60000);
    }

private slots:
    void initTestCase()
    {
        registerDefaultSettings();
        installOnboardingServices();
        m_preferences = new QWidget;
        m_preferences->resize(900, 600);
        m_preferences->show();
    }
    void cleanupTestCase()
    {
        delete m_preferences;
        NeighbourServices::instance().makeInfoTipsViewController = {};
        NeighbourServices::instance().makeWhatsNewController = {};
    }

    void noWindowNoTipAndTheFlagStays()
    {
        TipPresenter tips;
        tips.showTip();
        QVERIFY(!TipPresenter::infoTipWasShown());
    }

    void switchedOffOffersNothing()
    {
        preferencesWindowController() = m_preferences;
        UserDefaults::standard().setBool(QStringLiteral("DisplayInfoTipsInApplication"), false);
        TipPresenter tips;
        tips.setOfferDelayMs(10);
        tips.offerTip();
        QTest::qWait(100);
        QCOMPARE(panels(), 0);
        QVERIFY(!TipPresenter::infoTipWasShown());
    }

    void offeredOncePerRunAtTheLowerRight()
    {
        UserDefaults::standard().setBool(QStringLiteral("DisplayInfoTipsInApplication"), true);
        TipPresenter tips;
        tips.setOfferDelayMs(10);
        tips.offerTip();
        QTRY_COMPARE(panels(), 1);
        QVERIFY(TipPresenter::infoTipWasShown());
        auto *panel = m_preferences->findChild<InfoTipsViewController *>();
        QCOMPARE(panel->shownIndex(), 0);
        const QPoint rest(m_preferences->width() - panel->width() - 10,
                          m_preferences->height() - panel->height() - 10);
        QTRY_COMPARE(panel->pos(), rest);

        TipPresenter another;
        another.setOfferDelayMs(10);
        another.offerTip();
        QTest::qWait(100);
        QCOMPARE(panels(), 1);
    }

    // A control in the lower right (the Alarms page's Edit) stays in sight:
    // the tip rests at another corner, still wholly in the window.
    void hidesNoControlOfThePage()
    {
        QWidget page;
        page.resize(900, 600);
        auto *edit = new QPushButton(QStringLiteral("Edit"), &page);
        edit->setGeometry(page.width() - 90, page.height() - 40, 70, 26);
        page.show();
        preferencesWindowController() = &page;
        TipPresenter tips;
        tips.showTip();
        auto *panel = page.findChild<InfoTipsViewController *>();
        QVERIFY(panel);
        const auto sliding = [panel] {
            for (const QPropertyAnimation *a : panel->findChildren<QPropertyAnimation *>())
                if (a->propertyName() == "pos")
                    return true;
            return false;
        };
        // However slow the machine, until the slide is over.
        QTRY_VERIFY_WITH_TIMEOUT(!sliding(), 60000);
        QVERIFY(page.rect().contains(panel->geometry()));
        QVERIFY2(!panel->geometry().intersects(edit->geometry()),
                 qPrintable(QStringLiteral("tip at %1,%2").arg(panel->x()).arg(panel->y())));
        preferencesWindowController() = m_preferences;
    }

    // Shown over a page with nothing in its lower right, the tip rests
    // there; when the user goes to a page with a control there (the Alarms
    // page's Edit), the tip moves off it.
    void movesOffTheControlsOfThePageGoneTo()
    {
        QWidget window;
        window.resize(900, 600);
        auto *pages = new QStackedWidget(&window);
        pages->setGeometry(window.rect());
        auto *first = new QWidget;
        auto *alarms = new QWidget;
        auto *edit = new QPushButton(QStringLiteral("Edit"), alarms);
        edit->setGeometry(window.width() - 90, window.height() - 40, 70, 26);
        pages->addWidget(first);
        pages->addWidget(alarms);
        window.show();
        preferencesWindowController() = &window;
        TipPresenter tips;
        InfoTipsViewController *panel = nullptr;
        showTipAtLowerRight(window, tips, panel);
        if (QTest::currentTestFailed())
            return;
        pages->setCurrentWidget(alarms);
        QTRY_VERIFY2(!panel->geometry().intersects(edit->geometry()),
                     qPrintable(QStringLiteral("tip at %1,%2").arg(panel->x()).arg(panel->y())));
        QVERIFY(window.rect().contains(panel->geometry()));
        preferencesWindowController() = m_preferences;
    }
    // The tip rests at the lower right of a page with nothing there; then
    // the page comes to show something beneath it (Edit shown, a list's
    // first row added): the tip moves off it, still wholly in the window.
    void movesOffWhatThePageComesToShow_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("message");
        QTest::newRow("a control shown") << false << false;
        QTest::newRow("a row added to a list") << true << false;
        QTest::newRow("a refusal shown beneath the list") << false << true;
    }
    void movesOffWhatThePageComesToShow()
    {
        QFETCH(bool, row);
        QFETCH(bool, message);
        QWidget window;
        window.resize(900, 600);
        auto *list = new QScrollArea(&window);
        list->setGeometry(200, 20, 680, 560);
        list->setWidgetResizable(true);
        auto *rows = new QWidget;
        auto *column = new QVBoxLayout(rows);
        column->addStretch();
        list->setWidget(rows);
        window.show();
        preferencesWindowController() = &window;
        TipPresenter tips;
        InfoTipsViewController *panel = nullptr;
        showTipAtLowerRight(window, tips, panel);
        if (QTest::currentTestFailed())
            return;
        QWidget *shown = nullptr;
        if (row) {
            // A row at the list's foot, as a list sorted by time puts one.
            shown = new QLabel(QStringLiteral("07:30 Wake up"));
            shown->setFixedHeight(60);
            column->addWidget(shown);
        } else if (message) {
            // The line that says why something dropped on the page was not
            // taken, in the lower right, where nothing else lies.
            shown = new QLabel(QStringLiteral("\u201CNotes\u201D is not an application, so it was not added."),
                               &window);
            shown->setGeometry(window.width() - 400, window.height() - 60, 380, 40);
            shown->show();
        } else {
            shown = new QPushButton(QStringLiteral("Edit"), &window);
            shown->setGeometry(window.width() - 90, window.height() - 40, 70, 26);
            shown->show();
        }
        const auto area = [&] { return QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size()); };
        QTRY_VERIFY2_WITH_TIMEOUT(shown->isVisible() && !panel->geometry().intersects(area()),
                                  qPrintable(QStringLiteral("tip at %1,%2").arg(panel->x()).arg(panel->y())), 60000);
        QVERIFY(window.rect().contains(panel->geometry()));
        preferencesWindowController() = m_preferences;
    }

    // A list as long as the page, with Edit beneath it: the tip rests
    // over no row of it, nor over Edit, and the list still brings each of
    // its rows into sight, the last one included; once the tip is gone,
    // the list shows as many rows as before.
    void restsOverNoRowOfAFullList_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("ten alarms") << 10;
        QTest::newRow("fourteen alarms") << 14;
        QTest::newRow("forty alarms") << 40;
    }
    void restsOverNoRowOfAFullList()
    {
        QFETCH(int, rows);
        QWidget window;
        window.resize(900, 600);
        auto *list = new QScrollArea(&window);
        list->setGeometry(130, 20, 750, 530);
        list->setWidgetResizable(true);
        auto *holder = new QWidget;
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        QList<QLabel *> shown;
        for (int i = 0; i < rows; ++i) {
            shown << new QLabel(QStringLiteral("%1:30 Alarm %2").arg(i % 24).arg(i + 1));
            shown.last()->setFixedHeight(60);
            column->addWidget(shown.last());
        }
        list->setWidget(holder);
        auto *edit = new QPushButton(QStringLiteral("Edit"), &window);
        edit->setGeometry(window.width() - 90, window.height() - 40, 70, 26);
        window.show();
        const int seenBefore = list->viewport()->height();
        preferencesWindowController() = &window;
        auto tips = std::make_unique<TipPresenter>();
        tips->showTip();
        auto *panel = window.findChild<InfoTipsViewController *>();
        QVERIFY(panel);
        const auto shownOf = [&](QWidget *w) {
            const QRect seen(list->viewport()->mapTo(&window, QPoint(0, 0)), list->viewport()->size());
            return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) & seen;
        };
        const auto hidden = [&] {
            QStringList under;
            for (QLabel *row : std::as_const(shown))
                if (shownOf(row).intersects(panel->geometry()))
                    under << row->text();
            if (edit->geometry().intersects(panel->geometry()))
                under << edit->text();
            return under.join(QStringLiteral(", "));
        };
        const auto sliding = [panel] {
            for (const QPropertyAnimation *a : panel->findChildren<QPropertyAnimation *>())
                if (a->propertyName() == "pos")
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!sliding(), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(QStringLiteral("the tip hides ") + hidden()), 60000);
        QVERIFY(window.rect().contains(panel->geometry()));
        list->ensureWidgetVisible(shown.last(), 0, 0);
        QTRY_VERIFY2(shownOf(shown.last()).height() == shown.last()->height(), "the last row cannot be brought into sight");
        QVERIFY2(hidden().isEmpty(), qPrintable(QStringLiteral("the tip hides ") + hidden()));
        delete panel;
        QTRY_COMPARE(list->viewport()->height(), seenBefore);
        tips.reset();
        preferencesWindowController() = m_preferences;
    }

    // Tab from the page's last control into the tip, on to its OK; a key
    // that would carry the focus on (an arrow on a button) leaves it in the
    // tip, and Esc gives the keyboard back to the control Tab came from.
    void escGivesTheKeysBackWhereTabCameFrom_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("nothing pressed on OK") << 0;
        QTest::newRow("Right on OK") << int(Qt::Key_Right);
        QTest::newRow("Down on OK") << int(Qt::Key_Down);
        QTest::newRow("Left on OK") << int(Qt::Key_Left);
    }
    void escGivesTheKeysBackWhereTabCameFrom()
    {
        QFETCH(int, key);
        QWidget window;
        window.resize(900, 600);
        auto *first = new QPushButton(QStringLiteral("First"), &window);
        first->setObjectName(QStringLiteral("first"));
        first->setGeometry(10, 10, 80, 26);
        auto *last = new QPushButton(QStringLiteral("Last"), &window);
        last->setObjectName(QStringLiteral("last"));
        last->setGeometry(10, 50, 80, 26);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        preferencesWindowController() = &window;
        TipPresenter tips;
        tips.showTip();
        QPointer<InfoTipsViewController> panel = window.findChild<InfoTipsViewController *>();
        QVERIFY(panel);
        const auto focused = [] {
            QWidget *w = QApplication::focusWidget();
            return w ? w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className()) : QString();
        };
        // Tab reaches it once it is in.
        QTRY_VERIFY_WITH_TIMEOUT(window.rect().contains(panel->geometry()), 60000);
        last->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(last->hasFocus());
        for (int steps = 0; steps < 8 && !panel->okButton()->hasFocus(); ++steps)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(panel->okButton()->hasFocus(), qPrintable(QStringLiteral("Tab stopped on ") + focused()));
        if (key)
            QTest::keyClick(panel->okButton(), Qt::Key(key));
        QVERIFY2(panel->isAncestorOf(QApplication::focusWidget()), "a key carried the focus out of the tip");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY2(last->hasFocus(), qPrintable(QStringLiteral("the keyboard went to ") + focused()));
        QTRY_VERIFY_WITH_TIMEOUT(!panel, 60000);
        preferencesWindowController() = m_preferences;
    }

    // Every corner holds a control: the tip rests where it hides none,
    // nearest the lower right, not over the fewest.
    void noCornerFreeRestsWhereItHidesNothing()
    {
        QWidget window;
        window.resize(900, 600);
        QList<QPushButton *> corners;
        for (const QPoint &at : {QPoint(10, 10), QPoint(800, 10), QPoint(10, 560), QPoint(800, 560)}) {
            corners << new QPushButton(QStringLiteral("Corner"), &window);
            corners.last()->setGeometry(QRect(at, QSize(90, 30)));
        }
        window.show();
        preferencesWindowController() = &window;
        TipPresenter tips;
        tips.showTip();
        auto *panel = window.findChild<InfoTipsViewController *>();
        QVERIFY(panel);
        const auto hidesOne = [&] {
            return std::any_of(corners.cbegin(), corners.cend(),
                               [panel](const QPushButton *b) { return b->geometry().intersects(panel->geometry()); });
        };
        const auto sliding = [panel] {
            for (const QPropertyAnimation *a : panel->findChildren<QPropertyAnimation *>())
                if (a->propertyName() == "pos")
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!sliding(), 60000);
        QVERIFY2(!hidesOne(), qPrintable(QStringLiteral("tip at %1,%2").arg(panel->x()).arg(panel->y())));
        QVERIFY(window.rect().contains(panel->geometry()));
        preferencesWindowController() = m_preferences;
    }
};

TEMPELO_TEST_MAIN(TestTipPresenter)

} // namespace tst_TipPresenter

#include "tst_TipPresenter.moc"
