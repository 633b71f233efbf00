#include "TempeloHelperApp.h"

#include <QCoreApplication>

// Whatever happens, the helper ends with success: a login item that fails
// has nobody to tell, and the session should not report it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempeloHelperApp::launchMainProgram(QCoreApplication::applicationDirPath());
    return 0;
}
