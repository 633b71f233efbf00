#pragma once

// Qt Multimedia reads its backend once, when the first player or decoder is
// made: every maker of one calls choose() first. The user's choice wins.
namespace MultimediaBackend {
void choose();
} // namespace MultimediaBackend
