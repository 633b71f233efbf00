#include "TestMain.h"

#include "clocks/face/FrameScheduler.h"

#include <vector>

namespace tst_FrameScheduler {

namespace {

constexpr std::int64_t ms = 1'000'000;

// Changes first at `phase`, then `step` after wherever it was last drawn: a
// part that moves a pixel in each step.
class PacedPart : public FramePart
{
public:
    PacedPart(std::int64_t step, std::int64_t phase) : m_step(step), m_phase(phase) {}
    bool isMoving() const override { return true; }
    std::int64_t nextChangeAfter(std::int64_t drawnNs) const override
    {
        return drawnNs < m_phase ? m_phase : drawnNs + m_step;
    }
    int changedRects(std::int64_t, std::int64_t toNs, QRectF *out) const override
    {
        draws.push_back(toNs);
        out[0] = QRectF(0, 0, 1, 1);
        return 1;
    }
    mutable std::vector<std::int64_t> draws;

private:
    std::int64_t m_step, m_phase;
};

} // namespace

class TestFrameScheduler : public QObject
{
    Q_OBJECT

private slots:
    // Frames over two seconds at a 40 ms display rate. Parts that move at one
    // pace fall into the same frames whatever their phases, and no part is
    // ever drawn later than it is due or more than one frame early.
    void partsAtOnePaceShareFrames_data()
    {
        QTest::addColumn<QList<qint64>>("steps");  // ms
        QTest::addColumn<QList<qint64>>("phases"); // ms
        QTest::addColumn<int>("frames");
        QTest::newRow("one part, 80 ms") << QList<qint64>{80} << QList<qint64>{0} << 25;
        QTest::newRow("two parts in phase") << QList<qint64>{80, 80} << QList<qint64>{0, 0} << 25;
        QTest::newRow("two parts half a step apart") << QList<qint64>{80, 80} << QList<qint64>{0, 40} << 25;
        QTest::newRow("three parts, odd phases") << QList<qint64>{80, 80, 80} << QList<qint64>{0, 13, 57} << 26; // one frame to fall in step
        QTest::newRow("fast part carries a slow one") << QList<qint64>{40, 200} << QList<qint64>{0, 20} << 50;
        QTest::newRow("paces near the rate") << QList<qint64>{45, 70} << QList<qint64>{0, 10} << 44;
    }
    void partsAtOnePaceShareFrames()
    {
        QFETCH(QList<qint64>, steps);
        QFETCH(QList<qint64>, phases);
        QFETCH(int, frames);
        std::int64_t now = 0;
        FrameScheduler scheduler([&] { return now; }, [](const QRectF &) {});
        scheduler.setMinimumInterval(40 * ms);
        std::vector<std::unique_ptr<PacedPart>> parts;
        for (int i = 0; i < steps.size(); ++i) {
            parts.push_back(std::make_unique<PacedPart>(steps[i] * ms, phases[i] * ms));
            scheduler.addPart(parts.back().get());
        }
        scheduler.resetAll(0);
        int wakes = 0;
        std::int64_t last = 0;
        while (scheduler.nextWakeNs() <= 2000 * ms) {
            now = scheduler.nextWakeNs();
            QVERIFY(now - last >= 40 * ms || wakes == 0);
            last = now;
            scheduler.wake(now);
            ++wakes;
        }
        QCOMPARE(wakes, frames);
        for (const auto &part : parts) {
            std::int64_t drawn = 0;
            for (std::int64_t at : part->draws) {
                const std::int64_t due = part->nextChangeAfter(drawn);
                QVERIFY2(at <= std::max(due, drawn + 40 * ms) + 2 * ms, "drawn late");
                QVERIFY2(at >= due - 40 * ms, "drawn more than a frame early");
                drawn = at;
            }
        }
    }
};

TEMPELO_TEST_MAIN(TestFrameScheduler)

} // namespace tst_FrameScheduler

#include "tst_FrameScheduler.moc"
