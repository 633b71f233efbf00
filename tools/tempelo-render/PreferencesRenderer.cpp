#include "RendererRegistry.h"

#include "app/BreakTimeServices.h"
#include "app/CustomAppMenu.h"
#include "app/WorldClockServices.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "core/LaunchDefaults.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/customize/SketchesTabsController.h"
#include "preferences/sketch/SketchNavigator.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/windows/Storyboard.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool save(QWidget &widget, const QString &out, QTextStream &err, const QColor &backdrop)
{
    widget.show();
    // Fades and slides of the first show settle.
    for (int i = 0; i < 6; ++i) {
        QThread::msleep(100);
        QApplication::processEvents();
    }
    const QImage content = widget.grab().toImage();
    QImage picture(content.size() + QSize(40, 40), QImage::Format_ARGB32);
    picture.fill(backdrop);
    QPainter(&picture).drawImage(20, 20, content);
    if (!picture.save(out)) {
        err << "cannot write " << out << "\n";
        return false;
    }
    return true;
}

// The sketch on a clock type's customise page; none while the type's
// settings have no page of their own.
SketchNavigator *sketchOfType(QWidget &window, ClockType type)
{
    auto *sketches = window.findChild<SketchesTabsController *>();
    QWidget *page = sketches ? sketches->widget(clockTypeIndex(type)) : nullptr;
    return page ? page->findChild<SketchNavigator *>() : nullptr;
}

bool hasPart(const SketchDescriptor &sketch, int number)
{
    return std::any_of(sketch.parts.begin(), sketch.parts.end(),
                       [number](const SketchDescriptor::Part &part) { return part.number == number; });
}

QString partNumbers(const SketchDescriptor &sketch)
{
    std::vector<int> numbers;
    for (const SketchDescriptor::Part &part : sketch.parts)
        numbers.push_back(part.number);
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

int renderPreferences(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    int page = 0;
    std::optional<int> part;
    // `select`: the part highlighted on the sketch too, as a click leaves it.
    bool selectOnSketch = false;
    std::optional<ClockType> type;
    for (const QString &set : o.sets) {
        bool ok = false;
        if (set.startsWith(QLatin1String("page="))) {
            ok = (page = set.mid(5).toInt(&ok), ok && page >= 0 && page <= 10);
        } else if (set.startsWith(QLatin1String("part=")) || set.startsWith(QLatin1String("select="))) {
            const qsizetype equals = set.indexOf(QLatin1Char('='));
            const int number = set.mid(equals + 1).toInt(&ok);
            if (ok)
                part = number;
            selectOnSketch = set.startsWith(QLatin1String("select="));
        } else if (set.startsWith(QLatin1String("type="))) {
            type = clockTypeForName(set.mid(5));
            ok = type.has_value();
        }
        if (!ok) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render preferences --out window.png [--set page=0..10] [--set type=NAME]"
               " [--set part=N | --set select=N]\n";
        return 2;
    }
    // What a fresh start reads of the settings no one has set yet: the
    // pages' switches stand as they do then.
    registerDefaultSettings();
    PreferencesScenes::registerScenes();
    // The pages the running program puts in at start-up.
    installWorldClockServices();
    installBreakTimeServices();
    std::unique_ptr<QWidget> window(Storyboard::instantiate(QStringLiteral("preferencesWindow")));
    // A page of the left menu is chosen as a click on its item chooses it,
    // which lights that item alone; the pages beyond it by their number.
    auto *content = window ? window->findChild<PreferencesWindowContent *>() : nullptr;
    const auto items = content ? content->principalMenu()->items() : std::array<PrincipalMenuItem *, 5>{};
    if (page >= 0 && page < int(items.size()) && items[std::size_t(page)])
        items[std::size_t(page)]->select();
    else if (page != 0)
        NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection, page);
    // A part without a type is an analog one.
    const ClockType shownType = type.value_or(ClockType::Analog);
    if (part) {
        // The type's part page, as a click on its sketch would choose it;
        // `part` leaves the sketch's own selection as it was.
        SketchNavigator *sketch = sketchOfType(*window, shownType);
        const QString name = clockTypeRow(shownType).name;
        if (!sketch) {
            err << "the " << name << " settings have no sketch yet, so no part to choose\n";
            return 2;
        }
        if (!hasPart(sketch->descriptor(), *part)) {
            err << "the " << name << " sketch has no part " << *part << "; its parts: "
                << partNumbers(sketch->descriptor()) << "\n";
            return 2;
        }
        if (selectOnSketch)
            sketch->selectSketchPart(*part);
        else
            NotificationCenter::defaultCenter().post(sketch->descriptor().notificationName, *part);
    }
    if (type) {
        // Shown first: each showing of the sketch area goes back to the stored clock type.
        window->show();
        NotificationCenter::defaultCenter().post(notificationChangeClockTypeByIdentifier,
                                                 QString(clockTypeRow(*type).sketchIdentifier));
    }
    return save(*window, o.out, err, QColor(0x3b, 0x5b, 0x7a)) ? 0 : 1;
}

int renderMenu(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render menu --out menu.png\n";
        return 2;
    }
    // No pointer over the rows: none of them is drawn slid. Nor caught
    // sliding back from the show's first look, which a busy machine left
    // half done by the grab.
    CustomMenuItem::setPointerSource([] { return QPoint(-100000, -100000); });
    AnimatedValue::setAnimationsEnabled(false);
    CustomAppMenu menu;
    return save(menu, o.out, err, QColor(0xe8, 0xea, 0xed)) ? 0 : 1;
}

const RendererRegistry::Registration
    preferences("preferences", "the preferences window (--set page=0..10, --set type=NAME, --set part=N or select=N)",
                renderPreferences);
const RendererRegistry::Registration menu("menu", "the main menu of the menu-bar item", renderMenu);

} // namespace
