#include "alarms/pictures/AlarmPictureCache.h"

#include "platform/UserFile.h"

#include <QHashFunctions>

#include <unordered_map>
#include <utility>

namespace {

using AlarmPictureKey = std::pair<QString, QSize>;

struct AlarmPictureKeyHash
{
    size_t operator()(const AlarmPictureKey &key) const noexcept
    {
        return qHashMulti(0, key.first, key.second.width(), key.second.height());
    }
};

struct AlarmPictureEntries
{
    std::unordered_map<AlarmPictureKey, std::weak_ptr<const QImage>, AlarmPictureKeyHash> pictures;
    int decodes = 0;

    void dropExpired()
    {
        std::erase_if(pictures, [](const auto &entry) { return entry.second.expired(); });
    }
};

AlarmPictureEntries &alarmPictureEntries()
{
    static AlarmPictureEntries all;
    return all;
}

} // namespace

AlarmPictureCache::Picture AlarmPictureCache::picture(const QString &path, const QSize &pixels)
{
    AlarmPictureEntries &all = alarmPictureEntries();
    const AlarmPictureKey key{path, pixels};
    if (auto found = all.pictures.find(key); found != all.pictures.end())
        if (Picture live = found->second.lock())
            return live;
    all.dropExpired();
    QImage image = UserFile::readImage(path);
    ++all.decodes;
    if (!image.isNull() && !pixels.isEmpty()) {
        const QSize filled = image.size().scaled(pixels, Qt::KeepAspectRatioByExpanding);
        image = image.scaled(filled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    Picture made = std::make_shared<const QImage>(std::move(image));
    all.pictures[key] = made;
    return made;
}

int AlarmPictureCache::liveCount()
{
    AlarmPictureEntries &all = alarmPictureEntries();
    all.dropExpired();
    return int(all.pictures.size());
}

int AlarmPictureCache::decodeCount()
{
    return alarmPictureEntries().decodes;
}
