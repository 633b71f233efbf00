#include "KeyboardSteps.h"
#include "TestMain.h"
#include "ThemeResource.h"
#include "WindowReadability.h"

#include "ui/buttons/BorderedButton.h"
#include "ui/controls/text/WrappedTextView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/AlertWindow.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTextDocument>

namespace tst_AlertWindow {

// The program's own alert: over the window it is opened for, titled with the
// program's name, in the interface style, the keyboard on Ok.
class TestAlertWindow : public QObject
{
    Q_OBJECT

private slots:
    // It stands over its window, which takes nothing meanwhile, with the
    // keyboard on Ok; each key that closes it does, and it is gone.
    void opensOverItsWindowAndCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space on Ok") << int(Qt::Key_Space);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void opensOverItsWindowAndCloses()
    {
        QFETCH(int, key);
        QWidget owner;
        owner.resize(500, 400);
        QWidget *inside = new QWidget(&owner);
        tempelo_test::showActive(&owner);
        const QString message = QStringLiteral("\u201cNoise.mp3\u201d is not a sound that can be played.");
        QPointer<AlertWindow> alert = AlertWindow::present(inside, message);
        QVERIFY(alert);
        QCOMPARE(alert->windowTitle(), QStringLiteral("Tempelo PRO"));
        QCOMPARE(alert->parentWidget(), &owner);
        QCOMPARE(alert->windowModality(), Qt::WindowModal);
        QCOMPARE(alert->message(), message);
        QVERIFY(QTest::qWaitForWindowActive(alert));
        QTRY_VERIFY(alert->okButton()->hasFocus());
        QTest::keyClick(tempelo_test::keyTarget(alert), Qt::Key(key));
        QTRY_VERIFY(!alert);
        QVERIFY(owner.isVisible());
    }

    // The message and Ok read on the alert's ground in every style, and a
    // message with a long file name wraps inside the window, whole.
    void readsInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void readsInEveryStyle()
    {
        QFETCH(QString, style);
        initThemeResource();
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        const auto restore = qScopeGuard([] { InterfaceColors::restoreDefaults(); });
        const QString message = QStringLiteral("\u201c%1.flac\u201d cannot be played as an alarm sound, so it was not "
                                               "added.")
                                    .arg(QStringLiteral("Morning").repeated(12));
        QPointer<AlertWindow> alert = AlertWindow::present(nullptr, message);
        QVERIFY(alert);
        const auto closed = qScopeGuard([&alert] {
            if (alert)
                alert->close();
        });
        QVERIFY(QTest::qWaitForWindowExposed(alert));
        WrappedTextView *text = alert->messageView();
        QVERIFY(text->widestLine() <= text->viewport()->width());
        QVERIFY2(text->document()->size().height() <= text->viewport()->height() + 1,
                 qPrintable(QStringLiteral("%1 of text in %2").arg(text->document()->size().height()).arg(text->viewport()->height())));
        QVERIFY(alert->rect().contains(QRect(alert->okButton()->mapTo(alert, QPoint(0, 0)), alert->okButton()->size())));
        const QImage picture = alert->grab().toImage();
        for (QWidget *part : {static_cast<QWidget *>(text), static_cast<QWidget *>(alert->okButton())}) {
            const QRect area(part->mapTo(alert, QPoint(0, 0)), part->size());
            const double contrast =
                tempelo_test::contrastIn(picture, tempelo_test::inPicture(area.adjusted(2, 2, -2, -2), picture));
            QVERIFY2(contrast >= tempelo_test::textContrast,
                     qPrintable(QStringLiteral("%1: %2 : 1").arg(tempelo_test::nameOf(part)).arg(contrast, 0, 'f', 2)));
        }
    }
};

TEMPELO_TEST_MAIN(TestAlertWindow)

} // namespace tst_AlertWindow

#include "tst_AlertWindow.moc"
