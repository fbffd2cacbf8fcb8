/*
 * Plays a session dump inside the Qt event loop and prints the messages as the player emits them.
 * The arguments are checked before anything is loaded; then a loader, a progress clock and a
 * player are joined, and a timer steps the player. The player's signals write the output and end
 * the loop, which decides the exit code.
 */
#include "sessiondumpplay.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "shared/clock/clockservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace marok::tools {

int playSessiondump(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption speed(QStringLiteral("speed"), QStringLiteral("Play speed."), QStringLiteral("X"));
    const QCommandLineOption skipTo(QStringLiteral("skip-to"), QStringLiteral("Skip to this time."),
                                    QStringLiteral("MS"));
    parser.addOptions({speed, skipTo});
    // Both start as true so that an absent option counts as valid; the conversions overwrite them
    // only when their option is set.
    bool speedIsNumber = true;
    bool skipIsNumber = true;
    const bool parsed = parser.parse(arguments);
    const double playspeed = parser.isSet(speed) ? parser.value(speed).toDouble(&speedIsNumber) : 1.0;
    const qint64 skipTarget = parser.isSet(skipTo) ? parser.value(skipTo).toLongLong(&skipIsNumber) : 0;
    // The parser takes the first argument as the program name, which leaves two positional ones:
    // "play" and the URL. A speed of 0 is accepted, a negative one is not.
    if (!parsed || parser.positionalArguments().size() != 2 || !speedIsNumber || !skipIsNumber || playspeed < 0.0) {
        err << "usage: marok-sessiondump play URL [--speed X] [--skip-to MS]\n";
        return 2;
    }
    // The loader and the player log for the client; the tool reports the outcome itself, once.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false\ndefault.warning=false"));
    // Takes a URL or a path, relative paths being resolved against the current directory. With
    // AssumeLocalFile a bare name that matches no existing file is still read as a file and not as
    // a host.
    const QUrl url = QUrl::fromUserInput(parser.positionalArguments().at(1), QDir::currentPath(),
                                         QUrl::AssumeLocalFile);

    auto pLoader = std::make_shared<sessiondump::TSessiondumpAsyncLoader>(url);
    auto pProgressClock = std::make_shared<sessiondump::TSessiondumpProgressClockService>(
        std::make_shared<::shared::TClockService>());
    sessiondump::TSessiondumpPlayer player(pLoader, pProgressClock);
    // Kept beside the loop's own code so that an error still returns 1 if a later "finished" asks
    // the loop to exit with 0.
    int exitCode = 0;
    // The handlers hold the streams and the exit code by reference, so these locals must live
    // until exec() has returned.
    QObject::connect(&player, &sessiondump::TSessiondumpPlayer::gameserverMessageAvailable,
                     [&out](const protobuf::TGameserverMessagePointer& pMessage) {
                         out << pMessage->meta_data().timestamp() << ' ' << int(pMessage->type()) << '\n';
                     });
    QObject::connect(&player, &sessiondump::TSessiondumpPlayer::finished, [&out] {
        out << "finished\n";
        out.flush();
        QCoreApplication::exit(0);
    });
    QObject::connect(&player, &sessiondump::TSessiondumpPlayer::sessiondumpLoadingError,
                     [&err, &exitCode](const QString& message) {
                         err << message << '\n';
                         exitCode = 1;
                         QCoreApplication::exit(1);
                     });
    QTimer steps;
    steps.setInterval(1);
    QObject::connect(&steps, &QTimer::timeout, [&player, playspeed] {
        // Loading goes on while the timer already runs; steps that come before the metadata do
        // nothing.
        if (!player.isMetadataLoaded())
            return;
        player.setPlayspeed(playspeed);
        player.processSessiondump();
    });
    player.startLoading();
    // The skip is requested before the timer starts, hence ahead of the first processing step.
    if (parser.isSet(skipTo))
        player.skipTo(skipTarget, 1.0);
    steps.start();
    const int code = QCoreApplication::exec();
    return exitCode != 0 ? exitCode : code;
}

}  // namespace marok::tools
