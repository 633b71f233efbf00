#include "TestMain.h"

#include "app/NeighbourServices.h"
#include "app/OnboardingServices.h"
#include "app/TipPresenter.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "ui/windows/AppWindows.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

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
        QTest::newRow("a control shown") << false;
        QTest::newRow("a row added to a list") << true;
    }
    void movesOffWhatThePageComesToShow()
    {
        QFETCH(bool, row);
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
