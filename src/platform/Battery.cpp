/*
 * Turns the small text files of the kernel's power-supply folders into battery readings. open()
 * picks one supply and keeps its folder name in m_service; value() and status() read single files
 * below it and give nothing while that name is empty, so the properties built on them need no
 * closed check of their own. capacities() settles the unit for the capacity getters and charge(),
 * while status() steers timeRemaining() and the yes/no properties. No reading is kept between
 * calls, so two getters called in a row may describe different moments.
 */
#include "platform/Battery.h"

#include "platform/KernelFiles.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

const QString powerSupplies = QStringLiteral("sys/class/power_supply");

QString supplyFile(const QString &supply, const char *name)
{
    return powerSupplies + QLatin1Char('/') + supply + QLatin1Char('/') + QLatin1String(name);
}

// A supply that feeds the system, not a peripheral's own battery.
bool powersTheSystem(const QString &root, const QString &supply)
{
    // A supply without a scope file counts as the system's; only an explicit "Device" is turned
    // away.
    return KernelFiles::readValue(root, supplyFile(supply, "scope")).value_or("System") != "Device";
}

// Whole numbers rounded towards positive infinity: a / b for b > 0.
qint64 batteryCeilDiv(qint64 a, qint64 b)
{
    // Division truncates towards zero, which is already upwards for a negative a: 25 over 10 gives
    // 34 / 10 = 3, and -25 over 10 gives -2.
    return a >= 0 ? (a + b - 1) / b : -(-a / b);
}

int batteryCapacity(qint64 value)
{
    // A value too large for an int becomes -1, like an unreadable one, rather than a wrapped
    // number.
    return value >= 0 && value <= std::numeric_limits<int>::max() ? int(value) : -1;
}

} // namespace

Battery::Battery(QString root) : m_root(std::move(root)) {}

Battery::Result Battery::open()
{
    if (!m_service.isEmpty())
        return Result::StillOpen;
    for (const QString &supply : KernelFiles::entries(m_root, powerSupplies)) {
        // A missing "present" file does not rule a battery out; only a plain "0" does.
        if (KernelFiles::readValue(m_root, supplyFile(supply, "type")) != "Battery" || !powersTheSystem(m_root, supply)
            || KernelFiles::readValue(m_root, supplyFile(supply, "present")) == "0")
            continue;
        m_service = supply;
        return Result::Success;
    }
    return Result::NotFound;
}

Battery::Result Battery::close()
{
    m_service.clear();
    return Result::Success;
}

std::optional<qint64> Battery::value(const char *name) const
{
    if (m_service.isEmpty())
        return std::nullopt;
    return KernelFiles::readInteger(m_root, supplyFile(m_service, name));
}

QString Battery::status() const
{
    if (m_service.isEmpty())
        return {};
    return QString::fromLatin1(KernelFiles::readValue(m_root, supplyFile(m_service, "status")).value_or(QByteArray()));
}

Battery::Capacities Battery::capacities() const
{
    // Zero passes, so an empty battery reads 0 and stays distinct from the -1 of a missing file.
    const auto positive = [](std::optional<qint64> v) { return v && *v >= 0 ? *v : qint64(-1); };
    // A full value of zero falls through to the next source, which keeps a zero maximum out of the
    // division in charge().
    if (const auto full = value("charge_full"); full && *full > 0) { // µAh
        const auto milli = [](qint64 microAmpHours) { return microAmpHours < 0 ? qint64(-1) : microAmpHours / 1000; };
        return {milli(positive(value("charge_now"))), *full / 1000, milli(positive(value("charge_full_design")))};
    }
    if (const auto full = value("energy_full"); full && *full > 0) { // µWh
        // Charge is energy over voltage: µWh * 1000 / µV is mAh.
        const auto volts = value("voltage_min_design");
        // Decided once for all three numbers, so they share a unit and their ratio holds.
        // 50,000,000 µWh at 10,000,000 µV is 5000 mAh; without a voltage it stays 50,000 mWh.
        const bool toCharge = volts && *volts > 0;
        const auto convert = [&](qint64 microWattHours) {
            if (microWattHours < 0)
                return qint64(-1);
            return toCharge ? microWattHours * 1000 / *volts : microWattHours / 1000;
        };
        return {convert(positive(value("energy_now"))), convert(*full), convert(positive(value("energy_full_design")))};
    }
    if (const auto percent = value("capacity"); percent && *percent >= 0 && *percent <= 100)
        return {*percent, 100, -1};
    return {};
}

