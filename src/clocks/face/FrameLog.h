#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

class QWidget;

// When the face paints, for the idle benchmark: with TEMPELO_FRAME_LOG set
// to a file, the monotonic time of every paint of the face (nanoseconds, one
// a line) is written there as the program quits. Unset, nothing is installed.
class FrameLog : public QObject
{
    Q_OBJECT
public:
    static void installIfAsked(QWidget *face);
    ~FrameLog() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrameLog(const QString &path, QWidget *face);
    void write();

    QString m_path;
    std::vector<std::int64_t> m_times;
    bool m_written = false;
};
