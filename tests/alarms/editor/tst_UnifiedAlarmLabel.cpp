/*
 * Checks that a label maps its align type to a drawn alignment, that a change of the shared title
 * colour alone repaints labels already on screen, and that an alarm text field keeps white text
 * under a dark palette. The title colour is state outside the labels, so it is read before each
 * test and put back afterwards; otherwise the red set by one test would leak into the next.
 */
#include "TestMain.h"

#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/UnifiedAlarmLabel.h"
#include "ui/theme/InterfaceColors.h"

#include <QImage>

namespace tst_UnifiedAlarmLabel {

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    // The filter sees the widget's events before the widget does. The widget is not made its
    // parent, so a counter lives on the stack and is declared after the label it watches.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on; true would swallow the paint and leave the widget
        // undrawn.
        return false;
    }
};

// Needs one fully opaque pixel of exactly this colour. Blended pixels at the edges of glyphs do
// not match.
bool imageHasColor(const QImage &image, const QColor &c)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.alpha() == 255 && p.rgb() == c.rgb())
                return true;
        }
    return false;
}

} // namespace

class TestUnifiedAlarmLabel : public QObject
{
    Q_OBJECT

    QColor m_titleColor;

private slots:
    void init() { m_titleColor = InterfaceColors::titleLabelColor(); }
    void cleanup() { InterfaceColors::setTitleLabelColor(m_titleColor); }

    // 3 right, 2 centre, anything else left; right until told otherwise.
    void alignType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("shown");
        QTest::newRow("1 left") << 1 << 0 << int(Qt::AlignLeft);
        QTest::newRow("2 centre") << 2 << 2 << int(Qt::AlignHCenter);
        QTest::newRow("3 right") << 3 << 1 << int(Qt::AlignRight);
        QTest::newRow("0 left") << 0 << 0 << int(Qt::AlignLeft);
        QTest::newRow("4 left") << 4 << 0 << int(Qt::AlignLeft);
    }
    void alignType()
    {
        QFETCH(int, type);
        QFETCH(int, align);
        QFETCH(int, shown);
        UnifiedAlarmLabel label;
        QCOMPARE(label.alignType(), 3);
        QCOMPARE(label.shownAlignment(), Qt::Alignment(Qt::AlignRight));
        label.setAlignType(type);
        // The type reads back as it was set, even 0 or 4, which fall back to left only in align()
        // and the shown alignment.
        QCOMPARE(label.alignType(), type);
        QCOMPARE(label.align(), align);
        QCOMPARE(label.shownAlignment(), Qt::Alignment(shown));
    }

    // A new title-label colour repaints every label in it, with no call on
    // the labels.
    void followsTitleLabelColor()
    {
        UnifiedAlarmLabel first;
        UnifiedAlarmLabel second;
        for (UnifiedAlarmLabel *label : {&first, &second}) {
            label->setText(QStringLiteral("Sound"));
            // Large bold strokes are thick enough to hold pixels of the pure text colour, which
            // imageHasColor looks for.
            label->setFont(QFont(label->font().family(), 20, QFont::Bold));
            label->resize(120, 30);
            label->show();
            QVERIFY(QTest::qWaitForWindowExposed(label));
        }
        QCOMPARE(first.shownTextColor(), m_titleColor);
        PaintCounter firstPaints(&first);
        PaintCounter secondPaints(&second);

        const QColor red(220, 30, 30);
        InterfaceColors::setTitleLabelColor(red);
        QCOMPARE(first.shownTextColor(), red);
        QCOMPARE(second.shownTextColor(), red);
        // A repaint may arrive through the event loop, so this waits for it. Both counts are
        // checked before grab(), which paints the label itself and would raise the first count.
        QTRY_VERIFY(firstPaints.paints > 0);
        QTRY_VERIFY(secondPaints.paints > 0);
        const QImage image = first.grab().toImage();
        const QString dir = qEnvironmentVariable("TEMPELO_SAVE_RENDERS");
        if (!dir.isEmpty())
            image.save(dir + QStringLiteral("/alarm-label.png"));
        QVERIFY(imageHasColor(image, red));
    }

    // The field's text cursor is drawn in the text colour: white, whatever
    // palette the field is given later.
    void textFieldCursorIsWhite()
    {
        CustomAlarmTextField field;
        QCOMPARE(field.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
        QPalette dark;
        dark.setColor(QPalette::Text, Qt::black);
        field.setPalette(dark);
        QCOMPARE(field.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
        QCOMPARE(field.palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::white));
    }
};

TEMPELO_TEST_MAIN(TestUnifiedAlarmLabel)

} // namespace tst_UnifiedAlarmLabel

#include "tst_UnifiedAlarmLabel.moc"
