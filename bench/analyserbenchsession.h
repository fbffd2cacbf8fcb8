#pragma once

// The analysers' benchmarks run on the tests' session double with the client's English texts and
// a character whose configuration is loaded; the texts are the build's "bin/client.en". A
// benchmark whose storages make instances of object types (tracked items) passes the appearances.
#include "gamewindowqml.h"

#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "main/checkoutpaths.h"

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

#include <memory>
#include <utility>

namespace marok::bench {

// The client's placeholder art (the damage types' icons, the party flags' strip), which the
// client registers at its start: without it every image of a view logs a warning instead.
struct TGraphicsResources
{
    TGraphicsResources() { QResource::registerResource(marok::test::graphicsResourcesFile()); }
    ~TGraphicsResources() { QResource::unregisterResource(marok::test::graphicsResourcesFile()); }
    TGraphicsResources(const TGraphicsResources&) = delete;
    TGraphicsResources& operator=(const TGraphicsResources&) = delete;
};

struct TAnalyserBenchSession
{
    explicit TAnalyserBenchSession(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearances = nullptr)
    {
        initGameWindowQmlOnce();
        if (pAppearances)
            services.useAppearances(std::move(pAppearances));
        if (translator.load(marok::test::buildPath(QStringLiteral("bin/client.en"))))
            QCoreApplication::installTranslator(&translator);
        pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        pManager = pSession->getCharacterConfigurationManager();
        pManager->loadConfigurationForCharacter(7);
    }
    ~TAnalyserBenchSession() { QCoreApplication::removeTranslator(&translator); }

    QTranslator translator;
    marok::test::TGameSessionServices services;
    std::shared_ptr<marok::test::TGameSessionDouble> pSession;
    std::shared_ptr<marok::config::TCharacterConfigurationManager> pManager;
};

}  // namespace marok::bench
