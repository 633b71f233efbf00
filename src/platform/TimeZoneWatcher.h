#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class QFileSystemWatcher;

// Follows the system time zone: systemd-timedated's "Timezone" property on the
// system bus where there is one, and the zone file itself everywhere. The file
// is usually a symlink that gets replaced, so the folder entry is watched, not
// only the file. Notices come in bursts (timedated and the file, several
// folder events); they settle into one report, and only a zone file that
// really changed (or timedated's word) counts. A TZ in the environment fixes
// the zone whatever the system says: then the file TZ names is watched the
// same way (a tzdata update rewrites it), a file not there yet is awaited in
// the folder it is to be in, and a rule, which has no file, never changes.
class TimeZoneWatcher : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString localtimePath = QStringLiteral("/etc/localtime");
        bool useTimedated = true;
        int settleMs = 200;
    };

    explicit TimeZoneWatcher(QObject *parent = nullptr);
    explicit TimeZoneWatcher(const Options &options, QObject *parent = nullptr);
    ~TimeZoneWatcher() override;

    // Makes the C library and the program's own zone (SystemTimeZone) read
    // the zone again: its rules may have changed under the same name.
    static void dropCachedTimeZone();
    // TZ in the environment names the zone; ":/etc/localtime" only points at
    // the system's.
    static bool zoneFixedByEnvironment();

    bool watchesTimedated() const { return m_timedated; }
    bool watchesZoneFile() const;

signals:
    void timeZoneChanged();

public slots:
    // org.freedesktop.DBus.Properties.PropertiesChanged of timedated.
    void onTimedatePropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                     const QStringList &invalidated);

private:
    void noticed();
    void settle();
    void watchFile();
    // The zone file the C library reads: the one TZ names, else the system's.
    QString zonePath() const;
    // The link target and the contents of the zone file: a replaced link and
    // a file rewritten in place both change it.
    QByteArray zoneIdentity() const;

    Options m_options;
    QFileSystemWatcher *m_files = nullptr;
    QTimer m_settle;
    QByteArray m_identity;
    QString m_watchedPath;
    bool m_timedatedSaidSo = false;
    bool m_timedated = false;
};
