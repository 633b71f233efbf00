/*
 * Shares decoded pictures between views by path and pixel size without owning them: the map holds
 * weak pointers, the views the strong ones. A request for a live picture is answered at once, one
 * for a picture being read joins its waiters, and any other starts a read, whose result
 * deliverAlarmPicture records and hands out. The map has no lock, which is why it is touched on
 * the main thread only.
 */
#include "alarms/pictures/AlarmPictureCache.h"

#include "alarms/pictures/AlarmPictures.h"
#include "platform/PictureReader.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using AlarmPictureKey = std::pair<QString, QSize>;

struct AlarmPictureKeyHash
{
    size_t operator()(const AlarmPictureKey &key) const noexcept
    {
        return qHashMulti(0, key.first, key.second.width(), key.second.height());
    }
};

struct AlarmPictureWaiter
{
    QPointer<QObject> context;
    AlarmPictureCache::Ready ready;
};

struct AlarmPictureEntry
{
    std::weak_ptr<const QImage> picture;
    // While the file is being read: who asked for it.
    bool reading = false;
    std::vector<AlarmPictureWaiter> waiting;
};

struct AlarmPictureEntries
{
    std::unordered_map<AlarmPictureKey, AlarmPictureEntry, AlarmPictureKeyHash> pictures;
    int decodes = 0;

    // An entry still being read has an empty weak pointer, which also counts as expired; the
    // reading flag keeps it, since erasing it would lose its waiters.
    void dropExpired()
    {
        std::erase_if(pictures,
                      [](const auto &entry) { return !entry.second.reading && entry.second.picture.expired(); });
    }
};

AlarmPictureEntries &alarmPictureEntries()
{
    static AlarmPictureEntries all;
    return all;
}

void deliverAlarmPicture(const AlarmPictureKey &key, QImage image)
{
    AlarmPictureEntries &all = alarmPictureEntries();
    const auto found = all.pictures.find(key);
    if (found == all.pictures.end())
        return;
    AlarmPictureCache::Picture made = std::make_shared<const QImage>(std::move(image));
    found->second.picture = made;
    found->second.reading = false;
    // Taken out of the entry first, because a callback may call picture() again and change the
    // map. From here on only the local list and the strong pointer are used.
    const std::vector<AlarmPictureWaiter> waiting = std::exchange(found->second.waiting, {});
    for (const AlarmPictureWaiter &waiter : waiting) {
        if (waiter.context)
            waiter.ready(made);
    }
}

} // namespace

AlarmPictureCache::Picture AlarmPictureCache::picture(const QString &path, const QSize &pixels, QObject *context,
                                                      Ready ready)
{
    AlarmPictureEntries &all = alarmPictureEntries();
    const AlarmPictureKey key{path, pixels};
    if (auto found = all.pictures.find(key); found != all.pictures.end()) {
        if (Picture live = found->second.picture.lock())
            return live;
        if (found->second.reading) {
            found->second.waiting.push_back({context, std::move(ready)});
            return nullptr;
        }
    }
    // Has to run before the new entry is made, which would look expired until its reading flag is
    // set.
    all.dropExpired();
    AlarmPictureEntry &entry = all.pictures[key];
    entry.reading = true;
    entry.waiting.push_back({context, std::move(ready)});
    ++all.decodes;
    // Given the application and not the asker's context, as others may be waiting for the same
    // read.
    PictureReader::run<QImage>(
        QCoreApplication::instance(), [key] { return AlarmPictures::readPicture(key.first, key.second); },
        [key](QImage image) { deliverAlarmPicture(key, std::move(image)); });
    return nullptr;
}

int AlarmPictureCache::liveCount()
{
    AlarmPictureEntries &all = alarmPictureEntries();
    all.dropExpired();
    // Entries still being read survive the clean-up above but are not counted; one file held at
    // two sizes counts twice.
    return int(std::count_if(all.pictures.cbegin(), all.pictures.cend(),
                             [](const auto &entry) { return !entry.second.picture.expired(); }));
}

int AlarmPictureCache::decodeCount()
{
    return alarmPictureEntries().decodes;
}
