#include "platform/LargeImage.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::size_t hugePage = 2 * 1024 * 1024;

struct Mapping
{
    void *base;
    std::size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
}

QImage plainImage(const QSize &pixels, QImage::Format format)
{
    QImage image(pixels, format);
    if (!image.isNull())
        image.fill(0);
    return image;
}

} // namespace

QImage LargeImage::make(const QSize &pixels, QImage::Format format)
{
    if (pixels.isEmpty())
        return {};
    if (QImage::toPixelFormat(format).bitsPerPixel() != 32)
        return plainImage(pixels, format);
    const qsizetype line = qsizetype(pixels.width()) * 4;
    // No picture the program draws comes near; a size past this is a fault.
    if (pixels.height() > maximumBytes / line)
        return {};
    const qsizetype bytes = line * pixels.height();
    if (bytes < hugePagesFrom)
        return plainImage(pixels, format);
    // A huge page must start on its own boundary: the mapping is a page
    // longer than needed and the picture starts at the first boundary.
    const std::size_t length = std::size_t(bytes) + hugePage;
    void *base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return plainImage(pixels, format);
    const auto start = (reinterpret_cast<std::uintptr_t>(base) + hugePage - 1) & ~(std::uintptr_t(hugePage) - 1);
    auto *data = reinterpret_cast<uchar *>(start);
    // Only advice: where the system gives no huge pages the mapping is
    // plain memory, zeroed all the same.
    madvise(data, std::size_t(bytes), MADV_HUGEPAGE);
    return QImage(data, pixels.width(), pixels.height(), line, format, unmap, new Mapping{base, length});
}
