#include "ScreenReading.h"
#include "TestMain.h"

#include "ui/controls/text/ElidedLabel.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace tst_ScreenReading {

// Whether the reading finds a text cut: a name in a list's rows, the last
// row partly scrolled into view, or a text wider than a row or taller than a
// frame that never scrolls to show it.
class TestScreenReading : public QObject
{
    Q_OBJECT

private slots:
    void aTextIsCutOnlyWhereNoScrollShowsIt_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("cut");
        const QString longName = QStringLiteral("An application of a name far wider than its row ever is");
        QTest::newRow("the last row partly in view of a list that scrolls down")
            << QStringLiteral("list") << QStringLiteral("Hexadrop") << 4 << false;
        QTest::newRow("a row wider than a list that scrolls only down")
            << QStringLiteral("list") << longName << 0 << true;
        QTest::newRow("a frame lower than its text, with no scrolling")
            << QStringLiteral("frame") << QStringLiteral("Hexadrop") << 0 << true;
    }
    void aTextIsCutOnlyWhereNoScrollShowsIt()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(bool, cut);
        QWidget window;
        window.resize(300, 200);
        QLabel *read = nullptr;
        if (where == QLatin1String("list")) {
            // Rows of 36 px in a list 150 px high: the fifth shows 6 px.
            auto *list = new QListWidget(&window);
            list->setGeometry(10, 10, 200, 150);
            list->setFrameShape(QFrame::NoFrame);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            for (int at = 0; at < 8; ++at) {
                auto *item = new QListWidgetItem(list);
                item->setSizeHint(QSize(0, 36));
                auto *cell = new QWidget;
                auto *layout = new QVBoxLayout(cell);
                layout->setContentsMargins(8, 2, 8, 2);
                // A plain label: an elided one would end in "…", as it should.
                auto *label = new QLabel(at == row ? name : QStringLiteral("Atlas"));
                layout->addWidget(label);
                list->setItemWidget(item, cell);
                if (at == row)
                    read = label;
            }
        } else {
            auto *frame = new QWidget(&window);
            frame->setGeometry(10, 10, 200, 8);
            read = new QLabel(name, frame);
            read->setGeometry(0, 0, 200, 30);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(read);
        QTRY_VERIFY(!tempelo_test::ScreenReading::shownArea(read).isEmpty());

        tempelo_test::ScreenReading reading(QStringLiteral("fixture"));
        reading.textsFit(read, name);
        reading.read(QStringLiteral("as shown"));
        const QStringList cuts = reading.faults().filter(QStringLiteral(" is cut, "));
        QVERIFY2(cuts.isEmpty() != cut, qPrintable(reading.faults().join(QStringLiteral("; "))));
    }
};

TEMPELO_TEST_MAIN(TestScreenReading)

} // namespace tst_ScreenReading

#include "tst_ScreenReading.moc"
