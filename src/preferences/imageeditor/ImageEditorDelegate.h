#pragma once

// What the image editor asks of whoever shows it: to take it away, after a
// crop has been stored or when the user cancels.
class ImageEditorDelegate
{
public:
    virtual ~ImageEditorDelegate() = default;
    virtual void closeImageEditor() = 0;
};
