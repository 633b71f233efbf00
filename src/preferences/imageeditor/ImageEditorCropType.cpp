/*
 * Checks a plain number before it becomes a crop type, so that the cast meets only declared
 * values: 11 gives bend, while 12 and -1 give none.
 */
#include "preferences/imageeditor/ImageEditorCropType.h"

std::optional<ImageEditorCropType> imageEditorCropTypeFromRaw(int raw)
{
    if (raw < 0 || raw >= imageEditorCropTypeCount)
        return std::nullopt;
    return static_cast<ImageEditorCropType>(raw);
}
