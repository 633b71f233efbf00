#include "TestMain.h"

#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/SlidingSheet.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <memory>

namespace tst_ScreenFittingArea {

// A window drawn at a fixed size on a screen larger or smaller than it: it
// lies wholly on the screen, keeps its size where that fits, and otherwise
// scrolls its content so that each control the keyboard goes to comes
// into sight, a sheet slid over it lying over what shows.
class TestScreenFittingArea : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        std::unique_ptr<QWidget> window;
        ScreenFittingArea *area = nullptr;
        QWidget *content = nullptr;
        // The controls in the content's corners and middle, as the
        // preferences' pages hold them (+ and Edit beneath a list).
        QList<QPushButton *> controls;
    };

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // A clear, frameless window, as the preferences window is, of the
    // screen's size and `extra`, first put at `wanted` from the screen's
    // top left.
    static Fixture open(const QSize &extra, const QPoint &wanted)
    {
        Fixture f;
        f.window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        f.content = new QWidget;
        f.content->setObjectName(QStringLiteral("PreferencesWindowContent"));
        const QSize design = available().size() + extra;
        const QList<QPair<QString, QPoint>> places{{QStringLiteral("close"), {12, 12}},
                                                   {QStringLiteral("+"), {20, design.height() - 40}},
                                                   {QStringLiteral("Edit"), {design.width() - 90, design.height() - 40}},
                                                   {QStringLiteral("top right"), {design.width() - 90, 12}},
                                                   {QStringLiteral("middle"), {design.width() / 2, design.height() / 2}}};
        for (const auto &[name, at] : places) {
            f.controls << new QPushButton(name, f.content);
            f.controls.last()->setGeometry(QRect(at, QSize(70, 26)));
        }
        f.window->move(available().topLeft() + wanted);
        f.area = ScreenFittingArea::install(f.window.get(), f.content, design);
        f.window->show();
        if (!QTest::qWaitForWindowExposed(f.window.get()))
            f.window.reset();
        return f;
    }

    // What shows of a widget in the window: its area within the viewport.
    static QRect seen(const Fixture &f, const QWidget *w)
    {
        const QRect view(f.area->viewport()->mapTo(f.window.get(), QPoint(0, 0)), f.area->viewport()->size());
        return QRect(w->mapTo(f.window.get(), QPoint(0, 0)), w->size()) & view;
    }

