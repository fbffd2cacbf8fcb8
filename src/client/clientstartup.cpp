#include "client/clientstartup.h"

#include "shared/clientversion.h"
#include "shared/filesystemhelper.h"
#include "shared/marokfilesystemhelper.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <iostream>
#include <memory>

namespace marok::client {

namespace {

// The generic and the product file-system helpers on the base directory (the executable's
// directory moved one level up), the user-data directory ($MAROK_USER_DATA_DIR, else the
// platform's application data location) and the product's directories. Throws the helpers'
// errors; a missing base directory throws std::invalid_argument.
std::shared_ptr<marok::shared::TMarokFileSystemHelper> createProductFileSystem()
{
    auto fileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    auto productFileSystem = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        marok::shared::applicationBaseDirectory(), fileSystemHelper);
    productFileSystem->setUserDataDirectory(marok::shared::defaultUserDataDirectory());
    for (const auto type : {marok::shared::ASSETS, marok::shared::LOG, marok::shared::CACHE, marok::shared::CRASHDUMP,
                            marok::shared::MINIMAP, marok::shared::SCREENSHOTS, marok::shared::CONF})
        productFileSystem->getDirectory(type);
    return productFileSystem;
}

}  // namespace

int runClient(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marok"));
    QApplication::setApplicationVersion(marok::shared::fullVersionText());

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> productFileSystem;
    try {
        productFileSystem = createProductFileSystem();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Marok %1").arg(marok::shared::fullVersionText()));
    window.resize(1024, 768);
    window.show();
    if (qEnvironmentVariableIsSet("MAROK_EXIT_AFTER_START"))
        QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}

}  // namespace marok::client
