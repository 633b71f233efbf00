/*
 * Splits titles into a bottom-up item list, finds a title's place in it, shortens titles, and
 * works out the list's height and scroll position in pixels. The functions share no state. Items
 * are stored reversed, while selected indexes count from the top row, so the two orders must not
 * be mixed.
 */
#include "ui/buttons/PopUpTitles.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace PopUpTitles {

namespace {

const QString ellipsis = QStringLiteral("...");

// Leaves room for the three dots but keeps at least one character: 26 gives 23, and 4 or less
// gives 1.
int keptCharacters(int limit)
{
    return std::max(limit - 3, 1);
}

QString shorten(const QString &title, int threshold, int keep)
{
    if (graphemeCount(title) <= threshold)
        return title;
    return firstGraphemes(title, keep) + ellipsis;
}

} // namespace

QStringList itemsFromButtonTitles(const QString &buttonTitles)
{
    QStringList pieces = buttonTitles.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

int indexOfSelectedItem(const QStringList &items, const QString &title)
{
    // Items run bottom-up, so the first match here is the last in title order: for "A|B|A", A
    // matches at i = 0 and yields 3 - 1 - 0 = 2.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i) == title)
            return int(items.size() - 1 - i);
    }
    return -1;
}

int graphemeCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstGraphemes(const QString &text, int count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        // -1 means the text has no further boundary, so it holds fewer than count characters and
        // is returned whole.
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        end = next;
    }
    return text.left(end);
}

QString faceText(const QString &title, int limit)
{
    return shorten(title, std::max(limit, 1), keptCharacters(limit));
}

QString rowText(const QString &title, int limit)
{
    // Here the kept length is also the threshold. With limit 26, a title of 24 characters stays
    // whole on the face but is cut to 23 in a row.
    const int keep = keptCharacters(limit);
    return shorten(title, keep, keep);
}

int listHeight(int itemCount, int visibleItems)
{
    return std::max(0, std::min(visibleItems, itemCount)) * rowHeight;
}

int scrollOriginFromBottom(int itemCount, int visibleItems, int selectedIndex)
{
    if (selectedIndex < 0)
        return 0;
    return std::max(0, (itemCount - visibleItems - selectedIndex) * rowHeight);
}

int scrollOffsetFromTop(int itemCount, int visibleItems, int selectedIndex)
{
    const int hidden = std::max(0, itemCount - std::max(visibleItems, 0)) * rowHeight;
    // With 20 items, 11 visible and index 3, 225 pixels are hidden and the origin from the bottom
    // is 150, so the offset is 75, three rows down. No selection gives 225, the end of the list.
    return std::max(0, hidden - scrollOriginFromBottom(itemCount, visibleItems, selectedIndex));
}

} // namespace PopUpTitles
