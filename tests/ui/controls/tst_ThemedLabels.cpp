/*
 * Checks how themed labels and the text field take their alignment, colours and editing shortcuts.
 * Labels get new values by two routes: setters called on the label itself, and values sent through
 * the shared notification centre or InterfaceColors, which labels already alive pick up. Payloads
 * of the wrong type must leave a label as it was. The colours and alignments are shared by the
 * whole process, so a test that changes them relies on the cleanup between tests.
 */
#include "TestMain.h"

#include "core/ColorHelpers.h"

#include "platform/NotificationCenter.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/controls/ControlDrawing.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldInformative.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"
#include "ui/theme/InterfaceColors.h"

namespace tst_ThemedLabels {

class TestThemedLabels : public QObject
{
    Q_OBJECT
private slots:
    // InterfaceColors is static state that outlives a test, so without this a colour set in one
    // test would reach the labels built in the next.
    void cleanup() { InterfaceColors::restoreDefaults(); }

    void alignmentCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("alignment");
        QTest::newRow("0 left") << 0 << int(Qt::AlignLeft);
        QTest::newRow("1 right") << 1 << int(Qt::AlignRight);
        QTest::newRow("2 centre") << 2 << int(Qt::AlignHCenter);
        QTest::newRow("3 justified") << 3 << int(Qt::AlignJustify);
        // An unknown code falls back to left rather than being rejected.
        QTest::newRow("other left") << 9 << int(Qt::AlignLeft);
    }
    void alignmentCodes()
    {
        QFETCH(int, code);
        QTEST(int(ControlDrawing::alignmentFromCode(code)), "alignment");
        UnifiedTextFieldTitle title;
        title.setAlign(code);
        // The same table is checked twice, on the bare conversion and on a label, so the label
        // cannot drift to a numbering of its own.
        QTEST(int(title.shownAlignment()), "alignment");
    }

