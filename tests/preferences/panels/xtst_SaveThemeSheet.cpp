#include "TestMain.h"
#include "FacePictures.h"
#include "ThemesFixture.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "platform/Clock.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "ui/controls/text/TextField.h"
#include "ui/windows/SlidingSheet.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimeZone>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace xtst_SaveThemeSheet {

using namespace themes_test;

namespace {

// A window over the whole screen, above every other, as the preferences
// window stands over the clock.
xcb_window_t mapCover(xcb_connection_t *c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1920, 1080, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, w);
    xcb_flush(c);
    return w;
}

// Pixels of the two pictures whose colour or cover differs by more than a
// rounding step could explain.
int differingPixels(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            n += d > 24;
        }
    return n;
}

} // namespace

// A theme's preview, and the carousel's picture of the current look, show the
// face as it is now with every moving part, though the clock window is
// covered by another (the preferences window, most often) or off the screen
// and its face has stopped.
class TestSaveThemeSheetX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resources;

private slots:
    void initTestCase()
    {
        QVERIFY(useOwnDatabase(m_resources));
        SlidingSheet::setDuration(0);
    }

    void previewsShowTheWholeFaceWhateverHidesTheWindow_data()
    {
        QTest::addColumn<ClockType>("type");
        QTest::addColumn<bool>("covered");
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes()) {
            QTest::addRow("%s covered", t.name) << t.type << true;
            QTest::addRow("%s unmapped", t.name) << t.type << false;
        }
    }
    void previewsShowTheWholeFaceWhateverHidesTheWindow()
    {
        QFETCH(ClockType, type);
        QFETCH(bool, covered);
        clearAll();
        // The hands apart and the date readable; time moves only when told.
        FakeClock clock(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 36), QTimeZone::systemTimeZone()));
        Clock::setCurrent(&clock);
        const auto realClock = qScopeGuard([] { Clock::setCurrent(nullptr); });
        // The hybrid block shows the date: the computer's load it shows by
        // default changes from one drawing to the next.
        LiveSettings &hybrid = live(ClockType::Hybrid);
        hybrid.write(hybrid.indexOfKey(QStringLiteral("customInfoContent")), 0);

        QPointer<ClockWindow> window = ClockFaces::makeWindow(type);
        QVERIFY(window);
        const auto destroy = qScopeGuard([&window] {
            currentClockWindowController() = nullptr;
            delete window.data();
        });
        currentClockWindowController() = window.data();
        window->move(200, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTRY_VERIFY(window->face()->isActive());

        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        if (covered)
            mapCover(c);
        else
            xcb_unmap_window(c, xcb_window_t(window->winId()));
        xcb_flush(c);
        QTRY_VERIFY_WITH_TIMEOUT(!window->face()->isActive(), 5000);
        // Time goes on while the face stands still.
        clock.advance(std::chrono::minutes(7) + std::chrono::seconds(13));

        // What the face draws at this moment, from a face of its own.
        std::unique_ptr<ClockFace> reference(ClockFaces::makeFace(type));
        reference->resize(window->face()->size());
        reference->setActive(true);
        const QImage expected = tempelo_test::renderFace(*reference);
        reference->setActive(false);

        QWidget host;
        host.resize(900, 600);
        auto *sheet = SaveThemeSheet::presentIn(&host, new SaveThemeSheet(type));
        QVERIFY(sheet);
        QPointer<SaveThemeSheet> guard(sheet);
        // The zero-length slide ends on a later turn of the loop, with the
        // sheet in its place and its field given the keyboard.
        QTRY_COMPARE(sheet->pos(), QPoint((host.width() - sheet->width()) / 2, SaveThemeSheet::topGap));
        QTest::keyClicks(sheet->themeNameTextField(), QStringLiteral("Now"));
        QVERIFY(sheet->saveCurrentTheme());
        const std::vector<ThemeRecord> saved = stored(type);
        QCOMPARE(saved.size(), size_t(1));
        const QImage preview(previewFilePath(saved.front().imageDescription()).value_or(QString()));

        ThemesCarouselPage page(descriptorFor(type));
        page.show();
        const QImage current(page.items().front().imagePath);
        page.hide();

        for (const QImage &picture : {preview, current}) {
            QCOMPARE(picture.size(), expected.size());
            const int differing = differingPixels(picture, expected);
            QVERIFY2(differing <= expected.width() * expected.height() / 500,
                     qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        }
    }
};

TEMPELO_TEST_MAIN(TestSaveThemeSheetX11)

} // namespace xtst_SaveThemeSheet

#include "xtst_SaveThemeSheet.moc"
