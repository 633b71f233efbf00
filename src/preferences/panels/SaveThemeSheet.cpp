#include "preferences/panels/SaveThemeSheet.h"

#include "clocks/ClockFaces.h"
#include "ui/windows/KeyboardCover.h"
#include "ui/windows/SlidingSheet.h"
#include "settings/ClockTypeSettings.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/theme/Ink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr QSize saveThemeSheetSize{380, 190};
const QColor saveThemeSheetErrorColor = QColor::fromRgbF(1.0f, 0.32f, 0.3f, 1.0f);

QLabel *saveThemeSheetLabel(const QString &text, qreal pixelSize, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(ButtonSupport::systemFont(pixelSize));
    return l;
}

// A label's ink on the ground it lies on.
void inkLabel(QLabel *label, const QColor &preferred)
{
    const QString sheet = QStringLiteral("color: %1; background: transparent;")
                              .arg(Ink::of(label, preferred).name(QColor::HexArgb));
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

} // namespace

SaveThemeSheet::SaveThemeSheet(ClockType type, QWidget *parent)
    : QWidget(parent),
      m_type(type),
      m_backgroundView(new FilledView(this)),
      m_panelSaveThemeButton(new SampleTextButton(m_backgroundView)),
      m_panelCanceButton(new SampleTextButton(m_backgroundView)),
      m_themeNameTextField(new TextField(m_backgroundView)),
      // Made with the longest message it can give, so the layout keeps room
      // for any of them.
      m_errorNameField(saveThemeSheetLabel(QString(failedSaveMessage), 12, m_backgroundView)),
      m_succsesViewOverlay(new FilledView(this)),
      m_title(saveThemeSheetLabel(QStringLiteral("Save theme"), 17, m_backgroundView)),
      m_caption(saveThemeSheetLabel(QStringLiteral("Name the current look to find it among the themes."), 12,
                                    m_backgroundView)),
      m_savedText(saveThemeSheetLabel(QString(savedMessage), 18, m_succsesViewOverlay))
{
    setObjectName(QString(clockTypeRow(type).name));

    m_backgroundView->setCornerRadius(8);
    m_backgroundView->setHasShadow(true);
    m_panelSaveThemeButton->setTitle(QStringLiteral("Save"));
    m_panelCanceButton->setTitle(QStringLiteral("Cancel"));
    m_themeNameTextField->setPlaceholderText(QStringLiteral("Theme name"));
    m_themeNameTextField->setFont(ButtonSupport::systemFont(15));
    m_themeNameTextField->setUp();
    // A row of its own, the whole width wide, kept while hidden: a message
    // never squeezes into the buttons' row nor moves the form when it shows.
    m_errorNameField->setWordWrap(true);
    QSizePolicy keepRoom = m_errorNameField->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_errorNameField->setSizePolicy(keepRoom);
    m_errorNameField->hide();

    m_caption->setWordWrap(true);

    // The field is borderless; a hairline under it shows where to type.
    auto *underline = new QWidget(m_backgroundView);
    underline->setFixedHeight(1);
    m_themeNameTextField->attachUnderline(underline);

    m_panelCanceButton->setFixedSize(m_panelCanceButton->sizeHint());
    m_panelSaveThemeButton->setFixedSize(m_panelSaveThemeButton->sizeHint());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_panelCanceButton);
    buttons->addWidget(m_panelSaveThemeButton);
    // Tab goes as the eye reads: the name, then Cancel and Save beneath it.
    setTabOrder(m_themeNameTextField, m_panelCanceButton);
    setTabOrder(m_panelCanceButton, m_panelSaveThemeButton);

    auto *column = new QVBoxLayout(m_backgroundView);
    column->setContentsMargins(24, 18, 24, 14);
    column->setSpacing(6);
    column->addWidget(m_title);
    column->addSpacing(2);
    column->addWidget(m_caption);
    column->addSpacing(8);
    column->addWidget(m_themeNameTextField);
    column->addWidget(underline);
    column->addStretch(1);
    column->addWidget(m_errorNameField);
    column->addLayout(buttons);
    // Tall enough for everything at its natural height.
    const int needed = column->hasHeightForWidth() ? column->totalHeightForWidth(saveThemeSheetSize.width())
                                                   : column->totalSizeHint().height();
    resize(saveThemeSheetSize.width(), std::max(saveThemeSheetSize.height(), needed));

    m_savedText->setAlignment(Qt::AlignCenter);
    auto *savedLayout = new QVBoxLayout(m_succsesViewOverlay);
    savedLayout->addWidget(m_savedText);
    m_succsesViewOverlay->setCornerRadius(8);
    m_succsesViewOverlay->hide();

    connect(m_panelSaveThemeButton, &SampleTextButton::actionSent, this, [this] { saveCurrentTheme(); });
    connect(m_panelCanceButton, &SampleTextButton::actionSent, this, [this] { cancelButtonAction(); });
    connect(m_themeNameTextField, &QLineEdit::returnPressed, this, [this] { actionOnEnter(); });
    KeyboardCover::install(this, [this] { cancelOperation(); });
    // A switch of style while the sheet is open repaints it whole.
    Ink::follow(this, [this] { applyInks(); });
}

