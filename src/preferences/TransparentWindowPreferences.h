#pragma once

#include "ui/controls/windows/TransparentWindow.h"

#include <functional>

// The preferences window: clear and frameless (no title, no minimise or
// maximise button), without shadow, at the normal level and not dragged by
// its background; its content offers the closing. When it closes it asks the
// program to dismiss the recorded preferences window controller; the program
// installs that request, and while none is installed closing has no further
// effect.
class TransparentWindowPreferences : public TransparentWindow
{
    Q_OBJECT
public:
    // Called with the closing window as sender.
    using DismissPreferences = std::function<void(QWidget *sender)>;

    explicit TransparentWindowPreferences(const QRect &contentRect = {}, int styleMask = WindowStyleMask::titled,
                                            QWidget *parent = nullptr);

    // An empty function removes the request.
    static void setDismissPreferences(DismissPreferences dismiss);

protected:
    void closeEvent(QCloseEvent *event) override;
};
