#pragma once

#include "platform/FileWriter.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class QThreadPool;

// Where the program writes the pictures it makes from the user's (a crop of
// a photograph in the image editor): made, encoded and written through
// FileWriter on a thread of its own, so a picture of tens of megapixels,
// whose PNG takes seconds to compress, never holds the interface. Writes
// run one at a time, in the order asked.
//
// Promises: a file appears whole under its name or not at all (FileWriter's
// temporary file beside it, renamed over); every write asked is answered
// once, on the interface thread: to `done` while its context lives, else to
// `orphaned`, so what the write was for is kept even when the one who asked
// is gone. A quit neither cuts a write short nor loses its answer: as the
// application is about to quit, the writes asked are waited for and
// answered then, while what they store can still be saved.
class PictureWriter
{
public:
    PictureWriter() = delete;

    using Answer = std::function<void(const FileWriter::Outcome &)>;

    // Writes the picture `make` gives (called on the writer's thread) to
    // the path in the format; `done` or `orphaned` gets the outcome.
    static void writeLater(const QString &path, std::function<QImage()> make, const char *format,
                           QObject *context, Answer done, Answer orphaned = {});
    // Waits for every write asked and answers, now, those not answered yet.
    static void finish();
    // Writes asked and not answered yet.
    static int pending();

private:
    static QThreadPool &pool();
};
