#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/SpeechSource.h"
#include "platform/SpeechSynthesis.h"
#include "platform/SpeechUtterance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace tst_SpeechSynthesis {

namespace {

// Forty-four words in three sentences, as a quote of the hour runs.
const char *const kQuote = "The best way to predict the future is to invent it. Life is what happens to you while "
                           "you are busy making other plans. In the middle of every difficulty lies opportunity, and "
                           "a journey of a thousand miles begins with a single step.";
constexpr int kQuoteWords = 44;

// Everything the line's source gives, read as the engine reads: whatever is
// ready each period, until the source ends.
std::vector<float> playThrough(SpeechSource &source, int timeoutMs = 30000)
{
    std::vector<float> all;
    std::vector<float> period(size_t(480) * AudioEngine::channels);
    QElapsedTimer clock;
    clock.start();
    while (!source.atEnd() && clock.elapsed() < timeoutMs) {
        const qsizetype got = source.read(period.data(), 480);
        all.insert(all.end(), period.begin(), period.begin() + got * AudioEngine::channels);
        if (got < 480 && !source.atEnd())
            QThread::msleep(1);
    }
    return all;
}

// The flite voices whose libraries this process has mapped.
QStringList loadedVoices()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    static const QRegularExpression voice(QStringLiteral("libflite_cmu_us_(\\w+)\\.so"));
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (const QRegularExpressionMatch m = voice.match(QString::fromUtf8(line)); m.hasMatch() && !found.contains(m.captured(1)))
            found << m.captured(1);
    return found;
}

double rms(const std::vector<float> &frames)
{
    double sum = 0;
    for (float v : frames)
        sum += double(v) * v;
    return frames.empty() ? 0 : std::sqrt(sum / double(frames.size()));
}

} // namespace

// flite's speech itself, made on its thread and read as the engine reads it.
class TestSpeechSynthesis : public QObject
{
    Q_OBJECT

private slots:
    // Nothing of a voice is in memory until it speaks, and then that voice
    // alone: each voice's library holds megabytes once loaded. First here,
    // before another case has spoken.
    void aVoiceLoadsWhenItFirstSpeaks()
    {
        if (SpeechSynthesis::enginesStarted() > 0)
            QSKIP("this process has spoken already");
        QCOMPARE(loadedVoices(), QStringList());
        const std::shared_ptr<SpeechUtterance> heard = SpeechSynthesis::instance().speak(
            QStringLiteral("Anna has apples."), QStringLiteral("slt"), 160);
        QVERIFY(heard->waitUntilSettled(30000));
        QCOMPARE(heard->state(), SpeechUtterance::State::Done);
        QCOMPARE(loadedVoices(), QStringList{"slt"});
    }