SaveThemeSheet *SaveThemeSheet::present(ClockType type)
{
    return presentIn(SlidingSheet::host(), new SaveThemeSheet(type));
}

SaveThemeSheet *SaveThemeSheet::presentIn(QWidget *host, SaveThemeSheet *sheet)
{
    QPointer<TextField> field(sheet->m_themeNameTextField);
    OpaqueView *overlay = SlidingSheet::presentIn(host, sheet, topGap, [field] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
    if (!overlay)
        return nullptr; // the sheet is gone already
    sheet->setOverlayLayer(overlay);
    return sheet;
}

OpaqueView *SaveThemeSheet::overlayLayer() const
{
    return m_overlayLayer.data();
}

void SaveThemeSheet::setOverlayLayer(OpaqueView *overlay)
{
    m_overlayLayer = overlay;
}

QColor SaveThemeSheet::panelColor(ClockType type)
{
    return type == ClockType::Analog ? InterfaceColors::preferencesCenterBackground()
                                     : InterfaceColors::preferencesLeftBackground();
}

void SaveThemeSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window coming back from being minimised is no new appearance: it
    // must not take down a success overlay that is showing.
    if (event->spontaneous())
        return;
    applyInks();
    m_succsesViewOverlay->hide();
}

void SaveThemeSheet::applyInks()
{
    // Opaque: the dimmed page showing through would change the ground
    // beneath its texts from what their inks are taken for. The success
    // overlay covers the form with the same colour.
    QColor background = panelColor(m_type);
    background.setAlphaF(1.0f);
    m_backgroundView->setBackgroundColor(background);
    // Its buttons and field take their inks from the panel it paints.
    Ink::setGround(this, background);
    m_succsesViewOverlay->setBackgroundColor(background);
    const QColor labels = InterfaceColors::allLabelsColors();
    for (QLabel *label : {m_title, m_caption, m_savedText})
        inkLabel(label, labels);
    inkLabel(m_errorNameField, saveThemeSheetErrorColor);
    m_themeNameTextField->setColorText(labels);
    m_backgroundView->update();
    m_succsesViewOverlay->update();
}

void SaveThemeSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_backgroundView->setGeometry(rect());
    m_succsesViewOverlay->setGeometry(rect());
}

void SaveThemeSheet::showError(const QString &message)
{
    m_errorNameField->setText(message);
    m_errorNameField->show();
}

bool SaveThemeSheet::saveCurrentTheme()
{
    if (m_state != State::Editing)
        return false;
    // Blanks are a name too; only an empty field is refused.
    const QString name = m_themeNameTextField->text();
    if (name.isEmpty()) {
        showError(QString(emptyNameMessage));
        return false;
    }
    m_errorNameField->hide();

    ThemeRecord model = ClockTypeSettings::live(m_type).makeThemeModel();
    const std::optional<QImage> snapshot = ClockFaces::preview(currentClockWindowController().data());
    std::optional<QString> previewPath;
    const bool stored = ObjectDatabase::write([&](QSqlDatabase &db) {
        if (snapshot) {
            // The picture has a name of its own, not the theme's uuid.
            const QString pictureUuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
            previewPath = saveThemeSnapshot(*snapshot, pictureUuid);
            model.setImageDescription(imageDescriptionFor(previewPath));
        }
        model.setName(name);
        return model.add(db);
    });
    if (!stored) {
        // Nothing was kept, so neither is the picture written for it.
        if (previewPath)
            removePreviewFile(imageDescriptionFor(previewPath));
        QSqlDatabase db = sharedDatabase();
        QString reason = ObjectDatabase::whyWritesFail(db);
        if (reason.isEmpty()) {
            showError(QString(failedSaveMessage));
        } else {
            reason[0] = reason[0].toUpper();
            showError(QStringLiteral("%1 %2.").arg(QString(failedSaveMessage), reason));
        }
        return false;
    }

    m_state = State::Saved;
    m_savedUuid = model.uuid();
    m_succsesViewOverlay->show();
    m_succsesViewOverlay->raise();
    OneShotTimer::schedule(this, closeDelayMs, [this] { cancelButtonAction(); });
    return true;
}

void SaveThemeSheet::cancelButtonAction()
{
    if (m_state == State::Closing)
        return;
    m_state = State::Closing;
    SlidingSheet::dismiss(this, m_overlayLayer.data(), topGap);
}
