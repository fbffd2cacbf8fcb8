/*
 * Builds the receive road for container tests by connecting the message queue's signals to the
 * container message handler. A test feeds bytes, the pipeline turns them into a queued message,
 * and the handler writes the result into the shared storages, where the test reads it.
 */
#include "containerroad.h"

#include "appearances/specialappearances.h"
#include "kitappearances.h"

#include <QTest>

namespace marok::test::container {

std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances()
{
    return marok::test::appearances::sharedKitAppearances();
}

// The handler and the pipeline are built from the storages and appearances, which works because
// the class declares those members first.
TContainerRoad::TContainerRoad()
    : handler(pContainers, pStash, pSearchCounts, pDetails,
              std::make_shared<marok::container::TObjectAppearanceInstanceInfoStorage>(),
              std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pAppearances), nullptr)
    , pipeline(marok::appearances::makeAppearanceTypeSets(pAppearances->getSpecialAppearancesForProtocolParsing()))
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using H = marok::container::TContainerProtocolMessageHandler;
    auto* pQueue = pipeline.pQueue.get();
    QObject::connect(pQueue, &Q::receivedContainerMessage, &handler, &H::handleContainerMessage);
    QObject::connect(pQueue, &Q::receivedSetInventoryMessage, &handler, &H::handleSetInventoryMessage);
    QObject::connect(pQueue, &Q::receivedSpecialContainersAvailableMessage, &handler,
                     &H::handleSpecialContainersAvailableMessage);
    QObject::connect(pQueue, &Q::receivedStashMessage, &handler, &H::handleStashMessage);
    QObject::connect(pQueue, &Q::receivedDepotSearchDetailListMessage, &handler,
                     &H::handleDepotSearchDetailListMessage);
}

bool TContainerRoad::feed(const QByteArray& body)
{
    // Taken before feeding, so that messages of earlier packets cannot end the wait. The wait runs
    // the event loop for up to ten seconds while the queue dispatches.
    const std::size_t dispatchedBefore = pipeline.received.size();
    if (!pipeline.feed(body))
        return false;
    return QTest::qWaitFor([&] { return pipeline.received.size() > dispatchedBefore; }, 10000);
}

}  // namespace marok::test::container
