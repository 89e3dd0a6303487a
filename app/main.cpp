#include "app/PlatformChoice.h"
#include "app/Program.h"
#include "app/SystemPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Qt reads the variable while it makes the application; the programs the
    // clock starts (the browser behind the site link) must not inherit it.
    const std::optional<QByteArray> platforms =
        preferredPlatforms(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (platforms)
        qputenv("QT_QPA_PLATFORM", *platforms);
    QApplication app(argc, argv);
    if (platforms)
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("Tempovar"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(TEMPOVAR_VERSION_MAJOR)
                                            .arg(TEMPOVAR_VERSION_MINOR)
                                            .arg(TEMPOVAR_VERSION_PATCH));
    QApplication::setQuitOnLastWindowClosed(false);
    SystemPlatform system;
    Program program(system.platform());
    program.start();
    return QApplication::exec();
}
