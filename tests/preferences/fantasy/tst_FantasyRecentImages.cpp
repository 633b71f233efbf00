/*
 * Checks how the recent picture strips of the fantasy faces tie in with the one list they share. A
 * pick or a finished crop has to reach the slot's own path setting and the head of the shared
 * list, and a picture added to that list has to reach the strips already built. FaceTabs opens a
 * part's page and finds its strip, while Slot holds what differs between the places a picture can
 * go. The tests turn a slot's picture on and save the starting list before they open the page.
 */
#include "../panels/ClockTypePagesFixture.h"
#include "ButtonEvents.h"
#include "FantasyPageFixture.h"

#include "platform/DataFolder.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/fantasy/FantasyBackgroundPanel.h"
#include "preferences/fantasy/FantasyDialPanel.h"
#include "preferences/fantasy/FantasyTabViewController.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/FillTypeTabView.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/SlidingSheet.h"

#include <QLabel>
#include <QPointer>

namespace tst_FantasyRecentImages {

using namespace fantasy_page_test;
using clock_type_pages_test::Pictures;
using Shared = RecentImageHistoryAnalog;

namespace {

bool shows(const LastImageCollection *grid, const QStringList &paths)
{
    // Paths and cells are compared separately, since the list can be right before its cells are
    // built; callers poll until both agree.
    return grid->items() == paths && grid->cells().size() == paths.size();
}

// Spells an order of pictures in letters, A being the first path: "CABD" gives the paths at 2, 0,
// 1 and 3. A letter past the end of the list is not allowed.
QStringList pathsOf(const QString &letters, const QStringList &paths)
{
    QStringList out;
    for (QChar letter : letters)
        out.append(paths.at(letter.unicode() - u'A'));
    return out;
}

// A face's tab view, its picture slots' pages built and woken once.
struct FaceTabs
{
    const FantasySettingsVariant &face;
    FantasyTabViewController tabs;

    explicit FaceTabs(const FantasySettingsVariant &v) : face(v), tabs(v)
    {
        tabs.resize(860, 330);
        tabs.show();
    }
    // Leaves the part's page current and returns its strip. The background keeps its strip deeper,
    // on the image tab of the fill type view. The casts are unchecked, so only the parts that
    // slotsOf lists fit.
    RecentImageGrid *grid(FantasyItems part)
    {
        NotificationCenter::defaultCenter().post(QString(face.selectionName), rawNumber(part));
        QWidget *page = tabs.currentWidget();
        if (part == FantasyItems::background) {
            auto *fill = static_cast<FantasyBackgroundPanel *>(page)->fillTypeView();
            auto *picture = static_cast<BackgroundPicturePage *>(fill->page(FillTypeTabView::imageTab));
            return picture->recentImagesHost()->recentsImageView();
        }
        return static_cast<FantasyDialPanel *>(page)->recentImagesHost()->recentsImageView();
    }
};

// The four slots of a face: the part whose page holds the strip and the
// picture setting its picks write.
struct Slot
{
    FantasyItems part;
    // The setting's index in the live settings, not a file path.
    int path;
    QString redraw;
    ImageEditorCropType crop;
};

std::vector<Slot> slotsOf(const FantasySettingsVariant &v)
{
    // The order fixes the slot numbers of the test rows: 0 hours, 1 value dial, 2 week days, 3
    // background.
    const FantasyVariant &f = v.face;
    return {{FantasyItems::hours, f.hourImagePath, QString(f.hoursRedraw), v.hoursCrop},
            {v.valueDialPart, f.dialImagePath, QString(f.valueDialRedraw), v.valueDialCrop},
            {FantasyItems::weekDays, f.weekImagePath, QString(f.weekDaysRedraw), v.weekDaysCrop},
            {FantasyItems::background, f.live().indexOfKey(QStringLiteral("backgroundImagePath")),
             QString(clockTypeRow(v.type()).redrawBackground), v.backgroundCrop}};
}

// The slot's picture on, so that its strip and button show.
void showPictureOf(const FantasySettingsVariant &v, FantasyItems part)
{
    // The background turns its picture on through a type code, the other slots through a flag. A
    // part that is not background, hours or week days counts as the value dial.
    const LiveSettings &live = v.face.live();
    if (part == FantasyItems::background)
        v.face.live().setCode(live.indexOfKey(QStringLiteral("backgroundType")), 2);
    else
        v.face.live().setFlag(part == FantasyItems::hours      ? v.face.hourImageState
                              : part == FantasyItems::weekDays ? v.face.weekImageState
                                                               : v.face.dialImageState,
                              true);
}

void addSlotRows()
{
    addFaceColumn();
    QTest::addColumn<int>("slot");
    // The bound of 4 must match the size of slotsOf, which the tests index without a check.
    for (int face : {fm, fs})
        for (int slot = 0; slot < 4; ++slot)
            QTest::addRow("%s slot %d", face == fm ? "FM" : "FS", slot) << face << slot;
}

} // namespace

class TestFantasyRecentImages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every data row, so a picture turned on for one row does not carry
    // over to the next.
    void init() { resetFantasySettings(); }