    // The voice menus keep the names they showed before, the default first,
    // and each of them speaks; a name flite lacks ("Alex", the hourly
    // quote's) and no name speak with the default voice.
    void everyListedVoiceSpeaks_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("speaksAs");
        for (const QString &voice : SpeechSynthesis::voiceNames())
            QTest::newRow(qPrintable(voice)) << voice << voice;
        QTest::newRow("Alex") << "Alex" << "awb";
        QTest::newRow("none") << "" << "awb";
    }
    void everyListedVoiceSpeaks()
    {
        QFETCH(QString, voice);
        QFETCH(QString, speaksAs);
        QCOMPARE(SpeechSynthesis::voiceNames(), (QStringList{"awb", "slt", "rms", "kal16", "kal"}));

        const std::shared_ptr<SpeechUtterance> heard = SpeechSynthesis::instance().speak(
            QStringLiteral("Anna has apples."), voice, 160);
        SpeechSource source(heard);
        const std::vector<float> frames = playThrough(source);
        QCOMPARE(heard->state(), SpeechUtterance::State::Done);
        QVERIFY(source.error().isEmpty());
        const double seconds = double(frames.size()) / AudioEngine::channels / AudioEngine::sampleRate;
        QVERIFY2(seconds > 0.6 && seconds < 3, qPrintable(QString::number(seconds)));
        QCOMPARE(source.length(), qint64(frames.size()) / AudioEngine::channels);
        QVERIFY2(rms(frames) > 0.01, qPrintable(QString::number(rms(frames))));

        const std::shared_ptr<SpeechUtterance> reference = SpeechSynthesis::instance().speak(
            QStringLiteral("Anna has apples."), speaksAs, 160);
        QVERIFY(reference->waitUntilSettled(30000));
        QCOMPARE(reference->size(), heard->size());
        QCOMPARE(reference->sampleRate(), heard->sampleRate());
    }

    // About 160 words a minute in every voice, whatever its own pace.
    void speaksAtTheSpeakersPace_data()
    {
        QTest::addColumn<QString>("voice");
        for (const QString &voice : SpeechSynthesis::voiceNames())
            QTest::newRow(qPrintable(voice)) << voice;
    }
    void speaksAtTheSpeakersPace()
    {
        QFETCH(QString, voice);
        const std::shared_ptr<SpeechUtterance> line =
            SpeechSynthesis::instance().speak(QString::fromLatin1(kQuote), voice, 160);
        QVERIFY(line->waitUntilSettled(30000));
        QCOMPARE(line->state(), SpeechUtterance::State::Done);
        const double minutes = double(line->size()) / line->sampleRate() / 60;
        const double pace = kQuoteWords / minutes;
        QVERIFY2(pace > 135 && pace < 185, qPrintable(QString::number(pace)));
    }

    // The source plays what is made as it comes: nothing yet is no end, and
    // the line is whole at the end however early reading began.
    void theSourceFollowsTheSynthesis()
    {
        const std::shared_ptr<SpeechUtterance> line =
            SpeechSynthesis::instance().speak(QString::fromLatin1(kQuote), QStringLiteral("slt"), 160);
        SpeechSource source(line);
        QCOMPARE(source.length(), qint64(-1));
        QVERIFY(!source.atEnd());
        const std::vector<float> frames = playThrough(source);
        QCOMPARE(line->state(), SpeechUtterance::State::Done);
        const qint64 expected = qint64(line->size()) * AudioEngine::sampleRate / line->sampleRate();
        QVERIFY2(std::abs(qint64(frames.size()) / AudioEngine::channels - expected) < 64,
                 qPrintable(QStringLiteral("%1 of %2").arg(frames.size() / 2).arg(expected)));
        // And again from the start, as after a pause of the sound server.
        QVERIFY(source.seek(0));
        QVERIFY(!source.atEnd());
        QCOMPARE(qint64(playThrough(source).size()), qint64(frames.size()));
    }

    // Each word the line speaks is found in the text, in UTF-16 places
    // past letters of several bytes, without the marks flite keeps on it;
    // a number read as two words is one word of the text, a dash none; and
    // each begins after the one before, within the line.
    void wordsAreFoundInTheText()
    {
        const QString text = QStringLiteral("\u201cCaf\u00e9 au lait\u201d \u2014 in 1990, Dr. Smith drank tea!");
        const std::shared_ptr<SpeechUtterance> line =
            SpeechSynthesis::instance().speak(text, QStringLiteral("slt"), 160);
        QVERIFY(line->waitUntilSettled(30000));
        QCOMPARE(line->state(), SpeechUtterance::State::Done);
        QStringList found;
        double before = -1;
        const double seconds = double(line->size()) / line->sampleRate();
        for (const SpeechUtterance::Word &word : line->words()) {
            found << text.mid(word.location, word.length);
            QVERIFY2(word.seconds > before && word.seconds < seconds, qPrintable(found.join(QLatin1Char('|'))));
            before = word.seconds;
        }
        QCOMPARE(found, (QStringList{"Caf\u00e9", "au", "lait", "in", "1990", "Dr", "Smith", "drank", "tea"}));
    }

    // A new line replaces the one being made or spoken: the old one stops
    // at once for its listener and its making ends, the new one is whole,
    // and one flite engine served them all.
    void aNewLineReplacesTheOneBefore()
    {
        QString longText;
        // flite reads a whole line before its first piece: long enough to
        // be spoken for minutes, short enough to start soon on a busy machine.
        for (int i = 0; i < 16; ++i)
            longText += QString::fromLatin1(kQuote) + u' ';
        const std::shared_ptr<SpeechUtterance> first =
            SpeechSynthesis::instance().speak(longText, QStringLiteral("awb"), 160);
        SpeechSource firstSource(first);
        QTRY_VERIFY_WITH_TIMEOUT(first->size() > 0, 30000);
        std::vector<float> period(size_t(480) * AudioEngine::channels);
        QVERIFY(firstSource.read(period.data(), 480) > 0);

        const std::shared_ptr<SpeechUtterance> second =
            SpeechSynthesis::instance().speak(QStringLiteral("Anna has apples."), QStringLiteral("kal"), 160);
        QCOMPARE(first->state(), SpeechUtterance::State::Cancelled);
        QVERIFY(firstSource.atEnd());
        QCOMPARE(firstSource.read(period.data(), 480), qsizetype(0));
        QVERIFY(second->waitUntilSettled(30000));
        QCOMPARE(second->state(), SpeechUtterance::State::Done);
        // The long line stopped being made well before its end (some
        // four minutes of speech).
        QVERIFY2(first->size() < qsizetype(first->sampleRate()) * 60,
                 qPrintable(QString::number(first->size())));
        QCOMPARE(SpeechSynthesis::enginesStarted(), 1);
    }
};

TEMPELO_TEST_MAIN(TestSpeechSynthesis)

} // namespace tst_SpeechSynthesis

#include "tst_SpeechSynthesis.moc"
