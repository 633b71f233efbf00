#include "preferences/analog/SaveAnalogThemeController.h"

#include "ui/windows/SlidingSheet.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/AnalogPreferencesModel.h"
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

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QUuid>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr QSize sheetSize{380, 190};
const QColor errorColor = QColor::fromRgbF(1.0f, 0.32f, 0.3f, 1.0f);

QLabel *label(const QString &text, qreal pixelSize, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(ButtonSupport::systemFont(pixelSize));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    return l;
}

} // namespace

SaveAnalogThemeController::SaveAnalogThemeController(QWidget *parent)
    : QWidget(parent),
      m_backgroundView(new FilledView(this)),
      m_panelSaveThemeButton(new SampleTextButton(m_backgroundView)),
      m_panelCanceButton(new SampleTextButton(m_backgroundView)),
      m_themeNameTextField(new TextField(m_backgroundView)),
      m_errorNameField(label(QString(emptyNameMessage), 12, errorColor, m_backgroundView)),
      m_succsesViewOverlay(new FilledView(this))
{
    setObjectName(QStringLiteral("analog"));
    resize(sheetSize);

    m_backgroundView->setCornerRadius(8);
    m_backgroundView->setHasShadow(true);
    m_panelSaveThemeButton->setTitle(QStringLiteral("Save"));
    m_panelCanceButton->setTitle(QStringLiteral("Cancel"));
    m_themeNameTextField->setPlaceholderText(QStringLiteral("Theme name"));
    m_themeNameTextField->setFont(ButtonSupport::systemFont(15));
    m_themeNameTextField->setUp();
    m_errorNameField->hide();

    const QColor labels = InterfaceColors::allLabelsColors();
    QLabel *title = label(QStringLiteral("Save theme"), 17, labels, m_backgroundView);
    QLabel *caption = label(QStringLiteral("Name the current look to find it among the themes."), 12,
                            labels, m_backgroundView);
    caption->setWordWrap(true);

    // The field is borderless; a hairline under it shows where to type.
    auto *underline = new QWidget(m_backgroundView);
    underline->setFixedHeight(1);
    underline->setAutoFillBackground(true);
    QPalette linePalette = underline->palette();
    QColor lineColor = labels;
    lineColor.setAlphaF(0.35f);
    linePalette.setColor(QPalette::Window, lineColor);
    underline->setPalette(linePalette);

    m_panelCanceButton->setFixedSize(m_panelCanceButton->sizeHint());
    m_panelSaveThemeButton->setFixedSize(m_panelSaveThemeButton->sizeHint());
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_errorNameField);
    buttons->addStretch(1);
    buttons->addWidget(m_panelCanceButton);
    buttons->addWidget(m_panelSaveThemeButton);

    auto *column = new QVBoxLayout(m_backgroundView);
    column->setContentsMargins(24, 18, 24, 14);
    column->setSpacing(6);
    column->addWidget(title);
    column->addSpacing(2);
    column->addWidget(caption);
    column->addSpacing(8);
    column->addWidget(m_themeNameTextField);
    column->addWidget(underline);
    column->addStretch(1);
    column->addLayout(buttons);

    QLabel *saved = label(QString(savedMessage), 18, labels, m_succsesViewOverlay);
    saved->setAlignment(Qt::AlignCenter);
    auto *savedLayout = new QVBoxLayout(m_succsesViewOverlay);
    savedLayout->addWidget(saved);
    m_succsesViewOverlay->setCornerRadius(8);
    m_succsesViewOverlay->hide();

    connect(m_panelSaveThemeButton, &SampleTextButton::actionSent, this, [this] { saveCurrentAnalogTheme(); });
    connect(m_panelCanceButton, &SampleTextButton::actionSent, this, [this] { cancelButtonAction(); });
    connect(m_themeNameTextField, &QLineEdit::returnPressed, this, [this] { actionOnEnter(); });
}

SaveAnalogThemeController *SaveAnalogThemeController::present()
{
    return presentIn(SlidingSheet::host());
}

SaveAnalogThemeController *SaveAnalogThemeController::presentIn(QWidget *host)
{
    auto *sheet = new SaveAnalogThemeController;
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

OpaqueView *SaveAnalogThemeController::overlayLayer() const
{
    return m_overlayLayer.data();
}

void SaveAnalogThemeController::setOverlayLayer(OpaqueView *overlay)
{
    m_overlayLayer = overlay;
}

void SaveAnalogThemeController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window coming back from being minimised is no new appearance: it
    // must not take down a success overlay that is showing.
    if (event->spontaneous())
        return;
    const QColor background = InterfaceColors::preferencesCenterBackground();
    m_backgroundView->setBackgroundColor(background);
    // Laid over the panel, a translucent overlay would let the form show
    // through the success message.
    QColor covering = background;
    covering.setAlphaF(1.0f);
    m_succsesViewOverlay->setBackgroundColor(covering);
    m_backgroundView->update();
    m_succsesViewOverlay->update();
    m_succsesViewOverlay->hide();
}

void SaveAnalogThemeController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_backgroundView->setGeometry(rect());
    m_succsesViewOverlay->setGeometry(rect());
}

namespace {
bool isPlainEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}
} // namespace

bool SaveAnalogThemeController::event(QEvent *event)
{
    // Escape belongs to the sheet while it has the keyboard, before any
    // window shortcut could take it.
    if (event->type() == QEvent::ShortcutOverride && isPlainEscape(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void SaveAnalogThemeController::keyPressEvent(QKeyEvent *event)
{
    if (isPlainEscape(event)) {
        cancelOperation();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SaveAnalogThemeController::showError(const QString &message)
{
    m_errorNameField->setText(message);
    m_errorNameField->show();
}

bool SaveAnalogThemeController::saveCurrentAnalogTheme()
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

    AnalogPreferencesModel model = AnalogClockPreferences::makeThemeModel();
    const std::optional<QImage> snapshot = windowImage(currentClockWindowController().data());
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
        showError(QString(failedSaveMessage));
        return false;
    }

    m_state = State::Saved;
    m_savedUuid = model.uuid();
    m_succsesViewOverlay->show();
    m_succsesViewOverlay->raise();
    OneShotTimer::schedule(this, closeDelayMs, [this] { cancelButtonAction(); });
    return true;
}

void SaveAnalogThemeController::cancelButtonAction()
{
    if (m_state == State::Closing)
        return;
    m_state = State::Closing;
    SlidingSheet::dismiss(this, m_overlayLayer.data(), topGap);
}
