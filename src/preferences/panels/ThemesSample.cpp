#include "preferences/panels/ThemesSample.h"
