/*
 * Checks the process list against an invented proc tree, where each accepted or rejected entry is
 * known beforehand, and against the live machine, where the test can vouch only for its own
 * process. In the invented case the records are flattened to lines of text, so one comparison
 * covers their fields, their order and the absence of damaged entries.
 */
#include "TestMain.h"

#include "MachineTrees.h"
#include "NamedPipe.h"

#include "platform/RunningProcesses.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

namespace tst_RunningProcesses {

using tempelo_test::MachineTree;

namespace {

QString describe(const ProcessInfo &p)
{
    // Each arg call fills the lowest-numbered marker left, so the calls must stay in this order;
    // the quotes show where a name with spaces ends.
    return QStringLiteral("%1 %2 %3 %4 \"%5\" %6 %7")
        .arg(p.pid)
        .arg(p.ppid)
        .arg(p.pgid)
        .arg(p.uid)
        .arg(p.command)
        .arg(p.arch)
        .arg(p.status);
}

// Keeps the order of the list, so comparing the lines also checks the sorting.
QStringList describe(const QList<ProcessInfo> &list)
{
    QStringList lines;
    for (const ProcessInfo &p : list)
        lines << describe(p);
    return lines;
}

} // namespace

class TestRunningProcesses : public QObject
{
    Q_OBJECT

private slots:
    // Every process of the tree in pid order, with its parent, group,
    // effective user, name (spaces and parentheses and all) and run state;
    // a process whose files are damaged, refused or gone is left out.
    void processList()
    {
        // The expected systemd and bash lines come from the tree as writeLaptop leaves it.
        const MachineTree tree;
        tempelo_test::writeLaptop(tree);
        // A name may itself hold parentheses, so the fields start after the last closing one: 4242
        // yields R, parent 377 and group 4242. The second Uid number is the effective user, hence
        // 1001 and not 1000.
        tree.put({
            {"proc/12/stat", "12 (kworker/0:1-events) I 2 0 0 0 -1 0\n"},
            {"proc/12/status", "Name:\tkworker/0:1-events\nUid:\t0\t0\t0\t0\n"},
            {"proc/4242/stat", "4242 (Web (Content) x) R 377 4242 377 34816 4242 0\n"},
            {"proc/4242/status", "Name:\tWeb (Content) x\nUid:\t1000\t1001\t1000\t1000\n"},
            {"proc/4300/stat", "4300 (zombie) Z 4242 4242 377 0 -1 0\n"},
            {"proc/4300/status", "Name:\tzombie\nUid:\t1000\t1000\t1000\t1000\n"},
            {"proc/4301/stat", "4301 (stopped) T 377 4301 377 0 -1 0\n"},
            {"proc/4301/status", "Name:\tstopped\nUid:\t1000\t1000\t1000\t1000\n"},
            // Damaged: no closing parenthesis, another pid, no user, a
            // state of two letters, gone before its status was read.
            {"proc/5000/stat", "5000 (cut"},
            {"proc/5000/status", "Uid:\t0\t0\t0\t0\n"},
            {"proc/5001/stat", "6001 (other) S 1 1 1 0 -1 0\n"},
            {"proc/5001/status", "Uid:\t0\t0\t0\t0\n"},
            {"proc/5002/stat", "5002 (nouser) S 1 1 1 0 -1 0\n"},
            {"proc/5002/status", "Name:\tnouser\n"},
            {"proc/5003/stat", "5003 (odd) SS 1 1 1 0 -1 0\n"},
            {"proc/5003/status", "Uid:\t0\t0\t0\t0\n"},
            {"proc/5004/stat", "5004 (gone) S 1 1 1 0 -1 0\n"},
        });
        tree.put("proc/5005/status", "Uid:\t0\t0\t0\t0\n");
        // Opening a pipe that has no writer for reading normally blocks, so a plain read of this
        // stat would hang the listing.
        const tempelo_test::NamedPipe pipe(tree.path("proc/5005/stat"));
        QCOMPARE(describe(RunningProcesses::processList(tree.root())),
                 (QStringList{
                     "1 0 1 0 \"systemd\" -1 3",
                     "12 2 0 0 \"kworker/0:1-events\" -1 3",
                     "377 1 377 1000 \"bash\" -1 3",
                     "4242 377 4242 1001 \"Web (Content) x\" -1 2",
                     "4300 4242 4242 1000 \"zombie\" -1 5",
                     "4301 377 4301 1000 \"stopped\" -1 4",
                 }));
        // A root that does not exist gives an empty list.
        QVERIFY(RunningProcesses::processList(tree.path("nowhere")).isEmpty());
    }

    // This process is in the machine's list as the kernel knows it.
    void liveMachine()
    {
        QElapsedTimer clock;
        clock.start();
        const QList<ProcessInfo> list = RunningProcesses::processList();
        const qint64 took = clock.elapsed();
        const auto self =
            std::find_if(list.begin(), list.end(), [](const ProcessInfo &p) { return p.pid == getpid(); });
        // Must come before self is dereferenced; a failed QVERIFY returns from the test.
        QVERIFY(self != list.end());
        QCOMPARE(self->ppid, int(getppid()));
        QCOMPARE(self->pgid, int(getpgrp()));
        QCOMPARE(self->uid, int(geteuid()));
        // The kernel keeps 15 characters of a name: tst_RunningProcesses would be listed as
        // tst_RunningProc.
        QCOMPARE(self->command, QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15));
        // The process is on a processor while it reads its own entry, so it sees itself running.
        QCOMPARE(self->status, qint32(ProcessInfo::Running));
        QCOMPARE(self->arch, -1);
        // The time is reported but not held to a limit, as it depends on the machine.
        qInfo("%lld processes listed in %lld ms", qlonglong(list.size()), took);
    }
};

TEMPELO_TEST_MAIN(TestRunningProcesses)

} // namespace tst_RunningProcesses

#include "tst_RunningProcesses.moc"
