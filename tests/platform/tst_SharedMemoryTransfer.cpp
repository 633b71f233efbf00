/*
 * Checks that the decision about shared memory and its effect on the environment agree. Each table
 * row gives the user's setting and the face's choice; the test asks for the decision first, then
 * puts the setting in the real environment, applies the choice and looks at what is left there.
 * The variable is state of the whole process, so it is cleared between rows.
 */
#include "TestMain.h"

#include "platform/SharedMemoryTransfer.h"

#include <optional>

namespace tst_SharedMemoryTransfer {

namespace {
constexpr char kVariable[] = "QT_XCB_NO_MITSHM";
} // namespace

// The choice of shared memory for the frames, and the environment that
// makes Qt follow it: the face's choice unless the user set the variable.
class TestSharedMemoryTransfer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each row, even a failed one, so a value set by one row cannot pass
    // for the user's in the next.
    void cleanup() { qunsetenv(kVariable); }

    void followsTheUserElseTheFace_data()
    {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QByteArray>("userValue");
        QTest::addColumn<bool>("facePays");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<bool>("setAfter");
        QTest::addColumn<QByteArray>("valueAfter");
        QTest::newRow("unset, the face pays") << false << QByteArray() << true << true << false << QByteArray();
        QTest::newRow("unset, the face does not pay") << false << QByteArray() << false << false << true
                                                      << QByteArray("1");
        // The presence of the variable turns shared memory off, whatever its value, so honouring a
        // 0 means removing it.
        QTest::newRow("user says 0 where it does not pay") << true << QByteArray("0") << false << true << false
                                                           << QByteArray();
        QTest::newRow("user says 1 where it pays") << true << QByteArray("1") << true << false << true
                                                   << QByteArray("1");
        QTest::newRow("user says yes where it pays") << true << QByteArray("yes") << true << false << true
                                                     << QByteArray("yes");
        // Set but empty still counts as set, so the user's choice beats the face's.
        QTest::newRow("user sets it empty where it pays") << true << QByteArray() << true << false << true
                                                          << QByteArray();
    }
    void followsTheUserElseTheFace()
    {
        QFETCH(bool, userSet);
        QFETCH(QByteArray, userValue);
        QFETCH(bool, facePays);
        QFETCH(bool, wanted);
        QFETCH(bool, setAfter);
        QFETCH(QByteArray, valueAfter);
        // An absent optional means unset, which an empty value could not express.
        const std::optional<QByteArray> user = userSet ? std::optional<QByteArray>(userValue) : std::nullopt;
        QCOMPARE(SharedMemoryTransfer::wanted(user, facePays), wanted);
        // Left out for unset rows, since even an empty value would make the variable exist.
        if (userSet)
            qputenv(kVariable, userValue);
        SharedMemoryTransfer::applyBeforeConnecting(facePays);
        // Qt uses shared memory exactly when the variable is unset.
        QCOMPARE(qEnvironmentVariableIsSet(kVariable), setAfter);
        QCOMPARE(!qEnvironmentVariableIsSet(kVariable), wanted);
        // qgetenv gives an empty result for both an unset and an empty variable, so this check
        // needs the one on setAfter beside it.
        QCOMPARE(qgetenv(kVariable), valueAfter);
    }
};

TEMPELO_TEST_MAIN(TestSharedMemoryTransfer)

} // namespace tst_SharedMemoryTransfer

#include "tst_SharedMemoryTransfer.moc"