private slots:
    void cleanup()
    {
        preferencesWindowController() = nullptr;
        SlidingSheet::setDuration(500);
    }

    void liesOnTheScreenWithEveryControlInReach_data()
    {
        QTest::addColumn<QSize>("extra");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits, where it was put") << QSize(-200, -150) << QPoint(40, 30) << false;
        QTest::newRow("fits, put partly off the top left") << QSize(-200, -150) << QPoint(-60, -90) << false;
        QTest::newRow("fits, put partly off the bottom right") << QSize(-200, -150) << QPoint(150, 120) << false;
        // 1040 × 700 on a laptop's 1093 × 614 (1366 × 768 at 125 %).
        QTest::newRow("too high, wide enough") << QSize(-53, 86) << QPoint(33, -55) << true;
        // 1040 × 700 on 1024 × 600.
        QTest::newRow("too wide and too high") << QSize(16, 100) << QPoint(-9, -51) << true;
    }
    void liesOnTheScreenWithEveryControlInReach()
    {
        QFETCH(QSize, extra);
        QFETCH(QPoint, wanted);
        QFETCH(bool, scrolls);
        const Fixture f = open(extra, wanted);
        QVERIFY(f.window);
        const QRect frame = f.window->frameGeometry();
        QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("the window lies at %1,%2 %3×%4")
                                                             .arg(frame.x()).arg(frame.y())
                                                             .arg(frame.width()).arg(frame.height())));
        QCOMPARE(f.area->scrolls(), scrolls);
        if (!scrolls) {
            QCOMPARE(f.window->size(), f.area->designSize());
            // Where it was put, when it lay wholly on the screen there.
            if (available().contains(QRect(available().topLeft() + wanted, f.window->size())))
                QCOMPARE(f.window->pos(), available().topLeft() + wanted);
        }
        for (QPushButton *control : f.controls) {
            control->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE_WITH_TIMEOUT(seen(f, control).size(), control->size(), 10000);
        }
    }

    // A text in the content, inked for the window's ground as the program
    // inks it (its window text), draws in that ink whether the window fits
    // or scrolls: not in the colour a field's text takes, which on a dark
    // ground is dark too.
    void aTextDrawsInItsInk_data()
    {
        QTest::addColumn<QSize>("extra");
        QTest::newRow("fits") << QSize(-200, -150);
        QTest::newRow("scrolls") << QSize(16, 100);
    }
    void aTextDrawsInItsInk()
    {
        QFETCH(QSize, extra);
        auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        QPalette ground = window->palette();
        ground.setColor(QPalette::Window, Qt::black);
        ground.setColor(QPalette::Text, Qt::black);
        window->setPalette(ground);
        window->setAutoFillBackground(true);
        auto *content = new QWidget;
        auto *label = new QLabel(QStringLiteral("Customize"), content);
        QFont font = label->font();
        font.setPixelSize(20);
        font.setBold(true);
        label->setFont(font);
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(ink);
        label->setGeometry(20, 20, 200, 40);
        window->move(available().topLeft());
        ScreenFittingArea::install(window.get(), content, available().size() + extra);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage picture = window->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRect area = QRectF(QRectF(label->mapTo(window.get(), QPoint(0, 0)), label->size()).topLeft() * ratio,
                                  QSizeF(label->size()) * ratio)
                               .toAlignedRect();
        int lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                lightest = std::max(lightest, qGray(picture.pixel(x, y)));
        QVERIFY2(lightest > 200, qPrintable(QStringLiteral("the text's lightest grey is %1").arg(lightest)));
    }

    // With both bars showing, the track beside each knob and the square
    // where the bars meet show the page's ground, as the bars' sides do:
    // not the style's light window colour, nor what lies behind the window.
    void theBarsAndTheirCornerShowTheGround_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight");
        QTest::newRow("corner") << QPoint(5, 5);
        QTest::newRow("vertical track below the knob") << QPoint(5, 40);
        QTest::newRow("horizontal track beside the knob") << QPoint(40, 5);
    }
    void theBarsAndTheirCornerShowTheGround()
    {
        QFETCH(QPoint, fromBottomRight);
        const Fixture f = open(QSize(400, 400), QPoint(0, 0));
        QVERIFY(f.window);
        QVERIFY(f.area->horizontalScrollBar()->isVisible() && f.area->verticalScrollBar()->isVisible());
        const QImage picture = f.window->grab().toImage();
        const QPoint at = QPointF(QPointF(f.window->width() - fromBottomRight.x(),
                                          f.window->height() - fromBottomRight.y())
                                  * picture.devicePixelRatio())
                              .toPoint();
        QCOMPARE(picture.pixelColor(at).name(), InterfaceColors::preferencesCenterBackground().toRgb().name());
    }

    // With the content scrolled to its foot, a sheet asked for slides in
    // over what shows, not over the content's top out of sight.
    void aSheetLiesOverWhatShows()
    {
        const Fixture f = open(QSize(16, 100), QPoint(0, 0));
        QVERIFY(f.window);
        f.controls[2]->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(seen(f, f.controls[2]).size(), f.controls[2]->size());
        preferencesWindowController() = f.window.get();
        SlidingSheet::setDuration(0);
        QPointer<QWidget> sheet = new QWidget;
        sheet->resize(400, 200);
        QVERIFY(SlidingSheet::present(sheet, 20));
        QTRY_VERIFY(sheet && sheet->isVisible() && sheet->y() == 20);
        QCOMPARE(seen(f, sheet).size(), sheet->size());
    }
};

TEMPELO_TEST_MAIN(TestScreenFittingArea)

} // namespace tst_ScreenFittingArea

#include "tst_ScreenFittingArea.moc"
