#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The user guide's pages in a text browser filling the view. It opens the
// guide's index page once, when made; links between the guide's pages
// navigate in place, web links open in the browser, and anything else (a
// file outside the guide's folder) is not followed.
class HelpViewController : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewController(QWidget *parent = nullptr);
    // Reads the pages from `dataFolder`/help/HoroluxHelp.
    HelpViewController(const QString &dataFolder, QWidget *parent);

    QTextBrowser *myWebView() const { return m_myWebView; }
    // The index page the view opens.
    static QUrl indexPage(const QString &dataFolder);

    // Starts the launch's check of the help site for newer pages.
    static void updateHelpIfNeeded();

private:
    void follow(const QUrl &link);

    QTextBrowser *m_myWebView = nullptr;
    QString m_pagesFolder;
};
