#pragma once

// A live wired session over the kit's appearances, fed through its receive road: for tests of a
// feature that the server fills and that sends the player's requests.
#include "kitsessionservices.h"
#include "wiredsession.h"
#include "worldmapframereference.h"

#include "appearances/appearanceinstancefactory.h"
#include "game/gamesessionmetainfo.h"
#include "kitappearances.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace marok::test {

struct TKitWiredSession
{
    TKitWiredSession()
    {
        useKitAppearances(services);
        pSession = std::make_shared<TWiredSession>(services, TWiredSessionOptions{true});
        pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        pFeeder = std::make_unique<TSessionBodyFeeder>(*pSession);
    }

    // The client messages sent while `act` runs, as hex of the translator's bytes.
    QStringList hexSentDuring(const std::function<void()>& act) const
    {
        QStringList hex;
        for (const QByteArray& bytes : pSession->bytesSentDuring(act))
            hex << QString::fromLatin1(bytes.toHex());
        return hex;
    }

    TGameSessionServices services;
    std::shared_ptr<TWiredSession> pSession;
    std::unique_ptr<TSessionBodyFeeder> pFeeder;
};

}  // namespace marok::test
