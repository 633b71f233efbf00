/*
 * Checks the table of tips and the panel that shows one of them at a time. The panel picks its tip
 * when it is shown: it reads LastInfoTipsIndex from the user defaults, moves one on, wraps at the
 * end and stores the index it now shows. That stored index is all that links one panel to the
 * next, so init wipes the defaults before each test. Other tests compare the controls quoted in
 * the tips with the real pages, and follow the check box and the OK button.
 */
#include "TestMain.h"

#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/InfoTips.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "ui/buttons/SampleTextButton.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "worldclock/WorldClockPreferencesController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace tst_InfoTips {

class TestInfoTips : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Stored values go first, then the registered defaults are put in place, so that a test
        // reads a default for each key it has not set itself.
        UserDefaults::standard().removePersistentDomain();
        registerDefaultSettings();
    }

    void tableHoldsFifteenTipsUnderOneTitle()
    {
        const auto &table = infoTipsTable();
        QCOMPARE(int(table.size()), 15);
        for (const InfoTips &tip : table)
            QCOMPARE(tip.title, QStringLiteral("Did you know?"));
        // These two rows share one text on purpose of the check: the index tells tips apart, and
        // dropping either row would shift the later ones and break the count of 15.
        QCOMPARE(table[1].description, table[2].description);
        QCOMPARE(table[14].category, InfoTipsCategories::quotes);
        QVERIFY(table[14].description.startsWith(QStringLiteral("You can set Tempelo PRO to use system voice")));
        // A number on either side of the known categories gives an empty optional, not a category
        // that does not exist.
        QVERIFY(!infoTipsCategory(6).has_value());
        QVERIFY(!infoTipsCategory(-1).has_value());
        QCOMPARE(infoTipsCategory(2), InfoTipsCategories::worldClock);
    }

    // A tip that names a control in double quotes names one the program has: the
    // settings page's and the world clocks' switches as they read today.
    void quotedControlsExist()
    {
        SettingsViewController settings;
        WorldClockPreferencesController worldClocks;
        QStringList captions;
        for (QWidget *page : {static_cast<QWidget *>(&settings), static_cast<QWidget *>(&worldClocks)}) {
            // findChildren searches all levels, so captions deep inside a page are found without
            // showing it. Labels and buttons are both gathered because a switch may have its
            // caption in a label beside it.
            for (QLabel *label : page->findChildren<QLabel *>())
                captions << label->text();
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
                captions << button->text();
        }
        // Group 1 is the text between the quotes, without them, and has to equal a caption
        // exactly.
        const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        int named = 0;
        for (const InfoTips &tip : infoTipsTable()) {
            for (const QRegularExpressionMatch &m : quoted.globalMatch(tip.description)) {
                ++named;
                QVERIFY2(captions.contains(m.captured(1)), qPrintable(m.captured(1)));
            }
        }
        // Without this the loop would pass with nothing checked if the tips lost their quotes.
        QVERIFY(named >= 3);
    }

    void panelShowsAndStoresTheNextTip_data()
    {
        // A QVariant, so that a row can also hold no value at all or one of the wrong type.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("nothing stored yet") << QVariant() << 0;
        QTest::newRow("first ever") << QVariant(-1) << 0;
        // The stored index is the tip shown last, so 6 leads to 7. For 14 the next would be 15,
        // one past the last row, and the panel starts again at 0.
        QTest::newRow("middle") << QVariant(6) << 7;
        QTest::newRow("13 to the spoken-quote tip") << QVariant(13) << 14;
        QTest::newRow("last wraps") << QVariant(14) << 0;
        QTest::newRow("beyond the table") << QVariant(99) << 0;
        QTest::newRow("below -1") << QVariant(-5) << 0;
        // Plain conversion would turn this text into 0 and lead to tip 1; the panel has to start
        // at 0 instead.
        QTest::newRow("not a number") << QVariant(QStringLiteral("seven")) << 0;
    }
    void panelShowsAndStoresTheNextTip()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        if (stored.isValid())
            UserDefaults::standard().setObject(QStringLiteral("LastInfoTipsIndex"), stored);
        InfoTipsViewController panel;
        // No tip is chosen until the panel is shown, so making a panel uses none up.
        QCOMPARE(panel.shownIndex(), -1);
        panel.show();
        QCOMPARE(panel.shownIndex(), shown);
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("LastInfoTipsIndex")), shown);
        QCOMPARE(panel.tileLabel()->text(), QStringLiteral("Did you know?"));
        QCOMPARE(panel.infoLabel()->text(), infoTipsTable()[size_t(shown)].description);
        // Showing the same panel again keeps its tip and the stored index.
        panel.hide();
        panel.show();
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("LastInfoTipsIndex")), shown);
    }

    void panelsFollowOneAnother()
    {
        UserDefaults::standard().setInteger(QStringLiteral("LastInfoTipsIndex"), 13);
        InfoTipsViewController first;
        first.show();
        InfoTipsViewController second;
        second.show();
        // The first panel moves 13 to 14 and stores it; the second reads 14 and wraps to 0. The
        // first keeps its own tip although the stored index has changed since.
        QCOMPARE(first.shownIndex(), 14);
        QCOMPARE(second.shownIndex(), 0);
    }

    void checkBoxTurnsTipsOffAndOnAgain()
    {
        InfoTipsViewController panel;
        panel.show();
        const QString key = QStringLiteral("DisplayInfoTipsInApplication");
        QVERIFY(UserDefaults::standard().boolForKey(key));
        // The box says the opposite of the key: ticking it stores false, and clearing it stores
        // true again.
        panel.doNotShowAnotherInfo()->click();
        QVERIFY(!UserDefaults::standard().boolForKey(key));
        panel.doNotShowAnotherInfo()->click();
        QVERIFY(UserDefaults::standard().boolForKey(key));
    }

    void okSlidesThePanelOutAndRemovesIt()
    {
        QWidget host;
        host.resize(600, 400);
        // The panel deletes itself after the slide, and the QPointer turns null when it does.
        // Until then the host owns it, so a test that fails early leaks nothing.
        QPointer<InfoTipsViewController> panel = new InfoTipsViewController(&host);
        panel->move(200, 230);
        host.show();
        panel->okButton()->click();
        // It slides while it is still there; a slow (sanitized) run may show
        // the first step late.
        QTRY_VERIFY_WITH_TIMEOUT(panel && panel->x() > 200, 4 * InfoTipsViewController::slideMs);
        // The slide is sideways only, so the height set by move() has to stay.
        QCOMPARE(panel->y(), 230);
        QTRY_VERIFY_WITH_TIMEOUT(!panel, 3000);
    }
};

TEMPELO_TEST_MAIN(TestInfoTips)

} // namespace tst_InfoTips

#include "tst_InfoTips.moc"
