#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "protocol/servercodec/serverpipeline.h"

#include <QByteArray>

#include <memory>

namespace marok::test::container {

// Object types of the synthetic asset kit and the extra bytes each carries on the wire.
constexpr quint16 KIT_PLAIN = 100;
constexpr quint16 KIT_STACKABLE = 102;    // one count byte
constexpr quint16 KIT_CONTAINER = 112;    // categories flag [u32], count flag [u32]
constexpr quint16 KIT_UPGRADEABLE = 114;  // one tier byte

// The kit's appearances, loaded once for the whole test program.
std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances();

// Server bytes through the session's receive road (packet processor, translator, message
// queue) into the container message handler and the real storages behind it.
struct TContainerRoad
{
    TContainerRoad();

    // Feeds one packet body and waits until the queue has dispatched its message; false when
    // the bytes broke the stream or nothing arrived.
    bool feed(const QByteArray& body);

    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearances = kitAppearances();
    std::shared_ptr<marok::container::TContainerStorage> pContainers =
        std::make_shared<marok::container::TContainerStorage>();
    std::shared_ptr<marok::container::TStashStorage> pStash = std::make_shared<marok::container::TStashStorage>();
    std::shared_ptr<marok::container::TObjectCountStorage> pSearchCounts =
        std::make_shared<marok::container::TObjectCountStorage>();
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> pDetails =
        std::make_shared<marok::container::TDepotSearchDetailListStorage>();
    marok::container::TContainerProtocolMessageHandler handler;
    marok::test::TServerPipeline pipeline;
};

}  // namespace marok::test::container
