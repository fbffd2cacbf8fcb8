/*
 * Runs the client from the command line to the exit code. The arguments are parsed before any
 * application object exists, and a request that text alone can answer ends there. Otherwise
 * resources and control style are set up, then the construction guard, the application and its
 * event loop follow in that order, with exceptions turned into exit codes.
 */
#include "client/applicationconstructionguard.h"
#include "client/commandline.h"
#include "client/gameapplication.h"
#include "client/qmlresources.h"
#include "qmlcomponents/controlsstyle.h"
#include "qmlcomponents/registerqmltypes.h"

#include <exception>
#include <iostream>

namespace {

// Decodes each argument from the local 8-bit encoding; the program name at index 0 stays in the
// list.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv)
{
    // Help and version need no display, so they are answered before the application exists.
    const marok::client::TCommandLine early = marok::client::parseCommandLine(argumentsOf(argc, argv),
                                                                              marok::client::EUnknownArguments::Ignore);
    if (early.action != marok::client::TCommandLine::EAction::Start) {
        std::cout << early.output.toStdString() << std::flush;
        return 0;
    }
    marok::client::initClientQmlResources();
    marok::qmlcomponents::initQmlComponentsResources();
    marok::qmlcomponents::useClientControlsStyle();
    try {
        marok::client::startApplicationConstructionGuard(marok::client::logFilePathOfThisInstallation());
        marok::client::TGameApplication application(argc, argv);
        application.run();
        marok::client::TGameApplication::exec();
    } catch (const marok::client::TCommandLineRefused& refused) {
        // Standing ahead of the general handler, this one gives a refused command line its own
        // exit code instead of 1.
        std::cerr << refused.what() << std::flush;
        return marok::client::TCommandLine::USAGE_EXIT_CODE;
    } catch (const std::exception& error) {
        // Start-up was abandoned; the reason is in client.log when logging had started.
        std::cerr << "Marok could not start: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
