#include "platform/PngRowReader.h"

#include <QColorSpace>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// A cell adds up at most 256 × 256 pixels, so a sum of colour times alpha
// stays within 32 bits.
constexpr png_uint_32 pngWidestCell = 256;
// The cells an interlaced picture keeps at once, sixteen bytes each: 64 MB.
constexpr qint64 pngInterlacedCells = 4 * 1024 * 1024;

struct PngRowSource
{
    const uchar *data = nullptr;
    size_t size = 0;
    size_t at = 0;
};

// Everything the decoding holds, made before libpng may jump back past it.
struct PngRowWork
{
    PngRowSource source;
    std::vector<uchar> row;
    std::vector<png_uint_32> cellOfColumn;
    // Four a cell: red, green and blue (times alpha where there is one),
    // then alpha.
    std::vector<quint32> sums;
    QImage grid;
    QByteArray profile;
    bool standardColours = false;
};

void pngRowRead(png_structp png, png_bytep out, size_t length)
{
    auto *source = static_cast<PngRowSource *>(png_get_io_ptr(png));
    if (length > source->size - source->at)
        png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

// A damaged file is no picture; nothing is said about it on the terminal.
[[noreturn]] void pngRowError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngRowWarning(png_structp, png_const_charp) {}

// The cells of grid row `cellRow`, each the average of its pixels, written
// into the grid; the sums are emptied for the next row.
void flushPngCells(PngRowWork &work, quint32 *sums, int cellRow, png_uint_32 cellWidth, png_uint_32 width,
                   png_uint_32 pixelsDown, bool alpha)
{
    auto *line = reinterpret_cast<QRgb *>(work.grid.scanLine(cellRow));
    for (int column = 0; column < work.grid.width(); ++column) {
        quint32 *sum = sums + size_t(column) * 4;
        const png_uint_32 across = std::min(cellWidth, width - png_uint_32(column) * cellWidth);
        const quint64 count = quint64(across) * pixelsDown;
        if (alpha) {
            const quint64 scale = count * 255;
            line[column] = qRgba(int((sum[0] + scale / 2) / scale), int((sum[1] + scale / 2) / scale),
                                 int((sum[2] + scale / 2) / scale), int((sum[3] + count / 2) / count));
        } else {
            line[column] = qRgb(int((sum[0] + count / 2) / count), int((sum[1] + count / 2) / count),
                                int((sum[2] + count / 2) / count));
        }
        std::fill(sum, sum + 4, 0u);
    }
}

void decodePngRows(png_structp png, png_infop info, const QSize &size, PngRowWork &work)
{
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const bool alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0
                       || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_charp profileName = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileLength = 0;
    if (png_get_iCCP(png, info, &profileName, &compression, &profile, &profileLength) != 0)
        work.profile = QByteArray(reinterpret_cast<const char *>(profile), qsizetype(profileLength));
    int intent = 0;
    work.standardColours = png_get_sRGB(png, info, &intent) != 0;

    // Eight bits of red, green, blue and, where the picture has any, alpha:
    // whatever the depth, palette or grey it is stored in.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || channels != (alpha ? 4 : 3))
        png_error(png, "unexpected pixel layout");

    // Cells of as many whole pixels as leave a grid between once and twice
    // the size asked for: fine stripes average out there, and Qt's smooth
    // scaling, which weighs each cell by how much of it a pixel covers,
    // takes the grid the rest of the way.
    const auto cellSide = [](png_uint_32 pixels, int asked) {
        const png_uint_32 twice = 2 * png_uint_32(asked);
        return std::clamp<png_uint_32>((pixels + twice - 1) / twice, 1, pngWidestCell);
    };
    png_uint_32 cellWidth = cellSide(width, size.width());
    png_uint_32 cellHeight = cellSide(height, size.height());
    const auto cellsAcross = [&] { return (width + cellWidth - 1) / cellWidth; };
    const auto cellsDown = [&] { return (height + cellHeight - 1) / cellHeight; };
    while (interlaced && qint64(cellsAcross()) * cellsDown() > pngInterlacedCells
           && (cellWidth < pngWidestCell || cellHeight < pngWidestCell)) {
        cellWidth = std::min(pngWidestCell, cellWidth + 1);
        cellHeight = std::min(pngWidestCell, cellHeight + 1);
    }
    const png_uint_32 across = cellsAcross();
    const png_uint_32 down = cellsDown();
    work.grid = QImage(int(across), int(down), alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (work.grid.isNull())
        png_error(png, "no memory for the grid");
    work.sums.assign(size_t(across) * (interlaced ? down : 1) * 4, 0);
    work.row.resize(png_get_rowbytes(png, info));
    work.cellOfColumn.resize(width);
    for (png_uint_32 x = 0; x < width; ++x)
        work.cellOfColumn[x] = x / cellWidth;

    // Without libpng's own interlace handling, each of the seven passes
    // comes as a small picture of its own, whose pixels are placed here.
    const int passes = interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0 || rows == 0)
            continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(png, work.row.data(), nullptr);
            const png_uint_32 y = interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r;
            quint32 *cells = work.sums.data() + (interlaced ? size_t(y / cellHeight) * across * 4 : 0);
            const uchar *pixel = work.row.data();
            for (png_uint_32 c = 0; c < columns; ++c, pixel += channels) {
                const png_uint_32 x = interlaced ? PNG_COL_FROM_PASS_COL(c, pass) : c;
                quint32 *sum = cells + size_t(work.cellOfColumn[x]) * 4;
                if (alpha) {
                    const quint32 a = pixel[3];
                    sum[0] += pixel[0] * a;
                    sum[1] += pixel[1] * a;
                    sum[2] += pixel[2] * a;
                    sum[3] += a;
                } else {
                    sum[0] += pixel[0];
                    sum[1] += pixel[1];
                    sum[2] += pixel[2];
                }
            }
            if (!interlaced && (y % cellHeight == cellHeight - 1 || y == height - 1))
                flushPngCells(work, work.sums.data(), int(y / cellHeight), cellWidth, width,
                              y % cellHeight + 1, alpha);
        }
    }
    if (interlaced) {
        for (png_uint_32 cellRow = 0; cellRow < down; ++cellRow)
            flushPngCells(work, work.sums.data() + size_t(cellRow) * across * 4, int(cellRow), cellWidth, width,
                          std::min(cellHeight, height - cellRow * cellHeight), alpha);
    }
}

// libpng tells of an error by jumping back here; everything with a
// destructor lives in `work`, made before.
bool readPngRows(png_structp png, png_infop info, const QSize &size, PngRowWork &work)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &work.source, pngRowRead);
    decodePngRows(png, info, size, work);
    return true;
}

} // namespace

QImage PngRowReader::read(const QByteArray &bytes, const QSize &size)
{
    if (bytes.isEmpty() || size.isEmpty())
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngRowError, pngRowWarning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    PngRowWork work;
    work.source.data = reinterpret_cast<const uchar *>(bytes.constData());
    work.source.size = size_t(bytes.size());
    const bool read = info && readPngRows(png, info, size, work);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read)
        return {};
    QImage image = std::move(work.grid);
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!work.profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(work.profile));
    else if (work.standardColours)
        image.setColorSpace(QColorSpace::SRgb);
    return image;
}
