#pragma once

#include <QWidget>

class QLabel;
class FilledView;
class RoundCheckBoxButton;
class SampleTextButton;
class UnifiedTextField;

// The tip panel: shows the next row of the tips table the first time it
// appears (storing its index under "LastInfoTipsIndex" at once, so a panel
// the user never dismisses still counts), a check box that turns tips off
// and an OK button that slides the panel out to the right and deletes it.
// While it shows it holds the keyboard; Esc puts it away as OK does.
class InfoTipsViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int slideMs = 500;

    explicit InfoTipsViewController(QWidget *parent = nullptr);

    FilledView *backgroundView() const { return m_backgroundView; }
    RoundCheckBoxButton *doNotShowAnotherInfo() const { return m_doNotShow; }
    QLabel *tileLabel() const { return m_tileLabel; }
    UnifiedTextField *infoLabel() const { return m_infoLabel; }
    SampleTextButton *okButton() const { return m_okButton; }

    // The row shown, -1 before the panel first appears.
    int shownIndex() const { return m_shownIndex; }

    void doNotShowInfoTipsAction();
    void okButtonAction();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseTip();
    void makeTextsReadable();

    FilledView *m_backgroundView;
    RoundCheckBoxButton *m_doNotShow;
    QLabel *m_tileLabel;
    UnifiedTextField *m_infoLabel;
    SampleTextButton *m_okButton;
    int m_shownIndex = -1;
    bool m_leaving = false;
};
