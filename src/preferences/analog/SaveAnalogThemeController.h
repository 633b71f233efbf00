#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class OpaqueView;
class QLabel;
class FilledView;
class SampleTextButton;
class TextField;

// The small sheet that names the current analog look and keeps it as a theme:
// the live settings become a new theme record, the clock window's snapshot
// its preview picture. It slides down over the preferences window's content
// and up again when done. A theme is shown as saved only once the database
// has kept it; a refused write leaves the sheet open with a message and no
// preview file behind. The sheet deletes itself when it has slid out, so it
// lives on the heap.
class SaveAnalogThemeController : public QWidget
{
    Q_OBJECT
public:
    // Gap between the host's top edge and the presented sheet's.
    static constexpr int topGap = 150;
    // How long the success overlay stays before the sheet closes.
    static constexpr int closeDelayMs = 500;

    static constexpr QLatin1String emptyNameMessage{"Please enter a theme name."};
    static constexpr QLatin1String failedSaveMessage{"The theme could not be saved."};
    static constexpr QLatin1String savedMessage{"Theme saved"};

    explicit SaveAnalogThemeController(QWidget *parent = nullptr);

    // A new sheet over the preferences window, the name field focused once it
    // is in place; none (and nothing shown) without a preferences window.
    static SaveAnalogThemeController *present();
    // The same over a given host.
    static SaveAnalogThemeController *presentIn(QWidget *host);

    FilledView *backgroundView() const { return m_backgroundView; }
    SampleTextButton *panelSaveThemeButton() const { return m_panelSaveThemeButton; }
    SampleTextButton *panelCanceButton() const { return m_panelCanceButton; }
    TextField *themeNameTextField() const { return m_themeNameTextField; }
    QLabel *errorNameField() const { return m_errorNameField; }
    FilledView *succsesViewOverlay() const { return m_succsesViewOverlay; }
    // The dimming overlay beneath, set by the presenter; none once it is gone.
    OpaqueView *overlayLayer() const;
    void setOverlayLayer(OpaqueView *overlay);

    // Save and Return: keeps the live analog look under the typed name (an
    // empty name shows the error and keeps nothing). True when the theme is
    // stored; then the success overlay shows and the sheet closes after
    // closeDelayMs. Ignored once saved or closing, so a second Return cannot
    // store the theme twice.
    bool saveCurrentAnalogTheme();
    bool actionOnEnter() { return saveCurrentAnalogTheme(); }
    // Cancel, Escape and the timer after a save: slides the sheet out and
    // removes the dimming overlay; a second request changes nothing.
    void cancelButtonAction();
    void cancelOperation() { cancelButtonAction(); }

    // The uuid of the theme this sheet stored; empty until then.
    QString savedUuid() const { return m_savedUuid; }
    bool isClosing() const { return m_state == State::Closing; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class State { Editing, Saved, Closing };

    void showError(const QString &message);

    FilledView *m_backgroundView;
    SampleTextButton *m_panelSaveThemeButton;
    SampleTextButton *m_panelCanceButton;
    TextField *m_themeNameTextField;
    QLabel *m_errorNameField;
    FilledView *m_succsesViewOverlay;
    QPointer<OpaqueView> m_overlayLayer;
    State m_state = State::Editing;
    QString m_savedUuid;
};
