#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The machine's battery as the kernel's power-supply class publishes it
// (/sys/class/power_supply). Nothing in the program shows it. open() finds
// the first battery that powers the system (a mouse's or a headset's does
// not); every property then reads its files afresh through UserFile, so a
// reading never waits on a file and any thread may make it. A property that
// cannot be read, or asked of a closed battery, is -1 (false for the yes/no
// ones, not a number for the temperature). `root` stands for "/", so a test
// reads a tree of its own.
class Battery
{
public:
    enum class Result { Success, StillOpen, NotFound };
    enum class TemperatureUnit { Celsius, Fahrenheit, Kelvin };

    explicit Battery(QString root = QStringLiteral("/"));

    // StillOpen when already open, NotFound without a battery.
    Result open();
    // Forgets the battery.
    Result close();
    // The battery's folder under the power-supply class; empty while closed.
    QString service() const { return m_service; }

    // In mAh where the kernel counts charge or gives the design voltage,
    // else in mWh; the kernel's percentage (of a maximum of 100) where it
    // publishes nothing else. The design capacity has no such stand-in.
    int currentCapacity() const;
    int maxCapacity() const;
    int designCapacity() const;
    int cycleCount() const;
    // Linux publishes no design cycle count: always -1.
    int designCycleCount() const;
    // Minutes to empty while discharging, to full while charging, 0 when
    // full; the kernel's own estimate where it gives one, else from the
    // present rate.
    int timeRemaining() const;
    // A mains or USB supply online; where none is published, a battery that
    // charges, is full or is held from charging.
    bool externalConnected() const;
    bool isCharging() const;
    bool fullyCharged() const;

    // Whole percent, rounded down: current over maximum capacity.
    double charge() const;
    // "h:mm" of timeRemaining; "" when it cannot be read.
    QString timeRemainingFormatted() const;
    // Whole degrees, rounded up.
    double temperature(TemperatureUnit unit = TemperatureUnit::Celsius) const;

private:
    struct Capacities
    {
        qint64 current = -1, maximum = -1, design = -1;
    };
    Capacities capacities() const;
    QString status() const;
    std::optional<qint64> value(const char *name) const;

    QString m_root;
    QString m_service;
};
