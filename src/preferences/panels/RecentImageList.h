#pragma once

#include <QString>
#include <QStringList>

// A short list of recently cropped pictures under one user-defaults key:
// newest first, at most six after every add, a path added again listed again
// rather than moved. Stored as a small versioned record; anything unreadable
// under the key reads as an empty list. Every add posts its notification with
// the added path once the list is saved.
class RecentImageList
{
public:
    static constexpr int maximumCount = 6;

    RecentImageList(QString key, QString addedNotification);

    QString key() const { return m_key; }
    QString addedNotification() const { return m_addedNotification; }

    QStringList load() const;
    // Stores the list as given and writes the defaults file at once.
    void save(const QStringList &list) const;
    // Puts the path first, dropping the oldest entries beyond six, and says so.
    void add(const QString &path) const;

private:
    QString m_key;
    QString m_addedNotification;
};
