#include "DataFileLock.h"
#include "TestMain.h"
#include "ThemesFixture.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesPages.h"
#include "preferences/panels/ThemeCarouselItemView.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "preferences/panels/ThemesPage.h"
#include "preferences/panels/ThemesSample.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/views/Carousel.h"
#include "ui/controls/views/DotView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

namespace tst_ThemesCarouselPage {

using namespace themes_test;

namespace {

double liveOpacity(ClockType type)
{
    return live(type).number(opacity(type));
}

} // namespace

class TestThemesCarouselPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resources;

private slots:
    void initTestCase() { QVERIFY(useOwnDatabase(m_resources)); }

    void init()
    {
        clearAll();
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            t.live().setNumber(opacity(t.type), 0.5);
    }

    // Current look first, then the type's user themes, then its factory
    // themes; another type's themes are not listed. The items take the
    // descriptor's shape, their dots centred in the band above the picture.
    void listsTheTypesThemesInOrder_data() { addTypeRows(); }
    void listsTheTypesThemesInOrder()
    {
        QFETCH(ClockType, type);
        store(type, QStringLiteral("F1"), true, 0.25f);
        store(type, QStringLiteral("U1"), false, 0.75f);
        store(type, QStringLiteral("F2"), true, 0.25f);
        store(type, QStringLiteral("U2"), false, 0.75f);
        const ClockType other = type == ClockType::Analog ? ClockType::Digital : ClockType::Analog;
        store(other, QStringLiteral("O1"), false, 0.75f);

        const ThemesCarouselDescriptor d = descriptorFor(type);
        ThemesCarouselPage page(d);
        page.show();
        QCOMPARE(uuids(page), QStringList({"unsaved", "U1", "U2", "F1", "F2"}));
        QCOMPARE(page.carousel()->numberOfItems(), 5);
        QCOMPARE(page.carousel()->currentItemIndex(), 0);
        QCOMPARE(page.carousel()->visibleItems(), d.visibleItems);
        QCOMPARE(page.themeNameLabel()->text(), QStringLiteral("Current theme"));
        QVERIFY(!page.removeButton()->isEnabled());

        const int w = d.pictureSize.width();
        const int h = d.pictureSize.height();
        QWidget *current = page.carousel()->itemViewAtIndex(0);
        QCOMPARE(current->size(), QSize(w, h + 10));
        QCOMPARE(current->findChild<DotView *>(QStringLiteral("currentLookDot"))->geometry(),
                 QRect(w / 2 - 3, 1, 6, 6));
        QCOMPARE(page.carousel()->itemViewAtIndex(1)->findChild<DotView *>(QStringLiteral("userThemeDot"))->geometry(),
                 QRect(w / 2 - 2, 4, 3, 3));
        QVERIFY(page.carousel()->itemViewAtIndex(3)->findChildren<DotView *>().isEmpty());

        page.hide();
        QCOMPARE(uuids(page), QStringList({"U1", "U2", "F1", "F2"}));
    }

    // The dots of the current look and of a user's theme are drawn above the
    // picture, in the band the item keeps for them, and the picture fills
    // the item below that band.
    void dotsLieAboveThePicture()
    {
        const QSize picture(60, 40);
        QImage preview(picture, QImage::Format_RGB32);
        preview.fill(Qt::blue);
        ThemesSample sample;
        sample.isDefault = false;
        sample.imagePath = QDir(m_resources.path()).filePath(QStringLiteral("preview.png"));
        QVERIFY(preview.save(sample.imagePath));
        ThemeCarouselItemView item(sample, 0, picture.width(), picture.height());
        QImage drawn(item.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        item.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

        const int band = item.height() - picture.height();
        QVERIFY(band > 0);
        int red = 0, green = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (y >= band) {
                    QCOMPARE(c, QColor(Qt::blue));
                } else if (c.alpha() > 0) {
                    QVERIFY2(c.blue() < 128, qPrintable(QStringLiteral("picture at y %1").arg(y)));
                    red += c.red() > 128;
                    green += c.green() > 128;
                }
            }
        QVERIFY(red > 0);
        QVERIFY(green > 0);
    }

