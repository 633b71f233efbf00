#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Reads a PNG at a smaller size as its rows are decoded, so the memory it
// takes follows the size asked for, not the picture's own. Qt's reader
// decodes a 16-bit or interlaced PNG whole before it scales it: some 400 MB
// for a photograph of 50 million pixels at sixteen bits a channel.
//
// The rows come from libpng, one at a time, turned to eight bits a channel,
// and each pixel is added into the cell of a grid it falls in: a whole
// number of pixels across and down, so every pixel counts once and a cell is
// their plain average. A picture read in order needs one row of cells at a
// time; an interlaced one sends its pixels over the whole picture seven
// times, so it needs every cell at once, and is kept to a grid of a few
// million cells. The grid, once to twice the size asked for each way, is
// then scaled smoothly to it.
class PngRowReader
{
public:
    // The PNG held by the bytes at `size` pixels, in full colour
    // (premultiplied when it has any transparency); null when it is no
    // PNG, is damaged, or `size` is empty. Safe on any thread.
    static QImage read(const QByteArray &bytes, const QSize &size);
};
