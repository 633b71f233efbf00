#include "TestMain.h"

#include "platform/FreedMemory.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <malloc.h>

#include <memory>
#include <thread>
#include <vector>

namespace tst_FreedMemory {

namespace {
// Runs a job on Qt's pool and waits until its thread is idle again (the
// pool's own waitForDone would end the thread too); the thread it ran on.
QPointer<QThread> freedMemoryRunOnPool()
{
    QSemaphore done;
    QPointer<QThread> worker;
    QThreadPool::globalInstance()->start([&] {
        worker = QThread::currentThread();
        done.release();
    });
    if (!done.tryAcquire(1, 5000))
        return {};
    while (QThreadPool::globalInstance()->activeThreadCount() > 0)
        QThread::msleep(1);
    return worker;
}

// A font made anew, so it looks its engine up again.
QFont freedMemoryFreshFont()
{
    return QFont(QGuiApplication::font().family(), 13);
}

QImage freedMemoryTextPicture(const QFont &font)
{
    QImage picture(120, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("12:34 Mon"));
    return picture;
}

// Bytes the allocator holds from the system for its heaps (large blocks
// mapped on their own aside).
qint64 heapBytes()
{
    return qint64(mallinfo2().arena);
}
} // namespace

// What a closed window freed goes back to the system: memory a worker
// thread allocated (the city table's read) as well as the GUI thread's, and
// the idle threads of Qt's pool end.
class TestFreedMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FreedMemory::keepOneHeap(); }

    // A program that has freed a large picture keeps free memory of up to
    // twice its size at a heap's top; a worker thread's heap of its own was
    // never trimmed then.
    void givesBackWhatAWorkerThreadAllocated()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator stands in for the heap this measures");
#endif
        {
            const std::unique_ptr<char[]> picture(new char[24 << 20]);
            picture[0] = 1;
        }
        const qint64 before = heapBytes();
        std::vector<std::unique_ptr<char[]>> rows;
        std::thread reader([&rows] {
            for (int i = 0; i < 16 * 1024; ++i) {
                rows.emplace_back(new char[1000]);
                rows.back()[0] = 1;
            }
        });
        reader.join();
        QVERIFY(heapBytes() - before >= qint64(15) << 20);
        rows.clear();
        rows.shrink_to_fit();
        FreedMemory::giveBack();
        QCOMPARE_LE(heapBytes() - before, qint64(1) << 20);
    }

    void endsTheIdleThreadsOfQtsPool()
    {
        const QPointer<QThread> worker = freedMemoryRunOnPool();
        QVERIFY(worker);
        FreedMemory::giveBack();
        QVERIFY(!worker);
    }

    // A thread at work is neither waited for nor stopped.
    void leavesAThreadAtWorkRunning()
    {
        QSemaphore started, release;
        QPointer<QThread> worker;
        QThreadPool::globalInstance()->start([&] {
            worker = QThread::currentThread();
            started.release();
            release.acquire();
        });
        QVERIFY(started.tryAcquire(1, 5000));
        FreedMemory::giveBack();
        QVERIFY(worker);
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 1);
        release.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    }

    // The preferences window drops Qt's cached font engines when it goes; the
    // alarm editor, closed in front of it, keeps them.
    void dropsCachedFontsOnlyWhenAsked_data()
    {
        QTest::addColumn<FreedMemory::Caches>("caches");
        QTest::addColumn<bool>("sameEngine");
        QTest::newRow("kept") << FreedMemory::Caches::kept << true;
        QTest::newRow("dropped") << FreedMemory::Caches::dropped << false;
    }

    void dropsCachedFontsOnlyWhenAsked()
    {
        QFETCH(FreedMemory::Caches, caches);
        QFETCH(bool, sameEngine);
        const QFont inUse = freedMemoryFreshFont();
        const QRawFont before = QRawFont::fromFont(inUse);
        QVERIFY(before.isValid());
        const QImage drawn = freedMemoryTextPicture(inUse);
        QCOMPARE(QRawFont::fromFont(freedMemoryFreshFont()) == before, true);
        auto *window = new QObject;
        FreedMemory::giveBackWhenGone(window, caches);
        delete window;
        QCoreApplication::processEvents();
        QCOMPARE(QRawFont::fromFont(freedMemoryFreshFont()) == before, sameEngine);
        // A font held across the drop, and one made after it, draw as before.
        QCOMPARE(freedMemoryTextPicture(inUse), drawn);
        QCOMPARE(freedMemoryTextPicture(freedMemoryFreshFont()), drawn);
    }

    // Several windows closing at once give back once now and once more later.
    void givesBackAgainAfterWhatTheClosedWindowQueued()
    {
        auto *window = new QObject;
        FreedMemory::giveBackWhenGone(window);
        delete window;
        FreedMemory::giveBackSoon();
        QCoreApplication::processEvents();
        // A picture scaled after the first give-back, on a thread of the pool.
        const QPointer<QThread> worker = freedMemoryRunOnPool();
        QVERIFY(worker);
        QTRY_VERIFY_WITH_TIMEOUT(!worker, 5000);
    }
};

TEMPELO_TEST_MAIN(TestFreedMemory)

} // namespace tst_FreedMemory

#include "tst_FreedMemory.moc"
