#include "preferences/onboarding/InfoTips.h"

std::optional<InfoTipsCategories> infoTipsCategory(int rawValue)
{
    if (rawValue < 0 || rawValue > 5)
        return std::nullopt;
    return InfoTipsCategories(rawValue);
}

const std::vector<InfoTips> &infoTipsTable()
{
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
            {C::customize, "You can use pinch gesture to resize the clock."},
            {C::customize, "If you hover on alarm icon from the main clock for a few moments you will see a list "
                           "with all active alarms?"},
            {C::worldClock, "You can get the direct distance between two cities? Go to World clock differences and "
                            "add two cities."},
            {C::worldClock, "You can display world clock in  status bar. Go to World clock, click on settings icon "
                            "and check 'Display world clock in status bar.'"},
            {C::breakTime, "You can schedule break time to be active only on your work hours. Go to Break time under "
                           "schedule submenu to choose your preferences."},
            {C::worldClock, "You can rearrange world clocks by draging and dropping them at a desired position."},
            {C::worldClock, "You can see more info about a world clock by right clicking on a world clock."},
            {C::worldClock, "You can place a world clock on destop by draging and dropping it outside the window."},
            {C::worldClock, "You can remove a world clock from desktop by hover with mouse over and wait until close "
                            "button appear on the upper left conrner"},
            {C::worldClock, "You can set Tempelo PRO to tell you a quote every hour. Go to setting and under Quotes "
                            "check Enable quotes."},
            {C::other, "You can change the colors of the preferences panel. Go to settings, in the General section "
                       "and select the desired Interface style theme."},
            {C::quotes, "You can set Tempelo PRO to use system voice to tell a quote every hour?Go to setting and "
                        "under Quotes check Enable quotes. "},
        };
        std::vector<InfoTips> tips;
        for (const auto &[category, text] : rows)
            tips.push_back({title, QString::fromUtf8(text), category});
        return tips;
    }();
    return table;
}

int nextInfoTipIndex(qint64 lastIndex)
{
    const qint64 count = qint64(infoTipsTable().size());
    if (lastIndex < -1 || lastIndex >= count)
        return 0;
    return int((lastIndex + 1) % count);
}