int Battery::currentCapacity() const
{
    return batteryCapacity(capacities().current);
}

int Battery::maxCapacity() const
{
    return batteryCapacity(capacities().maximum);
}

int Battery::designCapacity() const
{
    return batteryCapacity(capacities().design);
}

int Battery::cycleCount() const
{
    return batteryCapacity(value("cycle_count").value_or(-1));
}

int Battery::designCycleCount() const
{
    return -1;
}

int Battery::timeRemaining() const
{
    const QString now = status();
    // Answered before any estimate or rate is read, since a full battery needs neither.
    if (now == QLatin1String("Full"))
        return 0;
    const bool charging = now == QLatin1String("Charging");
    if (!charging && now != QLatin1String("Discharging"))
        return -1;
    // The estimate is in seconds; the division drops the part minute, so 59 seconds reads 0.
    if (const auto estimate = value(charging ? "time_to_full_now" : "time_to_empty_now"); estimate && *estimate >= 0)
        return batteryCapacity(*estimate / 60);
    // Else from the present rate: charge over current, or energy over power.
    for (const auto &[stored, full, rate] : {std::tuple("charge_now", "charge_full", "current_now"),
                                             std::tuple("energy_now", "energy_full", "power_now")}) {
        const auto left = value(stored), top = value(full), flow = value(rate);
        // A missing file or a zero rate, which cannot be divided by, moves on to the energy files.
        if (!left || !top || !flow || *flow == 0 || *left < 0)
            continue;
        // Status gives the direction, so the rate's sign is dropped below. Discharging with
        // 3,000,000 µAh left at 1,500,000 µA gives 3,000,000 * 60 / 1,500,000 = 120 minutes. A
        // charge already above the full mark would give a negative amount, and reads 0.
        const qint64 amount = charging ? *top - *left : *left;
        return amount < 0 ? 0 : batteryCapacity(amount * 60 / std::abs(*flow));
    }
    return -1;
}

bool Battery::externalConnected() const
{
    if (m_service.isEmpty())
        return false;
    // Tells "supplies were read and all are offline", a firm no, from "none could be read", where
    // the battery's own status has to answer.
    bool published = false;
    for (const QString &supply : KernelFiles::entries(m_root, powerSupplies)) {
        if (KernelFiles::readValue(m_root, supplyFile(supply, "type")) == "Battery" || !powersTheSystem(m_root, supply))
            continue;
        const auto online = KernelFiles::readInteger(m_root, supplyFile(supply, "online"));
        if (!online)
            continue;
        if (*online > 0)
            return true;
        published = true;
    }
    if (published)
        return false;
    const QString now = status();
    return now == QLatin1String("Charging") || now == QLatin1String("Full") || now == QLatin1String("Not charging");
}

bool Battery::isCharging() const
{
    return status() == QLatin1String("Charging");
}

bool Battery::fullyCharged() const
{
    return status() == QLatin1String("Full");
}

double Battery::charge() const
{
    // In whole numbers: 2850 of 5000 is 57, where 2850.0 / 5000 * 100 is a
    // hair under 57 and would round down to 56.
    const Capacities c = capacities();
    if (c.current < 0 || c.maximum <= 0)
        return -1;
    return double(c.current * 100 / c.maximum);
}

QString Battery::timeRemainingFormatted() const
{
    const int minutes = timeRemaining();
    if (minutes < 0)
        return {};
    // 125 minutes gives "2:05", and a full battery "0:00".
    return QString::asprintf("%d:%02d", minutes / 60, minutes % 60);
}

double Battery::temperature(TemperatureUnit unit) const
{
    // The kernel counts tenths of a degree Celsius; whole numbers keep the
    // rounding up exact.
    const auto tenths = value("temp");
    // Anything beyond 10,000 degrees either way counts as unreadable, which also keeps the
    // products below far from overflow.
    if (!tenths || std::abs(*tenths) > 100'000)
        return std::numeric_limits<double>::quiet_NaN();
    switch (unit) {
    case TemperatureUnit::Fahrenheit:
        // Both sides are scaled by 100 to stay whole: 251 tenths (25.1 °C) is 4518 + 3200 = 7718
        // hundredths, so 78 °F.
        return double(batteryCeilDiv(*tenths * 18 + 3200, 100));
    case TemperatureUnit::Kelvin:
        return double(batteryCeilDiv(*tenths * 10 + 27315, 100));
    case TemperatureUnit::Celsius:
        break;
    }
    return double(batteryCeilDiv(*tenths, 10));
}
