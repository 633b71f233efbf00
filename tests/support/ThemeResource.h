#pragma once

#include <QtGlobal>

// The shipped themes' resource lives in a library that no test names, so a
// test registers it itself; from the global namespace, as Qt requires.
inline void initThemeResource()
{
    Q_INIT_RESOURCE(theme);
}
