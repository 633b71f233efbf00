/*
 * Holds the hint texts and works out which one comes next. The table is built once and is
 * read-only afterwards, and a row's place in it is its only identity. The caller keeps the last
 * index: it passes that to nextInfoTipIndex(), looks the result up in infoTipsTable() and stores
 * it for next time. Inserting or moving rows therefore changes which hint a stored index means.
 */
#include "preferences/onboarding/InfoTips.h"

std::optional<InfoTipsCategories> infoTipsCategory(int rawValue)
{
    // A cast alone would accept any int and give a category with no name. 5 becomes other, while 6
    // and -1 give no value; the upper limit has to follow the last enumerator.
    if (rawValue < 0 || rawValue > 5)
        return std::nullopt;
    return InfoTipsCategories(rawValue);
}

const std::vector<InfoTips> &infoTipsTable()
{
    // The lambda runs at the first call only. Later calls return the same vector, so references to
    // its rows stay valid while the program runs.
    static const std::vector<InfoTips> table = [] {
        using C = InfoTipsCategories;
        const QString title = QStringLiteral("Did you know?");
        // Row 2 repeats row 1 on purpose: that hint comes round twice as often.
        const std::vector<std::pair<C, const char *>> rows = {
            {C::customize, "Hybrid clock can display live information about CPU, RAM and DISK usage. Choose hybrid "
                           "clock and select Date/System info for more details."},
            {C::customize, "For any fantasy clock you can choose an individual background image for any small "
                           "interior circle?"},
            {C::customize, "For any fantasy clock you can choose an individual background image for any small "
                           "interior circle?"},
            {C::customize, "You can resize the clock with a pinch, or with Ctrl and the mouse wheel over it."},
            {C::customize, "Rest the pointer on the bell of the clock to see the next alarms that will ring."},
            {C::worldClock, "You can see how far apart two cities are and the hours between them. On the World clock "
                            "page, click Time converter and add the two cities."},
            {C::worldClock, "You can keep your world clocks in the panel's tray. On the World clock page, click the "
                            "settings button and turn on \"Show world clocks in the tray\"."},
            {C::breakTime, "You can keep break time to your working hours. On the Break time page, choose Schedule and set "
                           "the days and hours."},
            {C::worldClock, "You can reorder world clocks by dragging them to another place in the grid."},
            {C::worldClock, "Right-click a world clock to see more about its city."},
            {C::worldClock, "You can place a world clock on the desktop by dragging it out of the window."},
            {C::worldClock, "To remove a world clock from the desktop, rest the pointer on it until a close button "
                            "appears at its top left, and click it."},
            {C::worldClock, "You can set Tempelo PRO to tell you a quote every hour. In Settings, under Quotes, turn "
                            "on \"Speak a quote every full hour\"."},
            {C::other, "You can change the colours of the preferences window. In Settings, under General, choose "
                       "an Interface style."},
            {C::quotes, "You can set Tempelo PRO to use system voices to read the hourly quote aloud. In Settings, under "
                        "Quotes, turn on \"Speak a quote every full hour\" and pick a voice."},
        };
        // Every tip gets the same title; only text and category come from the row.
        std::vector<InfoTips> tips;
        for (const auto &[category, text] : rows)
            tips.push_back({title, QString::fromUtf8(text), category});
        return tips;
    }();
    return table;
}

int nextInfoTipIndex(qint64 lastIndex)
{
    // Signed on purpose: compared with an unsigned size, -1 would turn into a huge number.
    const qint64 count = qint64(infoTipsTable().size());
    // Checking first also keeps the addition below from overflowing on a huge stored value.
    if (lastIndex < -1 || lastIndex >= count)
        return 0;
    // With 15 rows, 3 leads to 4, the last index 14 wraps to 0, and -1 gives 0.
    return int((lastIndex + 1) % count);
}
