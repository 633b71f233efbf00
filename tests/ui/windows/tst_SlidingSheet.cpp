#include "TestMain.h"
#include "KeyboardSteps.h"

#include "ui/windows/SlidingSheet.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

namespace tst_SlidingSheet {

// Where the keyboard is when a sheet has come in: its window takes it for
// the sheet when that window, or the one the sheet was asked from, had it
// all along; a window of the program the user went to meanwhile keeps it,
// the sheet getting the keyboard once the user comes back.
class TestSlidingSheet : public QObject
{
    Q_OBJECT

private slots:
    void init() { SlidingSheet::setDuration(200); }
    void cleanup() { SlidingSheet::setDuration(500); }

    void keyboardWhenTheSheetHasComeIn_data()
    {
        QTest::addColumn<bool>("askedFromOther");
        QTest::addColumn<bool>("userGoesToOther");
        QTest::addColumn<bool>("sheetWindowTakesIt");
        QTest::newRow("asked from its window, kept there") << false << false << true;
        QTest::newRow("asked from its window, the user goes to another") << false << true << false;
        QTest::newRow("asked from another window, kept there") << true << false << true;
    }
    void keyboardWhenTheSheetHasComeIn()
    {
        QFETCH(bool, askedFromOther);
        QFETCH(bool, userGoesToOther);
        QFETCH(bool, sheetWindowTakesIt);
        auto host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 600, 400);
        auto other = std::make_unique<QWidget>();
        other->setGeometry(700, 0, 200, 100);
        host->show();
        other->show();
        tempelo_test::showActive(askedFromOther ? other.get() : host.get());

        auto *sheet = new QWidget;
        sheet->resize(300, 150);
        auto *field = new QLineEdit(sheet);
        (new QVBoxLayout(sheet))->addWidget(field);
        sheet->setFocusProxy(field);
        QCOMPARE(QApplication::activeWindow(), askedFromOther ? other.get() : host.get());
        bool cameIn = false;
        SlidingSheet::presentIn(host.get(), sheet, 20, [&] { cameIn = true; });
        if (userGoesToOther)
            tempelo_test::showActive(other.get());
        QTRY_VERIFY(cameIn);
        QCoreApplication::processEvents();

        QWidget *expected = sheetWindowTakesIt ? host.get() : other.get();
        QTRY_COMPARE(QApplication::activeWindow(), expected);
        // The sheet has the keyboard in its window, now or once the user is back.
        QCOMPARE(host->focusWidget(), static_cast<QWidget *>(field));
        if (!sheetWindowTakesIt) {
            tempelo_test::showActive(host.get());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        }
    }
};

TEMPELO_TEST_MAIN(TestSlidingSheet)

} // namespace tst_SlidingSheet

#include "tst_SlidingSheet.moc"
