#pragma once

#include <QUrl>
#include <QWidget>

#include "storage/HelpArchive.h"

class QTextBrowser;

class HelpArchiveInstall;

// The user guide's pages in a text browser filling the view. It opens the
// guide's index page when made; links between the guide's pages navigate
// in place, web links open in the browser, and anything else (a file outside
// the guide's folder) is not followed. Pages the launch could not unpack
// (the data folder was full) are unpacked from the shipped archive when the
// guide opens without them; while they cannot be, the view says why in
// place of the pages, and each later opening of the guide tries again. The
// program's copy itself refused (unsafe, damaged, missing) is told as such,
// with no promise that a later opening brings the pages.
class HelpViewController : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewController(QWidget *parent = nullptr);
    // Reads the pages from `dataFolder`/help/HoroluxHelp, unpacked from
    // `shippedArchive` when they are missing (none: the program's own).
    HelpViewController(const QString &dataFolder, QWidget *parent, const QString &shippedArchive = QString());

    QTextBrowser *myWebView() const { return m_myWebView; }
    // The index page the view opens.
    static QUrl indexPage(const QString &dataFolder);

    // The guide opens: the index page when no page of the guide shows yet,
    // unpacking the pages first when they are missing.
    void showGuide();
    // True while missing pages are being unpacked.
    bool isUnpacking() const { return m_unpacking != nullptr; }

    // Starts the launch's check of the help site for newer pages.
    static void updateHelpIfNeeded();

private:
    void follow(const QUrl &link);
    void unpacked(const HelpArchive::Failure &failure);
    void showMessage(const QString &title, const QString &text);

    QTextBrowser *m_myWebView = nullptr;
    QString m_dataFolder;
    QString m_pagesFolder;
    QString m_shippedArchive;
    HelpArchiveInstall *m_unpacking = nullptr;
};
