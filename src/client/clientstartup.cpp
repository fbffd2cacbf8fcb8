#include "client/clientstartup.h"

#include "shared/clientversion.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace marok::client {

int runClient(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marok"));
    QApplication::setApplicationVersion(marok::shared::fullVersionText());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Marok %1").arg(marok::shared::fullVersionText()));
    window.resize(1024, 768);
    window.show();
    if (qEnvironmentVariableIsSet("MAROK_EXIT_AFTER_START"))
        QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}

}  // namespace marok::client