    // Ten thousand saved themes froze the page for most of a minute: every
    // item and its preview was made up front. Only the items in sight are
    // made, and the ring lets go of those it has turned well past.
    void makesItemsOnlyForWhatItShows()
    {
        const ClockType type = ClockType::Analog;
        for (int i = 0; i < 60; ++i)
            store(type, QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0')), false, 0.75f, i % 20 == 0);
        const ThemesCarouselDescriptor d = descriptorFor(type);
        ThemesCarouselPage page(d);
        page.show();
        Carousel *carousel = page.carousel();
        QCOMPARE(carousel->numberOfItems(), 61);
        static_cast<void>(carousel->grab());
        QVERIFY2(carousel->madeItemViews() <= d.visibleItems, qPrintable(QString::number(carousel->madeItemViews())));
        QVERIFY(!carousel->itemRect(60).isEmpty()); // wrapped round, left of the front

        carousel->scrollToItemAtIndex(30, false);
        static_cast<void>(carousel->grab());
        QVERIFY2(carousel->madeItemViews() <= d.visibleItems, qPrintable(QString::number(carousel->madeItemViews())));
        QVERIFY(carousel->itemRect(30).contains(QRectF(carousel->rect()).center()));
        QCOMPARE(page.items()[30].uuid, QStringLiteral("U29"));
        QCOMPARE(liveOpacity(type), 0.75);
    }

    // The front item is applied to the type's live settings at once; the
    // first item brings back the look of when the page was shown.
    void appliesTheFrontItem_data() { addTypeRows(); }
    void appliesTheFrontItem()
    {
        QFETCH(ClockType, type);
        store(type, QStringLiteral("U1"), false, 0.75f);
        store(type, QStringLiteral("F1"), true, 0.25f);
        // Themes never carry the clock's size.
        ClockTypeSettings::setClockSize(type, 77);
        ThemesCarouselPage page(descriptorFor(type));
        page.show();

        page.carousel()->scrollToItemAtIndex(1, false);
        QCOMPARE(liveOpacity(type), 0.75);
        QCOMPARE(ClockTypeSettings::clockSize(type), 77.0);
        QCOMPARE(page.themeNameLabel()->text(), QStringLiteral("1"));
        QVERIFY(page.removeButton()->isEnabled());

        QTest::keyClick(page.carousel(), Qt::Key_Right);
        QCOMPARE(liveOpacity(type), 0.25);
        QVERIFY(!page.removeButton()->isEnabled());

        QTest::keyClick(page.carousel(),
                        Qt::Key_Right); // wraps to the current look
        QCOMPARE(page.carousel()->currentItemIndex(), 0);
        QCOMPARE(liveOpacity(type), 0.5);

        page.carousel()->scrollToItemAtIndex(2, false);
        page.hide(); // leaving keeps the theme in front
        QCOMPARE(liveOpacity(type), 0.25);
    }

    // Removing the front user theme deletes its record and preview and
    // applies the theme that comes to the front; the current look and
    // factory themes stay.
    void removesUserThemes_data() { addTypeRows(); }
    void removesUserThemes()
    {
        QFETCH(ClockType, type);
        const QString picture = store(type, QStringLiteral("U1"), false, 0.75f, true);
        store(type, QStringLiteral("F1"), true, 0.25f);
        const QString path = previewFilePath(picture).value_or(QString());
        QVERIFY(QFile::exists(path));

        ThemesCarouselPage page(descriptorFor(type));
        page.show();
        page.removeFrontTheme(); // the current look stays
        QCOMPARE(page.items().size(), size_t(3));

        page.carousel()->scrollToItemAtIndex(1, false);
        QCOMPARE(page.items()[1].image().pixelColor(5, 5), QColor(Qt::blue));
        page.removeFrontTheme();
        QVERIFY(stored(type, QStringLiteral("U1")).empty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(uuids(page), QStringList({"unsaved", "F1"}));
        QCOMPARE(page.carousel()->currentItemIndex(), 1);
        QCOMPARE(liveOpacity(type), 0.25);
        QVERIFY(!page.removeButton()->isEnabled());
    }

    // A theme the type's table will not delete stays listed, in front, with
    // its record and preview.
    void failedDeleteKeepsTheTheme_data() { addTypeRows(); }
    void failedDeleteKeepsTheTheme()
    {
        QFETCH(ClockType, type);
        const QString picture = store(type, QStringLiteral("U1"), false, 0.75f, true);
        ThemesCarouselPage page(descriptorFor(type));
        page.show();
        page.carousel()->scrollToItemAtIndex(1, false);

        QVERIFY(refuse(type, "DELETE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The theme U1 could not be removed")));
        page.removeFrontTheme();
        QVERIFY(allowAgain());

        QCOMPARE(uuids(page), QStringList({"unsaved", "U1"}));
        QCOMPARE(page.carousel()->numberOfItems(), 2);
        QCOMPARE(page.carousel()->currentItemIndex(), 1);
        QCOMPARE(stored(type, QStringLiteral("U1")).size(), size_t(1));
        QVERIFY(QFile::exists(previewFilePath(picture).value_or(QString())));
        QVERIFY(page.errorLabel()->isVisible());
        QVERIFY(page.errorLabel()->text().startsWith(QLatin1String("The theme could not be removed: ")));
    }

    // Another program reading the data file lets the delete run but refuses
    // its commit: the picture went first while the row stayed, and only the
    // log knew. Now both stay, the page says why, and once the file is free
    // the same button removes both and the message goes.
    void deleteRefusedWhileAnotherProgramReads_data() { addTypeRows(); }
    void deleteRefusedWhileAnotherProgramReads()
    {
        QFETCH(ClockType, type);
        const QString picture = store(type, QStringLiteral("U1"), false, 0.75f, true);
        const QString picturePath = previewFilePath(picture).value_or(QString());
        QVERIFY(QFile::exists(picturePath));
        ThemesCarouselPage page(descriptorFor(type));
        page.show();
        page.carousel()->scrollToItemAtIndex(1, false);

        QProcess reader;
        QVERIFY(tempelo_test::holdLock(reader, ObjectDatabase::filePath(), QStringLiteral("READ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The theme U1 could not be removed")));
        page.removeFrontTheme();

        QCOMPARE(uuids(page), QStringList({"unsaved", "U1"}));
        QCOMPARE(page.carousel()->currentItemIndex(), 1);
        QVERIFY(QFile::exists(picturePath));
        QVERIFY(page.errorLabel()->isVisible());
        QCOMPARE(page.errorLabel()->text(), QStringLiteral("The theme could not be removed: the database is busy; try again."));
        QVERIFY(tempelo_test::letGo(reader));
        QCOMPARE(stored(type, QStringLiteral("U1")).size(), size_t(1));

        page.removeFrontTheme();
        QVERIFY(stored(type, QStringLiteral("U1")).empty());
        QVERIFY(!QFile::exists(picturePath));
        QVERIFY(page.errorLabel()->isHidden());
    }

    // The descriptor's reload notification re-reads the type's themes; while
    // the page is shown the current look stays in front.
    void reloadKeepsTheCurrentLookInFront()
    {
        const ThemesCarouselDescriptor d = descriptorFor(ClockType::Digital);
        ThemesCarouselPage page(d);
        page.show();
        QCOMPARE(uuids(page), QStringList({"unsaved"}));

        store(ClockType::Digital, QStringLiteral("U1"), false, 0.75f);
        NotificationCenter::defaultCenter().post(d.reloadNotification);
        QCOMPARE(uuids(page), QStringList({"unsaved", "U1"}));
        QCOMPARE(page.carousel()->numberOfItems(), 2);
        // Another type's reload is not this page's.
        store(ClockType::Digital, QStringLiteral("U2"), false, 0.75f);
        NotificationCenter::defaultCenter().post(descriptorFor(ClockType::Bend).reloadNotification);
        QCOMPARE(uuids(page), QStringList({"unsaved", "U1"}));

        page.hide();
        NotificationCenter::defaultCenter().post(d.reloadNotification);
        QCOMPARE(uuids(page), QStringList({"U1", "U2"}));
    }

    // Each type's page goes in under the type's themes menu item, named so.
    void registersUnderTheTypesMenuItem_data() { addTypeRows(); }
    void registersUnderTheTypesMenuItem()
    {
        QFETCH(ClockType, type);
        const PreferencesMenuItem item = clockTypeRow(type).themesMenuItem;
        ThemesPage::registerPage(descriptorFor(type), &PreferencesPages::setPageMaker);
        std::unique_ptr<QWidget> made(PreferencesPages::makePage(item));
        auto *page = qobject_cast<ThemesPage *>(made.get());
        QVERIFY(page);
        QCOMPARE(page->objectName(), identifier(item));
        QCOMPARE(page->carouselPage()->descriptor().type, type);
        QCOMPARE(page->carouselPage()->parentWidget(), page);
    }

    void closePostsTheCustomisePage()
    {
        QObject owner;
        QVariantList posted;
        NotificationCenter::defaultCenter().addObserver(&owner, notificationMenuItemsChangeSelection,
                                                        [&](const Notification &n) { posted << n.object; });
        ThemesCarouselPage page(descriptorFor(ClockType::Hybrid));
        page.closeButton()->click();
        QCOMPARE(posted, QVariantList({0}));
    }
};

TEMPELO_TEST_MAIN(TestThemesCarouselPage)

} // namespace tst_ThemesCarouselPage

#include "tst_ThemesCarouselPage.moc"