    void alignTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("align");
        // Types and codes are two different numberings: right is type 3 but code 1, justified is
        // type 4 but code 3. Only centre, 2 in both, can be passed to the wrong setter unnoticed.
        QTest::newRow("2 centre") << 2 << 2;
        QTest::newRow("3 right") << 3 << 1;
        QTest::newRow("4 justified") << 4 << 3;
        QTest::newRow("other left") << 0 << 0;
    }
    void alignTypes()
    {
        QFETCH(int, type);
        UnifiedTextField label;
        label.setAlignType(type);
        QTEST(label.align(), "align");
    }

    void alignmentBroadcast_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<int>("align");
        QTest::newRow("1 right") << QVariant(1) << 1;
        QTest::newRow("0 left") << QVariant(0) << 0;
        // In the broadcast 1 means right and another number means left, so 2 gives left here
        // although setAlign takes 2 as centre.
        QTest::newRow("2 left") << QVariant(2) << 0;
        QTest::newRow("no object keeps it") << QVariant() << 2;
        QTest::newRow("text keeps it") << QVariant(QStringLiteral("1")) << 2;
    }
    void alignmentBroadcast()
    {
        QFETCH(QVariant, object);
        UnifiedTextField label;
        // Starts centred, a value no valid broadcast in the table produces, so a label that
        // ignored the message can be told from one set to left.
        label.setAlign(2);
        NotificationCenter::defaultCenter().post(QStringLiteral("interfaceTitleLabelTextAlignNotification41125"),
                                                 object);
        QTEST(label.align(), "align");
    }

    void coloursFollowTheirSources()
    {
        UnifiedTextField label(QStringLiteral("Width"));
        label.resize(100, 20);
        InterfaceColors::setAllLabelsColors(QColor(10, 200, 30));
        // Has the label painted once after the change, so the colour read next is the one in force
        // after drawing.
        label.grab();
        QCOMPARE(label.shownTextColor(), QColor(10, 200, 30));

        UnifiedTextFieldTitle title;
        NotificationCenter::defaultCenter().post(QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                 QVariant::fromValue(QColor(Qt::red)));
        QCOMPARE(title.txtColor(), QColor(Qt::red));
        // A number is no colour, so the label must keep the red from the message before.
        NotificationCenter::defaultCenter().post(QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                 QVariant(5));
        QCOMPARE(title.txtColor(), QColor(Qt::red));

        UnifiedSketchTextFieldTitle sketch;
        InterfaceColors::setSketchTitleTextFieldColor(QColor(1, 2, 3));
        QCOMPARE(sketch.txtColor(), QColor(1, 2, 3));
        // The sketch title takes its alignment from the shared style too, with no call on the
        // label.
        QCOMPARE(sketch.align(), InterfaceColors::sktechTitleTextFieldAlign());

        UnifiedTextFieldInformative info;
        // This entry takes the type numbering: 4 is stored as code 3, justified. An empty value
        // afterwards leaves that 3 alone.
        info.updateAlignmentCode(QVariant(4));
        QCOMPARE(info.align(), 3);
        info.updateAlignmentCode(QVariant());
        QCOMPARE(info.align(), 3);
        // Text that names a colour is not accepted as a colour, so the light gray the label
        // started with remains.
        info.updateColor(QVariant(QStringLiteral("red")));
        QCOMPARE(info.txtColor(), QColor(Qt::lightGray));
    }

    // A page built after the interface style was chosen heard none of its
    // notifications: its sketch title starts in the style's colour and
    // alignment, not white.
    void sketchTitleStartsInTheStyleInForce()
    {
        InterfaceColors::setSketchTitleTextFieldColor(QColor(40, 40, 45));
        // Both values are set before the label exists, so it can only get them by reading the
        // style as it is built.
        InterfaceColors::setSktechTitleTextFieldAlign(0);
        UnifiedSketchTextFieldTitle title(nullptr);
        title.setText(QStringLiteral("Analog"));
        QCOMPARE(title.txtColor(), QColor(40, 40, 45));
        QCOMPARE(title.shownTextColor(), QColor(40, 40, 45));
        QCOMPARE(title.align(), 0);
        QCOMPARE(int(title.shownAlignment()), int(Qt::AlignLeft));
    }

    // Switched off, a label dims its colour rather than its opacity, so it
    // still reads on its ground.
    void disabledLabelDims()
    {
        UnifiedTextField label;
        // Kept to prove that enabling the label again brings back the very same colour, not one
        // dimmed and then brightened.
        const QColor on = label.shownTextColor();
        label.setEnabled(false);
        QCOMPARE(label.alphaValue(), 1.0);
        QVERIFY(label.shownTextColor() != on);
        QVERIFY(contrastRatio(label.shownTextColor(), InterfaceColors::preferencesCenterBackground())
                >= readableContrast);
        label.setEnabled(true);
        QCOMPARE(label.shownTextColor(), on);
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("text");
        const int ctrl = int(Qt::ControlModifier);
        const int shift = int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << ctrl << true << "abc";
        QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << (ctrl | shift) << true << "abcd";
        // A modifier beyond Ctrl and Shift stops the match. The text column stays empty in rows
        // that are not handled, because it is not compared there.
        QTest::newRow("Ctrl+Alt+Z falls through") << int(Qt::Key_Z) << (ctrl | int(Qt::AltModifier)) << false << "";
        QTest::newRow("Ctrl+A selects all") << int(Qt::Key_A) << ctrl << true << "abcd";
        QTest::newRow("Ctrl+Q is not a shortcut") << int(Qt::Key_Q) << ctrl << false << "";
        QTest::newRow("Ctrl on the keypad falls through")
            << int(Qt::Key_Z) << (ctrl | int(Qt::KeypadModifier)) << false << "";
    }
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, handled);
        QFETCH(QString, text);
        TextField field;
        field.setText(QStringLiteral("abc"));
        // setText clears the undo history and insert adds one step to it, so a single undo turns
        // "abcd" back into "abc".
        field.insert(QStringLiteral("d"));
        // Redo needs something undone first: the field goes back to "abc" here, and the shortcut
        // must bring back "abcd".
        if (modifiers & Qt::ShiftModifier)
            field.undo();
        // The event goes straight to the method, without focus or a shown window, because its
        // return value is what tells a shortcut taken from one passed on.
        QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field.performKeyEquivalent(&e), handled);
        if (handled)
            QCOMPARE(field.text(), text);
        if (key == Qt::Key_A && handled)
            QCOMPARE(field.selectedText(), QStringLiteral("abcd"));
    }

    void placeholderStyle()
    {
        TextField plain;
        QCOMPARE(plain.palette().color(QPalette::Base), QColor(Qt::transparent));
        QVERIFY(!plain.hasFrame());
        TextField named;
        named.setPlaceholderText(QStringLiteral("Theme name"));
        named.setUp();
        // Quieter than the text, yet it reads on the ground beneath.
        const QColor ground = ButtonSupport::groundUnder(&named);
        // The placeholder's contrast is held between two bounds: at least the readable minimum,
        // and below that of the normal text on the same ground.
        const double placeholder = contrastRatio(named.palette().color(QPalette::PlaceholderText), ground);
        QVERIFY2(placeholder >= readableContrast, qPrintable(QString::number(placeholder)));
        QVERIFY(placeholder < contrastRatio(named.palette().color(QPalette::Text), ground));
        QCOMPARE(named.font().pixelSize(), 13);
    }
};

TEMPELO_TEST_MAIN(TestThemedLabels)

} // namespace tst_ThemedLabels

#include "tst_ThemedLabels.moc"
