#pragma once

#include <QWidget>

class QLabel;
class SampleTextButton;
class TextField;

// The editor's last page: keeps the interface colours in force as a new
// named theme in the themes file. A blank name and a name the file already
// has (letter case counts) are refused with the error label shaken; a theme
// is never replaced from here. A write that fails is reported in the same
// label. Editing the name hides the messages.
class SaveANewColorInterfaceTheme : public QWidget
{
    Q_OBJECT
public:
    enum class Outcome { Saved, BlankName, NameTaken, WriteFailed };

    static constexpr QLatin1String blankNameMessage{"Please enter a theme name."};
    static constexpr QLatin1String nameTakenMessage{"A theme with this name already exists."};
    static constexpr QLatin1String writeFailedMessage{"The theme could not be saved."};
    static constexpr double shakeDuration = 0.4;

    explicit SaveANewColorInterfaceTheme(QWidget *parent = nullptr);

    TextField *themeName() const { return m_themeName; }
    QLabel *errorLable() const { return m_errorLable; }
    // Says where a saved theme can be chosen; hidden until a save succeeds.
    QLabel *savedLabel() const { return m_savedLabel; }
    SampleTextButton *saveButton() const { return m_saveButton; }

    // Save button and Return. The name is taken without its surrounding
    // blanks and stored as such.
    Outcome saveAction();

private:
    void applyInks();
    void controlTextDidChange();
    void refuse(const QString &message);

    TextField *m_themeName;
    QLabel *m_errorLable;
    QLabel *m_savedLabel;
    SampleTextButton *m_saveButton;
};
