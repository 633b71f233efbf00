#pragma once

// Small /proc and /sys trees of made-up machines, for the readings that take
// a root in place of "/": a laptop whose battery charges at 57 %, a desktop
// with only a mouse's battery, a virtual machine without thermal zones,
// cpufreq or a model name, and files the kernel would never write.

#include "FileFixtures.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace tempelo_test {

class MachineTree
{
public:
    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    void put(const QString &relative, const QByteArray &bytes) const { writeFile(path(relative), bytes); }
    void put(std::initializer_list<std::pair<const char *, QByteArray>> files) const
    {
        for (const auto &[relative, bytes] : files)
            put(QString::fromLatin1(relative), bytes);
    }

private:
    QTemporaryDir m_dir;
};

// x86: one package, the given cores with two threads each.
inline QByteArray x86Cpuinfo(int cores)
{
    QByteArray text;
    for (int thread = 0; thread < cores * 2; ++thread)
        text += "processor\t: " + QByteArray::number(thread) + "\nvendor_id\t: GenuineIntel\nmodel name\t: Some CPU\n"
                "physical id\t: 0\nsiblings\t: " + QByteArray::number(cores * 2) + "\ncore id\t\t: "
                + QByteArray::number(thread % cores) + "\ncpu cores\t: " + QByteArray::number(cores) + "\n\n";
    return text;
}

// Four threads on two cores, 16 GiB, up 4 d 3 h 2 min 1 s, the processor
// held to 80 % by one of its cpufreq policies, two cool thermal zones, and
// a battery at 57 % charging from the mains, 31.2 degrees warm.
inline void writeLaptop(const MachineTree &t)
{
    t.put({
        {"proc/cpuinfo", x86Cpuinfo(2)},
        {"proc/meminfo", "MemTotal:       16777216 kB\nMemFree:         2000000 kB\n"},
        {"proc/loadavg", "1.50 0.75 6.00 3/412 9999\n"},
        {"proc/uptime", "356521.47 1200000.00\n"},
        {"proc/1/stat", "1 (systemd) S 0 1 1 0 -1 4194560 0 0\n"},
        {"proc/1/status", "Name:\tsystemd\nUid:\t0\t0\t0\t0\n"},
        {"proc/377/stat", "377 (bash) S 1 377 377 0 -1 0 0 0\n"},
        {"proc/377/status", "Name:\tbash\nUid:\t1000\t1000\t1000\t1000\n"},
        {"proc/self/stat", "377 (bash) S 1 377 377 0 -1 0 0 0\n"},
        {"sys/devices/system/cpu/online", "0-3\n"},
        {"sys/devices/system/cpu/cpufreq/policy0/scaling_max_freq", "2400000\n"},
        {"sys/devices/system/cpu/cpufreq/policy0/cpuinfo_max_freq", "3000000\n"},
        {"sys/devices/system/cpu/cpufreq/policy1/scaling_max_freq", "3000000\n"},
        {"sys/devices/system/cpu/cpufreq/policy1/cpuinfo_max_freq", "3000000\n"},
        {"sys/class/dmi/id/product_name", "Lemur Pro\n"},
        {"sys/class/thermal/thermal_zone0/type", "acpitz\n"},
        {"sys/class/thermal/thermal_zone0/temp", "45000\n"},
        {"sys/class/thermal/thermal_zone0/trip_point_0_type", "critical\n"},
        {"sys/class/thermal/thermal_zone0/trip_point_0_temp", "105000\n"},
        {"sys/class/thermal/thermal_zone1/type", "x86_pkg_temp\n"},
        {"sys/class/thermal/thermal_zone1/temp", "61000\n"},
        {"sys/class/thermal/thermal_zone1/trip_point_0_type", "passive\n"},
        {"sys/class/thermal/thermal_zone1/trip_point_0_temp", "95000\n"},
        {"sys/class/thermal/cooling_device0/type", "Processor\n"},
        {"sys/class/power_supply/AC/type", "Mains\n"},
        {"sys/class/power_supply/AC/online", "1\n"},
        {"sys/class/power_supply/BAT0/type", "Battery\n"},
        {"sys/class/power_supply/BAT0/present", "1\n"},
        {"sys/class/power_supply/BAT0/status", "Charging\n"},
        {"sys/class/power_supply/BAT0/capacity", "57\n"},
        {"sys/class/power_supply/BAT0/charge_now", "2850000\n"},
        {"sys/class/power_supply/BAT0/charge_full", "5000000\n"},
        {"sys/class/power_supply/BAT0/charge_full_design", "5200000\n"},
        {"sys/class/power_supply/BAT0/current_now", "1000000\n"},
        {"sys/class/power_supply/BAT0/cycle_count", "123\n"},
        {"sys/class/power_supply/BAT0/temp", "312\n"},
    });
}

