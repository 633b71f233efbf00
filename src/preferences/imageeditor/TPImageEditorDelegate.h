#pragma once

// What the image editor asks of whoever shows it: to take it away, after a
// crop has been stored or when the user cancels.
class TPImageEditorDelegate
{
public:
    virtual ~TPImageEditorDelegate() = default;
    virtual void closeImageEditor() = 0;
};
