#include "client/gameapplication.h"
#include "client/qmlresources.h"
#include "qmlcomponents/registerqmltypes.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    marok::client::initClientQmlResources();
    marok::qmlcomponents::initQmlComponentsResources();
    try {
        marok::client::TGameApplication application(argc, argv);
        application.run();
        marok::client::TGameApplication::exec();
    } catch (const std::exception& error) {
        // Start-up was abandoned; the reason is in client.log when logging had started.
        std::cerr << "Marok could not start: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
