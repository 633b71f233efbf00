#include "platform/FontResolver.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kUnstretched = QFont::Unstretched;

// Stand-ins chosen for shape first: light faces stay light, condensed stay
// condensed, display faces get the nearest free display face we found.
const std::vector<FontResolver::Entry> kTable = {
    // Neo-grotesque sans
    {"Helvetica", "TeX Gyre Heros", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"HelveticaNeue", "TeX Gyre Heros", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"HelveticaNeue-Italic", "TeX Gyre Heros", "Italic", QFont::Normal, true, kUnstretched, nullptr},
    {"HelveticaNeue-Bold", "TeX Gyre Heros", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    {"HelveticaNeue-BoldItalic", "TeX Gyre Heros", "Bold Italic", QFont::Bold, true, kUnstretched, nullptr},
    // The Helvetica clone has no medium or light cuts; Lato has them all.
    {"HelveticaNeue-Medium", "Lato", "Medium", QFont::Medium, false, kUnstretched, nullptr},
    {"HelveticaNeue-Light", "Lato", "Light", QFont::Light, false, kUnstretched, nullptr},
    {"HelveticaNeue-Thin", "Lato", "Thin", QFont::ExtraLight, false, kUnstretched, nullptr},
    {"HelveticaNeue-UltraLight", "Lato", "Hairline", QFont::Thin, false, kUnstretched, nullptr},
    {"HelveticaNeue-CondensedBold", "TeX Gyre Heros Cn", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    {"HelveticaNeue-CondensedBlack", "TeX Gyre Heros Cn", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    // Geometric humanist sans
    // A geometric face of its own: in Lato's hairline it looked just like
    // HelveticaNeue-Thin among the time styles.
    {"AvenirNext-UltraLight", "Comfortaa", "Light", QFont::Light, false, kUnstretched, nullptr},
    {"AvenirNext-Regular", "Lato", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"AvenirNext-Medium", "Lato", "Medium", QFont::Medium, false, kUnstretched, nullptr},
    {"AvenirNext-DemiBold", "Lato", "Semibold", QFont::DemiBold, false, kUnstretched, nullptr},
    {"AvenirNext-Bold", "Lato", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    // Segment displays: seven segments for digits, fourteen for the letters
    // of dates and am/pm marks that seven segments cannot show.
    {"DS-Digital", "DSEG7 Classic", "Regular", QFont::Normal, false, kUnstretched, "DSEG14 Classic"},
    {"DS-Digital-Italic", "DSEG7 Classic", "Italic", QFont::Normal, true, kUnstretched, "DSEG14 Classic"},
    // The clock font list says "Dotness", the time kit asks for "DotNess".
    {"Dotness", "DotGothic16", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"DotNess", "DotGothic16", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"DINCondensed-Bold", "OSP-DIN", "DIN", QFont::Medium, false, QFont::Condensed, nullptr},
    {"Impact", "Bebas Neue", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"Raanana", "DejaVu Sans", "Book", QFont::Normal, false, kUnstretched, nullptr},
    {"RaananaBold", "DejaVu Sans", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    // Display faces
    {"Copperplate", "Quattrocento", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"Herculanum", "Klaudia", "Book", QFont::Normal, false, kUnstretched, nullptr},
    {"PrinceValiant", "Blankenburg_UNZ1A", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"MisterVampire", "Fantasma", "Bold", QFont::Normal, false, kUnstretched, nullptr},
    {"Xirod-Regular", "Ferrite Core DX", "Black", QFont::Black, false, kUnstretched, nullptr},
    {"ZeroHour-Regular", "Jura", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    {"BurnstownDam-Regular", "Ferrite Core DX", "Light", QFont::Light, false, kUnstretched, nullptr},
    {"Wallpoet", "C-64", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"Starlight", "Kristi", "Medium", QFont::Normal, true, kUnstretched, nullptr},
    {"Johanna", "Dancing Script", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"Wedgie-Regular", "Leckerli One", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"Wednesday", "Tomson Talks", "Regular", QFont::Normal, false, kUnstretched, nullptr},
    {"WorldofWater-Regular", "Comfortaa", "Bold", QFont::Bold, false, kUnstretched, nullptr},
    {"HemiHeadRg-BoldItalic", "TeX Gyre Heros", "Bold Italic", QFont::Bold, true, kUnstretched, nullptr},
    {"StintUltraCondensed-Regular", "Yanone Kaffeesatz", "Regular", QFont::Normal, false, kUnstretched,
     nullptr},
    // "Webdings" is deliberately absent: its callers have a fallback for it.
};

const FontResolver::Entry *entryFor(const QString &name)
{
    // Font names are matched without regard to case, as the system the
    // settings come from does ("DS-DIGITAL" is "DS-Digital"); a name that
    // differs only in case from another row ("DotNess") keeps its own row.
    static const auto indexes = [] {
        std::pair<QHash<QString, const FontResolver::Entry *>, QHash<QString, const FontResolver::Entry *>> h;
        for (const auto &e : kTable) {
            const QString name = QString::fromLatin1(e.postScriptName);
            h.first.insert(name, &e);
            if (!h.second.contains(name.toCaseFolded()))
                h.second.insert(name.toCaseFolded(), &e);
        }
        return h;
    }();
    if (const auto *e = indexes.first.value(name, nullptr))
        return e;
    return indexes.second.value(name.toCaseFolded(), nullptr);
}

// Asked once per family: the font database query is far too slow for
// per-draw use, and fonts are not installed while the program runs.
bool familyInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it != known.constEnd())
        return it.value();
    // A family shipped by two foundries is listed as "Family [Foundry]".
    const QString qualified = family + QStringLiteral(" [");
    bool installed = false;
    for (const QString &f : QFontDatabase::families()) {
        if (f == family || f.startsWith(qualified)) {
            installed = true;
            break;
        }
    }
    known.insert(family, installed);
    return installed;
}

} // namespace

const std::vector<FontResolver::Entry> &FontResolver::table()
{
    return kTable;
}

int FontResolver::pixelSizeFor(qreal pixelSize)
{
    if (!std::isfinite(pixelSize) || pixelSize < 1.0)
        return 1;
    if (pixelSize > 10000.0)
        return 10000;
    return int(std::lround(pixelSize));
}

std::optional<QFont> FontResolver::font(const QString &postScriptName, qreal pixelSize)
{
    const Entry *e = entryFor(postScriptName);
    if (!e)
        return std::nullopt;
    const QString family = QString::fromLatin1(e->family);
    if (!familyInstalled(family))
        return std::nullopt;

    QFont f;
    QStringList families{family};
    if (e->glyphFallback && familyInstalled(QString::fromLatin1(e->glyphFallback)))
        families << QString::fromLatin1(e->glyphFallback);
    f.setFamilies(families);
    f.setStyleName(QString::fromLatin1(e->styleName));
    f.setWeight(e->weight);
    f.setItalic(e->italic);
    f.setStretch(e->stretch);
    f.setPixelSize(pixelSizeFor(pixelSize));
    return f;
}

QFont FontResolver::forText(const QFont &font, const QString &text)
{
    const QStringList families = font.families();
    if (families.size() < 2 || std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
        return font;
    QFont f = font;
    f.setFamilies({families.at(1)});
    return f;
}

QString FontResolver::displayName(const QString &postScriptName)
{
    const Entry *e = entryFor(postScriptName);
    if (!e)
        return postScriptName;
    const QString family = QString::fromLatin1(e->family);
    const QString style = QString::fromLatin1(e->styleName);
    // Regular cuts go by the family's name alone, as font menus show them.
    if (style == QLatin1String("Regular") || style == QLatin1String("Book"))
        return family;
    return family + QLatin1Char(' ') + style;
}

bool FontResolver::hasFont(const QString &postScriptName)
{
    const Entry *e = entryFor(postScriptName);
    return e && familyInstalled(QString::fromLatin1(e->family));
}

QFont FontResolver::fontOrDefault(const QString &postScriptName, qreal pixelSize)
{
    if (auto f = font(postScriptName, pixelSize))
        return *f;
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(pixelSizeFor(pixelSize));
    return f;
}
