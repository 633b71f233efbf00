#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Turns the PostScript font names that settings and themes store into
// concrete fonts from the free faces we install. Stored names never change;
// only this table decides what they look like here.
class FontResolver
{
public:
    struct Entry
    {
        const char *postScriptName;
        const char *family;
        const char *styleName; // the face within the family, as fontconfig names it
        QFont::Weight weight;
        bool italic;
        int stretch;             // QFont::Stretch value, Unstretched when 100
        const char *glyphFallback; // family for characters the first one lacks, or nullptr
    };

    // nullopt means "no such font" (e.g. "Webdings"), so callers' fallback branches run.
    // The font names its face by style name, which wins over a later
    // setWeight()/setItalic(): ask for another PostScript name instead.
    static std::optional<QFont> font(const QString &postScriptName, qreal pixelSize);
    static bool hasFont(const QString &postScriptName);
    // A usable font in every case: the resolved one, else the system sans at that pixel size.
    static QFont fontOrDefault(const QString &postScriptName, qreal pixelSize);

    // The font to draw this text in. A face that stands in with two (the
    // segment displays: seven segments for digits, fourteen for letters)
    // draws a text holding any letter wholly in the second, so no letter is
    // forced into seven segments; any other font comes back unchanged.
    static QFont forText(const QFont &font, const QString &text);

    // The name a person sees for a stored font name: the face that draws it
    // ("Lato Thin" for "HelveticaNeue-Thin"); a name we map to nothing stays
    // as it is.
    static QString displayName(const QString &postScriptName);

    static const std::vector<Entry> &table();

    // Pixel sizes are whole numbers in Qt; anything below one pixel or not a
    // number becomes one pixel so a degenerate layout still yields a font.
    static int pixelSizeFor(qreal pixelSize);
};