    // A pick in any of the four strips becomes that slot's picture, posts the
    // slot's redraw once and the shared pick name with the path, and stores
    // the shared list with the pick first.
    void pickingTheThirdWritesTheSlot_data() { addSlotRows(); }
    void pickingTheThirdWritesTheSlot()
    {
        QFETCH(int, face);
        QFETCH(int, slot);
        const FantasySettingsVariant &v = faceOf(face);
        const Slot s = slotsOf(v)[size_t(slot)];
        showPictureOf(v, s.part);
        Pictures pictures;
        const QStringList paths = pictures.make(4);
        Shared::saveRecentImages(pathsOf("ABCD", paths));
        FaceTabs tabs(v);
        RecentImageGrid *grid = tabs.grid(s.part);
        // The cell pressed next must exist, so the strip is given time to fill.
        QTRY_VERIFY(shows(grid, pathsOf("ABCD", paths)));
        NotificationLog log;

        const QPointF third = grid->cells().at(2)->geometry().center();
        // The press alone has to make the pick; no release is sent.
        button_events::mouse(grid, QEvent::MouseButtonPress, third);

        QCOMPARE(v.face.live().text(s.path), paths[2]);
        QCOMPARE(savedSettings(v.type()).value(v.face.live().setting(s.path).key).toString(), paths[2]);
        QCOMPARE(log.count(s.redraw), 1);
        QCOMPARE(log.objects(QString(notificationImageHistoryAnalogHasSelected)), QVariantList{paths[2]});
        // C moves to the front and the others keep their order, so ABCD becomes CABD with no
        // second C.
        QCOMPARE(Shared::loadRecentImages(), pathsOf("CABD", paths));
    }

    // A slot's button opens the image editor with the slot's crop; the crop
    // becomes the slot's picture and heads the shared list.
    void croppingForASlotWritesItsPicture_data() { addSlotRows(); }
    void croppingForASlotWritesItsPicture()
    {
        QFETCH(int, face);
        QFETCH(int, slot);
        const FantasySettingsVariant &v = faceOf(face);
        const Slot s = slotsOf(v)[size_t(slot)];
        DataFolder::overridePath(tempelo_test::homeDir() + QStringLiteral("/fantasy-crops/Tempelo_PRO"));
        SlidingSheet::setDuration(40);
        QWidget window;
        window.resize(900, 640);
        window.show();
        // The editor is looked up below as a child of this window, so the window has to be
        // registered before the button is clicked.
        preferencesWindowController() = &window;
        showPictureOf(v, s.part);
        FaceTabs tabs(v);
        // Called only to open the part's page; the strip is not needed here.
        tabs.grid(s.part);
        QWidget *page = tabs.tabs.currentWidget();
        auto *dial = qobject_cast<FantasyDialPanel *>(page);
        // The cast gives null on the background page, where the first BorderedButton found is used
        // instead.
        BorderedButton *select = dial ? dial->selectImageButton() : page->findChild<BorderedButton *>();
        QVERIFY(select && select->isEnabled());

        select->click();
        QPointer<ImageEditorController> editor = window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        QTRY_COMPARE(editor->imageEditor()->cropType(), s.crop);
        QImage original(400, 400, QImage::Format_RGB32);
        original.fill(Qt::darkCyan);
        QVERIFY(editor->imageEditor()->openImageInEditorWithImage(original));
        // The editor may be gone once the crop is saved, so the wait below takes a null pointer as
        // finished.
        QPointer<ImageEditor> cropping = editor->imageEditor();
        cropping->cropAndSave();
        // Written off the interface thread.
        QTRY_VERIFY_WITH_TIMEOUT(!cropping || !cropping->isSaving(), 30000);
        // The window is a local, so the shared pointer to it is dropped before the window goes.
        preferencesWindowController().clear();

        const QString cropped = v.face.live().text(s.path);
        QVERIFY2(QFile::exists(cropped), qPrintable(cropped));
        // On an empty list value(0) gives an empty string, so a missing entry fails the comparison
        // instead of reading out of range.
        QCOMPARE(Shared::loadRecentImages().value(0), cropped);
    }

    // A picture the editor adds shows at once in every strip built so far,
    // of both faces, shown or not.
    void anAddReloadsEveryStrip()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(2);
        Shared::saveRecentImages(pathsOf("A", paths));
        for (const FantasySettingsVariant *v : {&FantasySettingsVariant::minutes(), &FantasySettingsVariant::seconds()})
            for (const char *key : {"hourImageState", "weekDaysImageState"})
                v->face.live().setFlag(v->face.live().indexOfKey(QString::fromLatin1(key)), true);
        FaceTabs minutes(FantasySettingsVariant::minutes());
        FaceTabs seconds(FantasySettingsVariant::seconds());
        std::vector<RecentImageGrid *> grids;
        // Collects six strips, three parts on each of two faces. Each call moves its view on to
        // the next page, so most of these strips are already hidden when the picture is added.
        for (FaceTabs *tabs : {&minutes, &seconds})
            for (FantasyItems part : {FantasyItems::hours, FantasyItems::weekDays, FantasyItems::background})
                grids.push_back(tabs->grid(part));
        // The last strip's page leaves the screen before the add.
        NotificationCenter::defaultCenter().post(QString(FantasySettingsVariant::seconds().selectionName),
                                                 rawNumber(FantasyItems::border));

        Shared::addRecentImage(paths[1]);

        for (RecentImageGrid *grid : grids)
            QTRY_VERIFY(shows(grid, pathsOf("BA", paths)));
    }
};

TEMPELO_TEST_MAIN(TestFantasyRecentImages)

} // namespace tst_FantasyRecentImages

#include "tst_FantasyRecentImages.moc"
