// marok-soundprobe DIR --crossfade A B [--realtime]
//
// Loads the sounds below DIR ("sounds", with "assets" beside it) through the client's loader,
// forwarding the log to standard output, then cross-fades sound A into sound B on the audio
// library (TCrossfadeProbe tells the steps). The clock is synthetic; with --realtime each step
// also waits for its time to come, and B plays on alone for 1.5 s after the fade, so that an
// audio output records the whole fade.
// Exits 0 when the fade finished, 1 when A never played or the fade did not finish, 2 on bad
// arguments, unknown sounds or sounds that do not load.

#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "crossfadeprobe.h"
#include "sound/soundmanager.h"
#include "sound/soundplayermanager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int WAIT_LIMIT_MSEC = 120000;
constexpr unsigned long REALTIME_TAIL_MSEC = 1500;
const QString ALL_LOADED = QStringLiteral("All sound assets loaded");

bool allSoundsLoaded = false;

void print(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void forwardToStandardOutput(QtMsgType, const QMessageLogContext&, const QString& message)
{
    print(message);
    if (message == ALL_LOADED)
        allSoundsLoaded = true;
}

// Runs the event loop until `done` holds (true) or the wait limit passes (false).
bool waitFor(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.exit(0);
    });
    poll.start(10);
    QTimer::singleShot(WAIT_LIMIT_MSEC, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

bool readSoundId(const QString& text, marok::sound::TSoundEffectID& id)
{
    bool numeric = false;
    const uint value = text.toUInt(&numeric);
    id = static_cast<marok::sound::TSoundEffectID>(value);
    return numeric && value > 0 && value <= 0xFFFF;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("DIR", "the base directory of the asset set");
    parser.addOption({"crossfade", "cross-fades sound A into sound B", "A"});
    parser.addOption({"realtime", "waits for each step's time"});
    parser.process(application);
    const QStringList positional = parser.positionalArguments();
    marok::sound::TSoundEffectID a = 0;
    marok::sound::TSoundEffectID b = 0;
    if (positional.size() != 2 || !parser.isSet("crossfade") || !readSoundId(parser.value("crossfade"), a)
        || !readSoundId(positional.at(1), b)) {
        print(QStringLiteral("usage: marok-soundprobe DIR --crossfade A B [--realtime]"));
        return 2;
    }

    qInstallMessageHandler(forwardToStandardOutput);
    marok::assets::TAssetLoadingRoad road(positional.at(0));
    bool complete = false;
    QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::assetsComplete,
                     [&complete] { complete = true; });
    road.m_pManager->start();
    if (!waitFor([&] { return complete && allSoundsLoaded; })) {
        print(QStringLiteral("the sounds did not load"));
        return 2;
    }
    const marok::sound::TSoundAsset soundA = road.m_pSoundManager->getSoundAsset(a);
    const marok::sound::TSoundAsset soundB = road.m_pSoundManager->getSoundAsset(b);
    if (!soundA.isValid() || !soundB.isValid()) {
        print(QStringLiteral("unknown sound: %1 %2").arg(soundA.toLogString(), soundB.toLogString()));
        return 2;
    }

    const auto pPlayerManager = std::make_shared<marok::sound::TSoundPlayerManager>(64, nullptr);
    QElapsedTimer clock;
    clock.start();
    std::function<void(qint64)> waitForStep;
    std::function<void()> letBPlayOn;
    if (parser.isSet("realtime")) {
        waitForStep = [&clock](qint64 time) {
            if (const qint64 ahead = time - clock.elapsed(); ahead > 0)
                QThread::msleep(static_cast<unsigned long>(ahead));
        };
        letBPlayOn = [] { QThread::msleep(REALTIME_TAIL_MSEC); };
    }
    return marok::soundprobe::TCrossfadeProbe(pPlayerManager, print).run(soundA, soundB, waitForStep, letBPlayOn);
}
