/*
 * Builds a page that stores the interface colours in force under a typed name. The button and
 * Return both run saveAction(), which trims the name, checks it, hands it to the theme store and
 * ends by showing one message, in the error or the saved label. Both labels start hidden, and each
 * attempt or edit hides them again, so they are not shown together. Text colours are worked out
 * against the page's ground in applyInks(), which runs when Ink calls for it and again just before
 * a message appears.
 */
#include "preferences/interface/SaveANewColorInterfaceTheme.h"

#include "core/ShakeView.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/TextField.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor errorColor = QColor::fromRgbF(1.0f, 0.32f, 0.3f, 1.0f);

QLabel *messageLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(ButtonSupport::systemFont(12));
    label->setWordWrap(true);
    // An explicit hide lasts when the page itself is shown; without it Qt would show the empty
    // label along with its parent.
    label->hide();
    return label;
}

} // namespace

SaveANewColorInterfaceTheme::SaveANewColorInterfaceTheme(QWidget *parent)
    : QWidget(parent),
      m_themeName(new TextField(this)),
      m_errorLable(messageLabel(QStringLiteral("errorLable"), this)),
      m_savedLabel(messageLabel(QStringLiteral("savedLabel"), this)),
      m_saveButton(new SampleTextButton(this))
{
    setObjectName(QStringLiteral("SaveANewColorInterfaceTheme"));
    QVBoxLayout *column = PanelRows::pageColumn(this, QStringLiteral("Save"));
    auto *caption = PanelRows::caption(
        QStringLiteral("Keep the colours in force as a theme, to choose later as the interface style."), this);
    caption->setWordWrap(true);
    column->addWidget(caption);
    column->addSpacing(10);

    m_themeName->setObjectName(QStringLiteral("themeName"));
    m_themeName->setPlaceholderText(QStringLiteral("Theme name"));
    m_themeName->setFont(ButtonSupport::systemFont(15));
    m_themeName->setUp();
    m_themeName->setMaximumWidth(320);
    column->addWidget(m_themeName);
    // The field is borderless; a hairline under it shows where to type.
    auto *underline = new QWidget(this);
    underline->setFixedHeight(1);
    underline->setMaximumWidth(320);
    m_themeName->attachUnderline(underline);
    column->addWidget(underline);
    column->addSpacing(8);

    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setTitle(QStringLiteral("Save theme"));
    // Measured once, after the title is set; a later title would not change the size.
    m_saveButton->setFixedSize(m_saveButton->sizeHint());
    auto *row = new QHBoxLayout;
    row->addWidget(m_saveButton);
    row->addSpacing(12);
    // Both labels take the stretch, but a hidden widget gets no room in a layout, so the one on
    // show fills the rest of the row.
    row->addWidget(m_errorLable, 1);
    row->addWidget(m_savedLabel, 1);
    column->addLayout(row);
    column->addStretch(1);

    connect(m_saveButton, &SampleTextButton::actionSent, this, [this] { saveAction(); });
    connect(m_themeName, &QLineEdit::returnPressed, this, [this] { saveAction(); });
    // textEdited comes only from the user's typing; a name set from code leaves the message
    // standing.
    connect(m_themeName, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    Ink::follow(this, [this] { applyInks(); });
}

void SaveANewColorInterfaceTheme::applyInks()
{
    // Taken again as a message shows: the ground is known only once the page
    // lies in its window.
    const QColor ground = Ink::groundUnder(this);
    const auto ink = [&ground](QLabel *label, const QColor &preferred) {
        const QString sheet = QStringLiteral("color: %1; background: transparent;")
                                  .arg(Ink::on(ground, preferred).name(QColor::HexArgb));
        // Setting a style sheet makes Qt restyle the label even if the text is the same, so an
        // unchanged one is skipped.
        if (label->styleSheet() != sheet)
            label->setStyleSheet(sheet);
    };
    ink(m_errorLable, errorColor);
    ink(m_savedLabel, InterfaceColors::allLabelsColors());
    m_themeName->setColorText(InterfaceColors::allLabelsColors());
}

void SaveANewColorInterfaceTheme::controlTextDidChange()
{
    m_errorLable->hide();
    m_savedLabel->hide();
}

void SaveANewColorInterfaceTheme::refuse(const QString &message)
{
    m_errorLable->setText(message);
    // Coloured before it is shown, so that the message first appears in an ink that suits the
    // ground.
    applyInks();
    m_errorLable->show();
    shakeView(m_errorLable, shakeDuration);
}

SaveANewColorInterfaceTheme::Outcome SaveANewColorInterfaceTheme::saveAction()
{
    m_errorLable->hide();
    m_savedLabel->hide();
    // "  Dusk " is checked and stored as "Dusk"; a name of nothing but blanks becomes empty and is
    // refused below.
    const QString name = m_themeName->text().trimmed();
    if (name.isEmpty()) {
        refuse(QString(blankNameMessage));
        return Outcome::BlankName;
    }
    // The store replaces a theme of the same name; refusing here is what
    // keeps every existing theme, shipped or saved, as it is.
    if (loadInterfaceThemes().contains(name)) {
        refuse(QString(nameTakenMessage));
        return Outcome::NameTaken;
    }
    QString reason;
    if (!InterfaceColors::saveCurrentThemeWithNameWithName(name, &reason)) {
        // The writer's reason ends a sentence; here it makes one of its own.
        if (!reason.isEmpty()) {
            // "disk is full" becomes "Disk is full." here; a reason that already ends in a full
            // stop gets no second one.
            reason[0] = reason[0].toUpper();
            if (!reason.endsWith(u'.'))
                reason += u'.';
        }
        // With both arguments in one call, a percent sign followed by a digit in the reason is
        // kept as text instead of being taken for a place marker.
        refuse(reason.isEmpty() ? QString(writeFailedMessage)
                                : QStringLiteral("%1 %2").arg(QString(writeFailedMessage), reason));
        return Outcome::WriteFailed;
    }
    m_savedLabel->setText(QStringLiteral("Saved. Choose \u201c%1\u201d as the interface style in Settings.").arg(name));
    applyInks();
    m_savedLabel->show();
    return Outcome::Saved;
}