// Eight threads on four cores, no battery of its own (the mouse's does not
// power the machine), no mains supply published.
inline void writeDesktop(const MachineTree &t)
{
    t.put({
        {"proc/cpuinfo", x86Cpuinfo(4)},
        {"proc/meminfo", "MemTotal:       33554432 kB\n"},
        {"proc/loadavg", "9.00 4.00 0.50 1/1000 4242\n"},
        {"proc/uptime", "59.99 400.00\n"},
        {"proc/2/stat", "2 (kthreadd) S 0 0 0 0 -1 0 0 0\n"},
        {"sys/devices/system/cpu/online", "0-7\n"},
        {"sys/devices/system/cpu/cpufreq/policy0/scaling_max_freq", "4200000\n"},
        {"sys/devices/system/cpu/cpufreq/policy0/cpuinfo_max_freq", "4200000\n"},
        {"sys/class/dmi/id/product_name", "To Be Filled By O.E.M.\n"},
        {"sys/class/thermal/thermal_zone0/temp", "38000\n"},
        {"sys/class/power_supply/hidpp_battery_0/type", "Battery\n"},
        {"sys/class/power_supply/hidpp_battery_0/scope", "Device\n"},
        {"sys/class/power_supply/hidpp_battery_0/status", "Discharging\n"},
        {"sys/class/power_supply/hidpp_battery_0/capacity", "40\n"},
    });
}

// A virtual machine: processors without cores in cpuinfo or topology, and
// nothing of cpufreq, thermal zones, power supplies or a model.
inline void writeVirtualMachine(const MachineTree &t)
{
    t.put({
        {"proc/cpuinfo", "processor\t: 0\nmodel name\t: QEMU Virtual CPU\n\n"
                         "processor\t: 1\nmodel name\t: QEMU Virtual CPU\n\n"},
        {"proc/meminfo", "MemTotal:        2097152 kB\n"},
        {"proc/loadavg", "0.00 0.00 0.00 1/90 300\n"},
        {"proc/uptime", "0.50 0.90\n"},
        {"proc/1/stat", "1 (init) S 0 1 1 0 -1 0 0 0\n"},
        {"proc/1/status", "Name:\tinit\nUid:\t0\t0\t0\t0\n"},
        {"sys/devices/system/cpu/online", "0-1\n"},
    });
}

// Every file where the kernel would put it, none as the kernel writes it.
inline void writeGarbled(const MachineTree &t)
{
    t.put({
        {"proc/cpuinfo", "\x01\x02 no processors here\n:\n::::\n"},
        {"proc/meminfo", "MemTotal: lots\n"},
        {"proc/loadavg", "high higher highest\n"},
        {"proc/uptime", "-5 -5\n"},
        {"proc/7/stat", "7 (cut off"},
        {"proc/7/status", "Uid: none\n"},
        {"sys/devices/system/cpu/online", "3-1\n"},
        {"sys/devices/system/cpu/cpufreq/policy0/scaling_max_freq", "fast\n"},
        {"sys/devices/system/cpu/cpufreq/policy0/cpuinfo_max_freq", "0\n"},
        {"sys/class/dmi/id/product_name", "   \n"},
        {"sys/class/thermal/thermal_zone0/temp", "warm\n"},
        {"sys/class/thermal/thermal_zone0/trip_point_0_type", "critical\n"},
        {"sys/class/thermal/thermal_zone0/trip_point_0_temp", "1\n"},
        {"sys/class/power_supply/BAT0/type", "Battery\n"},
        {"sys/class/power_supply/BAT0/status", "\xff\xfe\n"},
        {"sys/class/power_supply/BAT0/charge_now", "many\n"},
        {"sys/class/power_supply/BAT0/charge_full", "-1\n"},
        {"sys/class/power_supply/BAT0/capacity", "570\n"},
        {"sys/class/power_supply/BAT0/cycle_count", "12 13\n"},
        {"sys/class/power_supply/BAT0/temp", "99999999999\n"},
        {"sys/class/power_supply/BAT0/time_to_empty_now", "soon\n"},
    });
}

enum class Machine { Laptop, Desktop, VirtualMachine, Garbled, Empty };

// The tree of one of the machines above; an empty machine has no files.
inline void writeMachine(const MachineTree &t, Machine machine)
{
    switch (machine) {
    case Machine::Laptop:
        writeLaptop(t);
        break;
    case Machine::Desktop:
        writeDesktop(t);
        break;
    case Machine::VirtualMachine:
        writeVirtualMachine(t);
        break;
    case Machine::Garbled:
        writeGarbled(t);
        break;
    case Machine::Empty:
        break;
    }
}

} // namespace tempelo_test
