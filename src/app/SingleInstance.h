#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running program per user session: the first start holds a lock and
// listens on a local socket in the runtime folder; a later start finds the
// lock, asks the first to come forward and steps back.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Defaults to the runtime folder of the session.
    explicit SingleInstance(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first and now listens; false when another
    // instance runs (it has been asked to activate).
    bool claim();

signals:
    // A later start asked this instance to come forward.
    void activationRequested();

private:
    bool askRunningInstance();

    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
