#pragma once

#include "core/ClockTypes.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class OpaqueView;
class QLabel;
class FilledView;
class SampleTextButton;
class TextField;

// The small sheet that names the current look of one clock type and keeps it
// as a theme: the type's live settings become a new record of its theme
// table, the clock window's snapshot its preview picture. It slides down
// over the preferences window's content and up again when done. A theme is
// shown as saved only once the database has kept it; a refused write leaves
// the sheet open with a message and no preview file behind. The sheet
// deletes itself when it has slid out, so it lives on the heap.
class SaveThemeSheet : public QWidget
{
    Q_OBJECT
public:
    // Gap between the host's top edge and the presented sheet's; the same
    // for every clock type.
    static constexpr int topGap = 150;
    // How long the success overlay stays before the sheet closes.
    static constexpr int closeDelayMs = 500;

    static constexpr QLatin1String emptyNameMessage{"Please enter a theme name."};
    static constexpr QLatin1String failedSaveMessage{"The theme could not be saved."};
    static constexpr QLatin1String savedMessage{"Theme saved"};

    // Named after the type (its row's name: "analog", "digital"…).
    explicit SaveThemeSheet(ClockType type, QWidget *parent = nullptr);

    // A new sheet of the type over the preferences window, the name field
    // focused once it is in place; none (and nothing shown) without a
    // preferences window.
    static SaveThemeSheet *present(ClockType type);
    // Slides a sheet made by the caller into a given host; none, and the
    // sheet deleted, without a host.
    static SaveThemeSheet *presentIn(QWidget *host, SaveThemeSheet *sheet);

    ClockType clockType() const { return m_type; }
    // The panel's colour: the analog sheet sits on the centre's colour, the
    // other types' on the left column's.
    static QColor panelColor(ClockType type);

    FilledView *backgroundView() const { return m_backgroundView; }
    SampleTextButton *panelSaveThemeButton() const { return m_panelSaveThemeButton; }
    SampleTextButton *panelCanceButton() const { return m_panelCanceButton; }
    TextField *themeNameTextField() const { return m_themeNameTextField; }
    QLabel *errorNameField() const { return m_errorNameField; }
    FilledView *succsesViewOverlay() const { return m_succsesViewOverlay; }
    // The dimming overlay beneath, set by the presenter; none once it is gone.
    OpaqueView *overlayLayer() const;
    void setOverlayLayer(OpaqueView *overlay);

    // Save and Return: keeps the type's live look under the typed name (an
    // empty name shows the error and keeps nothing). True when the theme is
    // stored; then the success overlay shows and the sheet closes after
    // closeDelayMs. Ignored once saved or closing, so a second Return cannot
    // store the theme twice.
    bool saveCurrentTheme();
    bool actionOnEnter() { return saveCurrentTheme(); }
    // Cancel, Escape and the timer after a save: slides the sheet out and
    // removes the dimming overlay; a second request changes nothing.
    void cancelButtonAction();
    void cancelOperation() { cancelButtonAction(); }

    // The uuid of the theme this sheet stored; empty until then.
    QString savedUuid() const { return m_savedUuid; }
    bool isClosing() const { return m_state == State::Closing; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class State { Editing, Saved, Closing };

    void showError(const QString &message);
    // The panel, its texts and the field in the style's colours.
    void applyInks();

    ClockType m_type;
    FilledView *m_backgroundView;
    SampleTextButton *m_panelSaveThemeButton;
    SampleTextButton *m_panelCanceButton;
    TextField *m_themeNameTextField;
    QLabel *m_errorNameField;
    FilledView *m_succsesViewOverlay;
    QLabel *m_title;
    QLabel *m_caption;
    QLabel *m_savedText;
    QPointer<OpaqueView> m_overlayLayer;
    State m_state = State::Editing;
    QString m_savedUuid;
};
