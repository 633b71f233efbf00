#include "TestMain.h"

#include "ui/controls/text/WrappedTextView.h"
#include "ui/windows/NoticeWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <cmath>

namespace tst_NoticeWindow {

// A notice that names a long path shows it whole inside the window: the
// text breaks inside the path where it must, nothing runs past the right
// edge, and the window grows to hold every line.
class TestNoticeWindow : public QObject
{
    Q_OBJECT

    // The widget that shows text, whatever kind it is.
    static QWidget *showing(QWidget *window, const QString &text)
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<QLabel *>(widget);
            const auto *view = qobject_cast<WrappedTextView *>(widget);
            if ((label && label->text() == text) || (view && view->text() == text))
                return widget;
        }
        return nullptr;
    }

    // The room the widget's text takes at the widget's own width; a label
    // breaks only between words.
    static QSizeF takenRoom(const QWidget *widget)
    {
        if (const auto *view = qobject_cast<const WrappedTextView *>(widget))
            return {view->widestLine(), view->document()->size().height()};
        const auto *label = qobject_cast<const QLabel *>(widget);
        const QRect room(QPoint(), QSize(label->contentsRect().width(), 100000));
        return label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text()).size();
    }

    static QSize roomOf(const QWidget *widget)
    {
        if (const auto *view = qobject_cast<const WrappedTextView *>(widget))
            return view->viewport()->size();
        return widget->contentsRect().size();
    }

private slots:
    void cleanup() { delete NoticeWindow::current(); }

    void longPathShowsWhole_data()
    {
        const QString folder = QStringLiteral("/home/someone/.local/share/Quenford/Tempelo PRO/");
        QTest::addColumn<QString>("text");
        QTest::newRow("deep path") << QStringLiteral("Tempelo PRO cannot write to %1. Changes made now will not be kept.")
                                          .arg(QStringLiteral("/media/backup/long-named-volume/users/someone/"
                                                              "configuration-folders/tempelo/TempeloSharedDatabase.sqlite"));
        QTest::newRow("one long name") << QStringLiteral("Kept as %1.").arg(folder + QString(160, QLatin1Char('x')) + ".broken");
        QTest::newRow("short") << QStringLiteral("Kept as x.broken.");
    }
    void longPathShowsWhole()
    {
        QFETCH(QString, text);
        QVERIFY(NoticeWindow::present(QStringLiteral("Changes will not be kept"), text));
        NoticeWindow *window = NoticeWindow::current();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QWidget *shown = showing(window, text);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        const QSizeF taken = takenRoom(shown);
        const QSize room = roomOf(shown);
        QVERIFY2(std::ceil(taken.width()) <= room.width(),
                 qPrintable(QStringLiteral("%1 wide in %2").arg(taken.width()).arg(room.width())));
        QVERIFY2(std::ceil(taken.height()) <= room.height(),
                 qPrintable(QStringLiteral("%1 high in %2").arg(taken.height()).arg(room.height())));
        QVERIFY(window->rect().contains(QRect(shown->mapTo(window, QPoint()), shown->size())));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window->geometry()));
        // Nothing ever takes the keyboard from the program in front.
        QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
    }
};

TEMPELO_TEST_MAIN(TestNoticeWindow)

} // namespace tst_NoticeWindow

#include "tst_NoticeWindow.moc"
