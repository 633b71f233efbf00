#include "ClockTypePagesFixture.h"
#include "LargePicture.h"

#include "platform/DataFolder.h"
#include "platform/UserFile.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "preferences/panels/RecentImagesHost.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

namespace tst_RecentImagesHost {

using namespace clock_type_pages_test;
using panel_test::NotificationLog;

namespace {

QStringList cellPaths(const LastImageCollection *grid)
{
    QStringList paths;
    for (const QLabel *cell : grid->cells())
        paths.append(cell->property("imagePath").toString());
    return paths;
}

void clickCell(LastImageCollection *grid, int index)
{
    const QPointF at = grid->cells().at(index)->geometry().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
}

const RecentImageList &otherList(const RecentImageList *list)
{
    return list == &RecentImageHistoryDigital::list() ? RecentImageHistoryAnalog::list()
                                                      : RecentImageHistoryDigital::list();
}

} // namespace

class TestRecentImagesHost : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetEveryType(); }

    // A pick writes the slot's picture of its own type, is posted after the
    // picture's redraw under the grid's name, and stores the grid's list with
    // the pick first and the rest in their order; the other list is untouched.
    void pickOrderAndWhatItWrites_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("pathKey");
        QTest::addColumn<QString>("redraw");
        QTest::newRow("analog") << "analog" << "backgroundImagePath" << QString(notificationRedrawBackground03782);
        QTest::newRow("digital") << "digital" << "backgroundImagePath"
                                 << QString(notificationRedrawBackgroundDigital);
        QTest::newRow("hybrid") << "hibrid" << "backgroundImagePath" << QString(notificationRedrawHybridBackground948);
        QTest::newRow("bend") << "bend" << "backgroundImagePath" << QString(notificationRedrawBendBackground948);
        QTest::newRow("fantasy-minutes") << "fantasy-minutes" << "backgroundImagePath"
                                         << QString(notificationRedrawFantasyMinutesBackground65);
        QTest::newRow("fantasy-minutes hours dial")
            << "fantasy-minutes" << "hourImagePath" << QString(notificationRedrawFantasyMinuteHoursFrame89734649);
        QTest::newRow("fantasy-seconds") << "fantasy-seconds" << "backgroundImagePath"
                                         << QString(notificationRedrawFantasySecondsBackground6544);
        QTest::newRow("fantasy-seconds week-days dial")
            << "fantasy-seconds" << "weekDaysImagePath" << QString(notificationRedrawFantasySecondsWeekDays98735);
    }
    void pickOrderAndWhatItWrites()
    {
        QFETCH(QString, type);
        QFETCH(QString, pathKey);
        QFETCH(QString, redraw);
        const RecentImagesDescriptor d = recentImages(typeNamed(type), pathKey.toLatin1().constData());
        QVERIFY(d.imagePathSetting >= 0);
        Pictures pictures;
        const QStringList paths = pictures.make(5);
        const QStringList others = pictures.make(2);
        d.list->save(paths);
        otherList(d.list).save(others);
        RecentImagesHost host(d);
        host.resize(300, 200);
        host.show();
        QTRY_COMPARE(cellPaths(host.recentsImageView()), paths);
        NotificationLog log;

        clickCell(host.recentsImageView(), 2);

        QCOMPARE(ClockTypeSettings::live(d.type).text(d.imagePathSetting), paths[2]);
        QCOMPARE(log.objects(d.selectedNotification), QVariantList{paths[2]});
        const QStringList posted = log.names();
        QVERIFY(posted.contains(redraw));
        QVERIFY(posted.indexOf(redraw) < posted.indexOf(d.selectedNotification));
        const QStringList expected{paths[2], paths[0], paths[1], paths[3], paths[4]};
        QCOMPARE(d.list->load(), expected);
        QCOMPARE(otherList(d.list).load(), others);
        QTRY_COMPARE(cellPaths(host.recentsImageView()), expected);
    }

    // The digital grid's cells are 77 x 35 whatever its width; the others
    // are square, a third of the width.
    void cellSize_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("cell");
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes()) {
            const bool digital = t.type == ClockType::Digital;
            for (int width : {300, 462})
                QTest::addRow("%s %d wide", t.name, width)
                    << QString::fromLatin1(t.name) << width << (digital ? QSize(77, 35) : QSize(width / 3, width / 3));
        }
    }
    void cellSize()
    {
        QFETCH(QString, type);
        QFETCH(int, width);
        QFETCH(QSize, cell);
        const RecentImagesDescriptor d = recentImages(typeNamed(type));
        Pictures pictures;
        d.list->save(pictures.make(4));
        RecentImagesHost host(d);
        host.resize(width, 300);
        host.show();
        QTRY_COMPARE(host.recentsImageView()->cells().size(), 4);
        const QList<QLabel *> cells = host.recentsImageView()->cells();
        QCOMPARE(cells[0]->size(), cell);
        QCOMPARE(cells[3]->pos(), QPoint(0, cell.height())); // the fourth starts the second row
    }

    // A host follows adds to its own list while hidden, and only to its own.
    void followsAddsToItsOwnList_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("shared list") << "bend";
        QTest::newRow("digital list") << "digital";
    }
    void followsAddsToItsOwnList()
    {
        QFETCH(QString, type);
        const RecentImagesDescriptor d = recentImages(typeNamed(type));
        Pictures pictures;
        const QStringList paths = pictures.make(2);
        RecentImagesHost host(d);
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.hide();
        otherList(d.list).add(paths[1]);
        d.list->add(paths[0]);
        QTRY_COMPARE(cellPaths(host.recentsImageView()), QStringList{paths[0]});
        QVERIFY(!host.isVisible());
    }

    // A photograph too large to decode whole (8000 x 8000 pixels, or the 50
    // million of a camera at sixteen bits a channel, past the reader's
    // allocation limit) is read scaled: it opens in the editor, its crop
    // gives the face a background, and so does a pick of the picture itself
    // in the strip. It opened as "not supported", and the pick left the face
    // with no background at all. One that cannot be read at a small size is
    // refused by the editor with its size.
    void aPhotographGivesTheFaceABackground_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("8000 x 8000 PNG") << "halves" << QSize(8000, 8000);
        QTest::newRow("50 MP JPEG") << "jpg" << QSize(8688, 5792);
        QTest::newRow("50 MP PNG, 16 bits") << "png16" << QSize(8688, 5792);
        QTest::newRow("20000 x 20000 PNG") << "vast" << QSize(20000, 20000);
    }
    void aPhotographGivesTheFaceABackground()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QString large = dir.filePath(QStringLiteral("large.png"));
        if (kind == QLatin1String("halves")) {
            // Two halves: a scaled read keeps the picture's shape.
            QImage picture(size, QImage::Format_RGB888);
            picture.fill(QColor(30, 120, 200));
            QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), QColor(200, 60, 30));
            QVERIFY(picture.save(large));
        } else if (kind == QLatin1String("vast")) {
            QVERIFY(tempelo_test::writeVastPng(large, size.width(), size.height()));
        } else {
            // Its upper quarters in the same two colours.
            large = tempelo_test::cameraPicture(size, kind.left(3).toLatin1(), kind.endsWith(u'6') ? 16 : 8);
            QVERIFY(!large.isEmpty());
        }
        DataFolder::overridePath(dir.filePath(QStringLiteral("data")));
        LiveSettings &live = ClockTypeSettings::live(ClockType::Analog);
        const int path = settingId(ClockType::Analog, "backgroundImagePath");
        // Its size and, a quarter of the way down, the colours a quarter and
        // three quarters across, each within a JPEG's slack.
        const auto background = [&] {
            const QImage image = live.backgroundImage();
            if (image.isNull())
                return QString();
            QString text = QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
            for (const int x : {image.width() / 4, image.width() * 3 / 4}) {
                const QColor seen = image.pixelColor(x, image.height() / 4);
                const QColor nearest = std::abs(seen.red() - 200) <= 6 && std::abs(seen.green() - 60) <= 6
                                               && std::abs(seen.blue() - 30) <= 6
                                           ? QColor(200, 60, 30)
                                       : std::abs(seen.red() - 30) <= 6 && std::abs(seen.green() - 120) <= 6
                                               && std::abs(seen.blue() - 200) <= 6
                                           ? QColor(30, 120, 200)
                                           : seen;
                text += u' ' + nearest.name();
            }
            return text;
        };

        ImageEditor editor;
        editor.setCropType(ImageEditorCropType::analog);
        if (kind == QLatin1String("vast")) {
            QVERIFY(!editor.openImageWithThisURLInEditor(large));
            QCOMPARE(editor.message(),
                     QStringLiteral("This picture is too large to open: 20000 \u00d7 20000 pixels.[large.png]"));
            return;
        }
        QVERIFY2(editor.openImageWithThisURLInEditor(large), qPrintable(editor.message()));
        // Read on a reader thread.
        QTRY_VERIFY_WITH_TIMEOUT(!editor.isOpeningPicture(), 30000);
        QVERIFY(editor.message().isEmpty());
        editor.cropAndSave();
        // Written off the interface thread.
        QTRY_VERIFY_WITH_TIMEOUT(!editor.isSaving(), 30000);
        QVERIFY2(editor.message().isEmpty(), qPrintable(editor.message()));
        const QString crop = live.text(path);
        QVERIFY(crop.startsWith(dir.path()));
        QTRY_VERIFY2_WITH_TIMEOUT(!background().isEmpty(), qPrintable(crop), 30000);

        const RecentImagesDescriptor d = recentImages(ClockType::Analog);
        d.list->save({crop, large});
        RecentImagesHost host(d);
        host.resize(300, 200);
        host.show();
        QTRY_COMPARE(cellPaths(host.recentsImageView()), (QStringList{crop, large}));
        // The photograph's cell is picked once it shows, read on a reader thread.
        QTRY_VERIFY_WITH_TIMEOUT(!host.recentsImageView()->isReadingPictures(), 30000);
        clickCell(host.recentsImageView(), 1);
        QCOMPARE(live.text(path), large);
        const QSize read = size.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio);
        QTRY_COMPARE_WITH_TIMEOUT(background(),
                                  QStringLiteral("%1x%2 #c83c1e #1e78c8").arg(read.width()).arg(read.height()), 30000);
    }
};

TEMPELO_TEST_MAIN(TestRecentImagesHost)

} // namespace tst_RecentImagesHost

#include "tst_RecentImagesHost.moc"
