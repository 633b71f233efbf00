/*
 * Checks the exceptions section against a temporary applications folder, comparing the stored
 * identifiers, the section's list of applications and the rows its table shows. Most cases build
 * their section with makeSection, which overwrites the stored identifiers first, so a case does
 * not depend on the list the one before it left behind. Additions go through openPanelDidEnd and
 * most removals through a posted notification, which leaves the dialog and the mouse out; the
 * focus and Tab cases send real keys and first need an active window. The fixture files are
 * written once for the whole run, so a file added by one case stays for those after it.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "FileFixtures.h"
#include "KeyboardSteps.h"

#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeExceptionsSection.h"
#include "breaktime/settings/ExceptionRemoveButton.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "breaktime/settings/RemovableInstalledAppTableCellView.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/LightButton.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace tst_BreakTimeExceptionsSection {

namespace {

// The type is a parameter so that a well-formed entry that is no application can be made too:
// entry("Web Site", "Link") differs from an accepted entry only in its Type and Name lines.
QByteArray entry(const QByteArray &name, const QByteArray &type = "Application")
{
    return "[Desktop Entry]\nType=" + type + "\nName=" + name + "\nExec=/usr/bin/true\n";
}

// Reads the raw key instead of asking BreakTimeOptions, so a comparison sees what was really
// written, with its order and any duplicates intact.
QStringList stored()
{
    QStringList ids;
    for (const QVariant &v : UserDefaults::standard().arrayForKey(QStringLiteral("BTActiveAppsIDs")))
        ids.append(v.toString());
    return ids;
}

// Takes the names from the section's own list, while rowNamesOf reads them off the cells. A case
// that compares both notices when the list changed but the table was not rebuilt from it.
QStringList namesOf(const BreakTimeExceptionsSection &section)
{
    QStringList names;
    for (const InstalledApplicationInfo &app : section.allUserApps())
        names.append(app.appName);
    return names;
}

// Goes through the live cells, so it relies on every row below count() having a removable cell
// with a text field.
QStringList rowNamesOf(const BreakTimeExceptionsSection &section)
{
    QStringList names;
    InstalledAppsTableView *table = section.userInstalledAppsTable();
    for (int row = 0; row < table->count(); ++row)
        names.append(table->removableCell(row)->textField()->text());
    return names;
}

// Stands in for a row's remove button: the notification's object carries the identifier to take
// out. The parameter is a QVariant so that a case can also post objects of the wrong type. Callers
// check the result straight after the call, so they count on the notice having been handled by the
// time post returns.
void postRemoval(const QVariant &object)
{
    NotificationCenter::defaultCenter().post(QString(removeAppFromTableNotification), object);
}

} // namespace

// The exceptions section over a fixture applications folder: adding through
// the open panel's answer, refusing what is no installed application,
// removing on the rows' notice, and the empty-list view.
class TestBreakTimeExceptionsSection : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and so is shared by all cases; QTemporaryDir deletes the
    // folder and its contents when it is destroyed.
    QTemporaryDir m_dir;
    // A subfolder, not the temporary folder itself, so that Downloads beside it lies outside what
    // the section searches.
    QString apps() const { return m_dir.path() + QStringLiteral("/applications"); }
    QString app(const char *file) const { return apps() + QLatin1Char('/') + QLatin1String(file); }

    // A section that looks identifiers up in the fixture folder only.
    std::unique_ptr<BreakTimeExceptionsSection> makeSection(const QStringList &ids)
    {
        // Has to come before reloadExceptions, which takes the identifiers from the stored list.
        BreakTimeOptions::setActiveAppsIDs(ids);
        auto section = std::make_unique<BreakTimeExceptionsSection>();
        // Has to come before the reload as well, since that is where the identifiers are turned
        // into names by looking them up in these folders.
        section->setApplicationFolders({apps()});
        section->reloadExceptions();
        section->resize(420, 300);
        return section;
    }

    // isVisibleTo tells whether the view would be visible if the section were, so this also works
    // in the many cases that never show the section. isVisible would be false in all of those.
    static bool emptyViewShown(const BreakTimeExceptionsSection &section)
    {
        return section.addNewAppViewInterface()->isVisibleTo(&section);
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase keeps the other cases from running, so none of them works on a
        // folder that could not be made.
        QVERIFY(m_dir.isValid());
        tempelo_test::writeFile(app("editor.desktop"), entry("Text Editor"));
        tempelo_test::writeFile(app("player.desktop"), entry("Media Player"));
        // In a subfolder on purpose: its identifier has to join the folder and the file name with
        // a dash, office-writer.desktop.
        tempelo_test::writeFile(app("office/writer.desktop"), entry("Writer"));
        // From here on come the files to be refused: an entry of the wrong type, a file that is no
        // entry, and a proper application entry outside the searched folder.
        tempelo_test::writeFile(app("site.desktop"), entry("Web Site", "Link"));
        tempelo_test::writeFile(app("readme.txt"), "not an entry\n");
        tempelo_test::writeFile(m_dir.path() + QStringLiteral("/Downloads/game.desktop"), entry("Game"));
    }

    // Follows one section through a first addition, a second, a repeated one and a cancelled one.
    // The checks build on each other, so the order of the steps matters.
    void addingFromThePanelStoresEachApplicationOnce()
    {
        auto section = makeSection({});
        QVERIFY(emptyViewShown(*section));
        QCOMPARE(section->userInstalledAppsTable()->count(), 0);

        section->openPanelDidEnd(app("editor.desktop"));
        QCOMPARE(stored(), QStringList{"editor.desktop"});
        QCOMPARE(rowNamesOf(*section), QStringList{"Text Editor"});
        QVERIFY(!emptyViewShown(*section));

        // The path office/writer.desktop below the folder has to be stored as
        // office-writer.desktop, after the identifier already there.
        section->openPanelDidEnd(app("office/writer.desktop"));
        QCOMPARE(stored(), (QStringList{"editor.desktop", "office-writer.desktop"}));

        // Already listed: nothing changes and nothing is refused.
        section->openPanelDidEnd(app("editor.desktop"));
        // A repeat must neither add a second copy nor move the first one to the end, so the whole
        // list is compared, not just its length.
        QCOMPARE(stored(), (QStringList{"editor.desktop", "office-writer.desktop"}));
        QCOMPARE(rowNamesOf(*section), (QStringList{"Text Editor", "Writer"}));
        QVERIFY(!section->refusalLabel()->isVisibleTo(section.get()));

        // Cancelled.
        section->openPanelDidEnd(QString());
        // An empty path is how a cancelled panel answers. It leaves the list alone, and both add
        // buttons must be usable afterwards.
        QCOMPARE(stored(), (QStringList{"editor.desktop", "office-writer.desktop"}));
        QVERIFY(section->addExeptionButton()->isEnabled());
        QVERIFY(section->addNewAppButtonInTable()->isEnabled());
    }

    // Each row fails for a reason of its own: the entry is not of type Application, the file is no
    // entry at all, the file was never written, or the entry is a good one but lies outside the
    // folder given to the section.
    void aFileThatIsNoInstalledApplicationIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("link entry") << app("site.desktop");
        QTest::newRow("text file") << app("readme.txt");
        QTest::newRow("missing file") << app("gone.desktop");
        QTest::newRow("entry outside the applications folders") << m_dir.path() + QStringLiteral("/Downloads/game.desktop");
    }
    // Starts with one exception listed, so that a refusal which cleared or replaced the list would
    // show as well as one which added to it.
    void aFileThatIsNoInstalledApplicationIsRefused()
    {
        QFETCH(QString, path);
        auto section = makeSection({"player.desktop"});
        // The spy has to be connected before the answer is given, since it records only what is
        // emitted from then on.
        QSignalSpy refused(section.get(), &BreakTimeExceptionsSection::exceptionRefused);

        section->openPanelDidEnd(path);
        QCOMPARE(stored(), QStringList{"player.desktop"});
        // The options in memory are compared apart from the store, because a refused path could
        // have reached one and not the other.
        QCOMPARE(BreakTimeOptions::activeAppsIDs(), QStringList{"player.desktop"});
        QCOMPARE(rowNamesOf(*section), QStringList{"Media Player"});
        QCOMPARE(refused.size(), 1);
        QVERIFY(section->refusalLabel()->isVisibleTo(section.get()));
        // The message has to name the file, for instance gone.desktop; only the file name is
        // looked for, not its full path.
        QVERIFY(section->refusalLabel()->text().contains(QFileInfo(path).fileName()));
        QVERIFY(section->addExeptionButton()->isEnabled());
        QVERIFY(section->addNewAppButtonInTable()->isEnabled());

        // The next good choice clears the message.
        section->openPanelDidEnd(app("editor.desktop"));
        QVERIFY(!section->refusalLabel()->isVisibleTo(section.get()));
        // A new identifier goes to the end: editor.desktop follows player.desktop although its
        // name would sort before it.
        QCOMPARE(stored(), (QStringList{"player.desktop", "editor.desktop"}));
    }

    // addANewExceptionApp returns while the dialog is still open, which is what lets the case look
    // at the buttons in the meantime and then answer the dialog itself.
    void thePanelKeepsBothAddButtonsDisabledWhileUp()
    {
        auto section = makeSection({});
        section->addANewExceptionApp();
        // A QPointer turns null when the dialog is deleted, so the check at the end can see it go
        // without touching a dangling pointer.
        QPointer<QFileDialog> panel = section->openPanel();
        QVERIFY(panel);
        // Both sides are made canonical because the temporary folder may be reached through a
        // symbolic link, which would make equal folders compare as different.
        QCOMPARE(QDir(panel->directory()).canonicalPath(), QDir(apps()).canonicalPath());
        QVERIFY(!section->addExeptionButton()->isEnabled());
        QVERIFY(!section->addNewAppButtonInTable()->isEnabled());
        // No second panel.
        section->addANewExceptionApp();
        // The second request must leave the dialog that is already up in place, neither replacing
        // it nor losing track of it.
        QCOMPARE(section->openPanel(), panel.data());

        panel->reject();
        // The buttons must be back as soon as reject returns, whereas the dialog itself may be
        // deleted a little later, hence the waiting check at the end.
        QVERIFY(section->addExeptionButton()->isEnabled());
        QVERIFY(section->addNewAppButtonInTable()->isEnabled());
        QCOMPARE(stored(), QStringList{});
        QTRY_VERIFY(!panel);
    }

    // The panel answered or cancelled gives the keyboard back to the button
    // that opened it, not to the row's remove button the focus went on to
    // while the button was disabled, where the next Space would remove an
    // exception.
    void thePanelGivesTheFocusBackToItsButton_data()
    {
        QTest::addColumn<bool>("listed"); // an exception listed: the button under the list, else the empty list's
        QTest::addColumn<bool>("chosen"); // a file chosen, else cancelled
        QTest::newRow("cancelled, under the list") << true << false;
        QTest::newRow("cancelled, in the empty list") << false << false;
        QTest::newRow("chosen, under the list") << true << true;
    }
    void thePanelGivesTheFocusBackToItsButton()
    {
        QFETCH(bool, listed);
        QFETCH(bool, chosen);
        // With editor.desktop listed there is a row whose remove button could catch the focus;
        // with nothing listed the button of the empty view is the one under test.
        auto section = makeSection(listed ? QStringList{"editor.desktop"} : QStringList{});
        tempelo_test::showActive(section.get());
        // The casts give both arms of the conditional the same pointer type.
        QWidget *button = listed ? static_cast<QWidget *>(section->addExeptionButton())
                                 : static_cast<QWidget *>(section->addNewAppButtonInTable());
        button->setFocus(Qt::TabFocusReason);
        // The panel is opened by a key on the focused button, not by calling the section, because
        // the focus is lost when that very button is disabled.
        QTest::keyClick(button, Qt::Key_Space);
        QPointer<QFileDialog> panel = section->openPanel();
        QVERIFY(panel);
        if (chosen) {
            panel->selectFile(app("player.desktop"));
            // QFileDialog makes accept protected while it is public in QDialog, so the call goes
            // through the base class. Being virtual, it still runs the file dialog's version,
            // which takes up the selected file.
            static_cast<QDialog *>(panel.data())->accept();
        } else {
            panel->reject();
        }
        // The focus is looked at only once the dialog is gone, because its closing and deletion
        // can still move it.
        QTRY_VERIFY(!panel);
        // The flag serves as the expected result too: player.desktop is in the list exactly when
        // it was chosen.
        QCOMPARE(stored().contains("player.desktop"), chosen);
        // Asks the section for its own focus child, so the result does not hang on the window
        // being active again after the dialog closed.
        QCOMPARE(section->focusWidget(), button);
    }

    // The dialog has to be gone by the time the section's destructor returns. No events are
    // processed in between, so a deletion merely posted for later would fail here.
    void aPanelStillUpGoesWithTheSection()
    {
        auto section = makeSection({});
        section->addANewExceptionApp();
        QPointer<QFileDialog> panel = section->openPanel();
        QVERIFY(panel);
        section.reset();
        QVERIFY(!panel);
    }

    // Runs one section through not observing, observing, stopped and observing again, and posts a
    // removal in each state. Only the observing states may change the list.
    void removalNoticesAreHandledOnlyWhileObserving()
    {
        auto section = makeSection({"editor.desktop", "player.desktop", "office-writer.desktop"});
        postRemoval(QStringLiteral("player.desktop"));
        QCOMPARE(stored(), (QStringList{"editor.desktop", "player.desktop", "office-writer.desktop"}));

        section->startObservingRemovals();
        section->startObservingRemovals();
        // Starting twice must not register twice. The count covers the whole notification centre,
        // so it also shows that sections destroyed by earlier cases left no observer behind.
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(QString(removeAppFromTableNotification)), 1);

        // The second of three: exactly that row, the others in their order.
        postRemoval(QStringLiteral("player.desktop"));
        QCOMPARE(stored(), (QStringList{"editor.desktop", "office-writer.desktop"}));
        QCOMPARE(namesOf(*section), (QStringList{"Text Editor", "Writer"}));
        QCOMPARE(rowNamesOf(*section), (QStringList{"Text Editor", "Writer"}));

        // Not a text, or no listed identifier: ignored.
        postRemoval(QVariant(2));
        // These bytes spell a listed identifier and would convert to a matching string. The type
        // itself has to be text for the notice to count, so editor.desktop stays.
        postRemoval(QVariant(QByteArray("editor.desktop")));
        // By now player.desktop has been removed, so this is a text that matches no row.
        postRemoval(QStringLiteral("player.desktop"));
        QCOMPARE(stored(), (QStringList{"editor.desktop", "office-writer.desktop"}));

        section->stopObservingRemovals();
        postRemoval(QStringLiteral("editor.desktop"));
        QCOMPARE(stored(), (QStringList{"editor.desktop", "office-writer.desktop"}));
        QCOMPARE(section->userInstalledAppsTable()->count(), 2);

        // Stopping must not be final: after another start the same notice takes the row out.
        section->startObservingRemovals();
        postRemoval(QStringLiteral("editor.desktop"));
        QCOMPARE(stored(), QStringList{"office-writer.desktop"});
    }

    // Goes both ways: the last removal swaps the table for the empty view, and the next addition
    // swaps it back.
    void removingTheLastShowsTheEmptyView()
    {
        auto section = makeSection({"editor.desktop"});
        section->startObservingRemovals();
        QVERIFY(!emptyViewShown(*section));
        postRemoval(QStringLiteral("editor.desktop"));
        QCOMPARE(stored(), QStringList{});
        QCOMPARE(section->userInstalledAppsTable()->count(), 0);
        QVERIFY(emptyViewShown(*section));

        section->openPanelDidEnd(app("player.desktop"));
        QVERIFY(!emptyViewShown(*section));
    }

    void anUninstalledIdentifierKeepsARowNamedNil()
    {
        // No fixture file has the name deleted.desktop, so the lookup fails for it. The identifier
        // still keeps its place in the list, with the text nil as its name and a null image.
        auto section = makeSection({"deleted.desktop", "editor.desktop", "deleted.desktop"});
        section->startObservingRemovals();
        QCOMPARE(rowNamesOf(*section), (QStringList{"nil", "Text Editor", "nil"}));
        QVERIFY(section->allUserApps().first().descriptionImage.isNull());

        // A list edited by hand may hold it twice: every copy goes.
        postRemoval(QStringLiteral("deleted.desktop"));
        QCOMPARE(stored(), QStringList{"editor.desktop"});
        QCOMPARE(rowNamesOf(*section), QStringList{"Text Editor"});
    }

    // Uses the button itself instead of a posted notice, so the identifier the row sends is tested
    // too. The removal runs while the button is still handling its own release, which is why the
    // old cell may not be deleted on the spot.
    void theRowsOwnRemoveButtonTakesItOut()
    {
        auto section = makeSection({"editor.desktop", "player.desktop"});
        section->startObservingRemovals();
        ExceptionRemoveButton *button = section->userInstalledAppsTable()->removableCell(0)->removeButton();
        button_events::enter(button);
        button_events::press(button);
        button_events::release(button);
        QCOMPARE(stored(), QStringList{"player.desktop"});
        QCOMPARE(rowNamesOf(*section), QStringList{"Media Player"});
        // The removed row's widgets go with the next round of events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting the old cell must leave the rebuilt table as it was.
        QCOMPARE(section->userInstalledAppsTable()->count(), 1);
    }

    // Space on a row's remove button takes the row out, and the focus goes
    // on to the row that takes its place, the one above at the end of the
    // list, and last to the add button standing where the list was.
    void spaceOnARemoveButtonHandsTheFocusOn()
    {
        // Stays in the folder for the cases that follow. That does them no harm, since a section
        // lists only the identifiers stored for it.
        tempelo_test::writeFile(app("notes.desktop"), entry("Notes"));
        auto section = makeSection({"editor.desktop", "player.desktop", "notes.desktop"});
        section->startObservingRemovals();
        tempelo_test::showActive(section.get());
        InstalledAppsTableView *table = section->userInstalledAppsTable();
        // Finds the row whose remove button has the focus; -1 means that none has it, which is the
        // expected answer once the list is empty.
        const auto focusedRow = [table]() -> int {
            for (int row = 0; row < table->count(); ++row)
                if (table->removableCell(row)->removeButton()->hasFocus())
                    return row;
            return -1;
        };
        table->removableCell(1)->removeButton()->setFocus(Qt::TabFocusReason);
        // Starting on row 1 of three, the first Space removes player.desktop and notes.desktop
        // moves up into row 1. The second removes notes.desktop, the last row, so the focus goes
        // up to row 0. The third removes editor.desktop and leaves no row.
        const QList<QPair<QStringList, int>> steps{{{"editor.desktop", "notes.desktop"}, 1},
                                                   {{"editor.desktop"}, 0},
                                                   {{}, -1}};
        for (const auto &[left, row] : steps) {
            // The key goes to whatever has the focus at the moment, so each step works only if the
            // one before handed the focus on correctly.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // The old button has to be really gone before the focus is checked, because deleting a
            // widget can move the focus once more.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(stored(), left);
            QCOMPARE(focusedRow(), row);
        }
        QVERIFY(emptyViewShown(*section));
        QVERIFY(section->addNewAppButtonInTable()->hasFocus());
    }

    // Tab reads the section as it is laid out, between the controls of the
    // page around it: + in the header, the list, then each row's remove
    // button in turn, before what follows the section; Shift+Tab the other
    // way. Loading the rows, and the list coming back after it was empty,
    // keeps that order.
    void tabReadsTheSectionInOrder_data()
    {
        // Decides when the rows come into being: before the widgets around the section exist, or
        // afterwards, when new buttons would by default join the end of the Tab order.
        QTest::addColumn<bool>("emptiedFirst");
        QTest::newRow("rows loaded") << false;
        QTest::newRow("rows added to an empty list") << true;
    }
    void tabReadsTheSectionInOrder()
    {
        QFETCH(bool, emptiedFirst);
        QWidget page;
        auto *before = new QPushButton(QStringLiteral("before"), &page);
        const QStringList ids = emptiedFirst ? QStringList{} : QStringList{"editor.desktop", "player.desktop"};
        // The unique_ptr gives up the section here because the page becomes its parent on the next
        // line and deletes it with its other children.
        BreakTimeExceptionsSection *section = makeSection(ids).release();
        section->setParent(&page);
        // Made after the section has joined the page, so that the page's own Tab order runs
        // before, section, after.
        auto *after = new QPushButton(QStringLiteral("after"), &page);
        before->setGeometry(0, 0, 80, 24);
        section->setGeometry(0, 30, 420, 300);
        after->setGeometry(0, 340, 80, 24);
        page.resize(440, 380);
        // Both rows are added with the after button already in place, so their remove buttons have
        // to be moved ahead of it in the Tab order.
        if (emptiedFirst) {
            section->openPanelDidEnd(app("editor.desktop"));
            section->openPanelDidEnd(app("player.desktop"));
        }
        tempelo_test::showActive(&page);
        InstalledAppsTableView *table = section->userInstalledAppsTable();
        QCOMPARE(table->count(), 2);
        // The position in this list is the number the focus checks work with, from 0 for the
        // button before the section to 5 for the one after it.
        const QList<QWidget *> order{before, section->addExeptionButton(), table,
                                     table->removableCell(0)->removeButton(),
                                     table->removableCell(1)->removeButton(), after};
        // Gives the position of a known widget and the class name of any other, so a failed
        // comparison shows where the focus strayed to.
        const auto name = [&order](QWidget *w) {
            const qsizetype at = order.indexOf(w);
            return at >= 0 ? QString::number(at) : QString::fromLatin1(w ? w->metaObject()->className() : "none");
        };
        before->setFocus(Qt::TabFocusReason);
        QStringList forward, backward, expected, expectedBack;
        // Five presses from position 0 should visit 1, 2, 3, 4 and 5. The stops are collected and
        // compared at the end, so a failure shows the whole path and not just the first wrong
        // stop.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << name(QApplication::focusWidget());
            expected << QString::number(i);
        }
        // The focus now rests on the last widget, so the way back starts one before it and visits
        // 4, 3, 2, 1 and 0.
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            backward << name(QApplication::focusWidget());
            expectedBack << QString::number(i);
        }
        QCOMPARE(forward, expected);
        QCOMPARE(backward, expectedBack);
    }

    void reloadFollowsTheStoredList()
    {
        auto section = makeSection({"editor.desktop"});
        // Writes the key behind the back of BreakTimeOptions, with one identifier more and in
        // another order. The reload then has to refresh both the section's list and the options in
        // memory.
        UserDefaults::standard().setObject(QStringLiteral("BTActiveAppsIDs"),
                                           QVariantList{QStringLiteral("player.desktop"), QStringLiteral("editor.desktop")});
        section->reloadExceptions();
        QCOMPARE(namesOf(*section), (QStringList{"Media Player", "Text Editor"}));
        // The full path comes from the lookup in the fixture folder; only the identifier is
        // stored.
        QCOMPARE(section->allUserApps().first().urlOfApplication, app("player.desktop"));
        QCOMPARE(BreakTimeOptions::activeAppsIDs(), (QStringList{"player.desktop", "editor.desktop"}));
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeExceptionsSection)

} // namespace tst_BreakTimeExceptionsSection

#include "tst_BreakTimeExceptionsSection.moc"
