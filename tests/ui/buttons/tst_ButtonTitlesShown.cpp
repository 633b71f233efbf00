#include "TestMain.h"

#include "PaintedTexts.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/SampleTextButton.h"

#include <memory>

namespace tst_ButtonTitlesShown {

using tempelo_test::PaintedTexts;

class TestButtonTitlesShown : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 200);
        m_window->show();
    }
    void cleanup() { m_window.reset(); }

    // A text button at its own size keeps its title clear of the focus ring
    // that runs round its edge (2 px): at least 4 px from either side.
    void sampleTextTitleClearOfItsRing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << QStringLiteral("Cancel");
        QTest::newRow("about the designed width") << QStringLiteral("Put on desktop");
        QTest::newRow("wider than designed") << QStringLiteral("Add a world clock to the desktop…");
    }
    void sampleTextTitleClearOfItsRing()
    {
        QFETCH(QString, title);
        auto *button = new SampleTextButton(m_window.get());
        button->setTitle(title);
        button->resize(button->sizeHint());
        button->show();
        button->setFocus();
        const PaintedTexts painted = PaintedTexts::of(button);
        QCOMPARE(painted.joined(), title);
        for (const PaintedTexts::Text &t : painted.texts) {
            QVERIFY2(t.ink.left() >= 4 && t.ink.right() <= button->width() - 4,
                     qPrintable(QStringLiteral("\"%1\" from %2 to %3 in %4 px")
                                    .arg(t.text)
                                    .arg(t.ink.left())
                                    .arg(t.ink.right())
                                    .arg(button->width())));
        }
    }

    // A pop-up button's title shown short holds the whole in its tool tip,
    // and gives it back once shown whole; a tip of the button's own stays.
    void popUpTitleShownShortIsWholeInItsTip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ownTip");
        QTest::addColumn<QString>("tip");
        const QString longName = QStringLiteral("Evening reading by the garden lamp, warmer");
        QTest::newRow("short") << QStringLiteral("Daylight") << QString() << QString();
        QTest::newRow("long") << longName << QString() << longName;
        QTest::newRow("long, with a tip of its own") << longName << QStringLiteral("The style") << QStringLiteral("The style");
    }
    void popUpTitleShownShortIsWholeInItsTip()
    {
        QFETCH(QString, title);
        QFETCH(QString, ownTip);
        QFETCH(QString, tip);
        auto *button = new PopUpBorderedButton(m_window.get());
        button->setButtonTitles(QStringLiteral("Daylight|") + title);
        button->setTitle(title);
        button->setToolTip(ownTip);
        button->setGeometry(10, 10, 160, 26);
        button->show();
        PaintedTexts::of(button);
        QCOMPARE(button->toolTip(), tip);
        // Shown whole again: no tip left of the long title.
        button->setTitle(QStringLiteral("Daylight"));
        PaintedTexts::of(button);
        QCOMPARE(button->toolTip(), ownTip);
    }
};

TEMPELO_TEST_MAIN(TestButtonTitlesShown)

} // namespace tst_ButtonTitlesShown

#include "tst_ButtonTitlesShown.moc"
