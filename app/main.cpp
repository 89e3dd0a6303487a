/*
 * Starts the application and hands control to the event loop.
 */
#include "app/Program.h"
#include "app/SystemPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovar"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(TEMPOVAR_VERSION_MAJOR)
                                            .arg(TEMPOVAR_VERSION_MINOR)
                                            .arg(TEMPOVAR_VERSION_PATCH));
    // Closing the last visible window does not end the loop; the main window ends the run itself
    // through programEnd.
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared before the program, which keeps a reference to its platform, and so destroyed after
    // it.
    SystemPlatform system;
    Program program(system.platform());
    program.start();
    return QApplication::exec();
}
