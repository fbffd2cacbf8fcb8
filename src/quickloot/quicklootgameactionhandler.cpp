/*
 * Turns quick-loot game actions into calls on the protocol handler or on the black and white list
 * storage. Each published action is matched by its type number, cast to the class that carries its
 * data and passed on; the rest fall through untouched. List edits send nothing from here: they
 * change the storage, whose change signal the protocol handler listens to. The one action
 * published in return is a status line text when an add is refused.
 */
#include "quickloot/quicklootgameactionhandler.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/lootactions.h"
#include "gameactions/messageactions.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootprotocolmessagehandler.h"

#include <QColor>

namespace marok::quickloot {

namespace quicklootgameactionhandler {

// Adding and removing share one action class, so these numbers alone tell them apart. They must
// match what the publisher's getType returns and differ from the other case labels in the switch.
constexpr int ADD_TO_LIST_ACTION = 259;
constexpr int REMOVE_FROM_LIST_ACTION = 260;

}  // namespace quicklootgameactionhandler

using namespace marok::gameactions;

TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> pQuickLootProtocolMessageHandler,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pQuickLootProtocolMessageHandler(std::move(pQuickLootProtocolMessageHandler))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootGameActionHandler::~TQuickLootGameActionHandler() = default;

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    // Without a protocol handler even the two list actions are ignored, though they use only the
    // storage.
    if (!pGameAction || !m_pQuickLootProtocolMessageHandler)
        return;
    namespace qlga = quicklootgameactionhandler;
    IGameAction* pAction = pGameAction.get();
    switch (pAction->getType()) {
    case TGameActionQuickLoot::TYPE_ID:
        // The type number is not proof of the class: if the cast fails, p is null and the action
        // is dropped. Declaring p inside the if also keeps it out of the later case labels.
        if (const auto* p = dynamic_cast<TGameActionQuickLoot*>(pAction)) {
            // Missing client options count as the option being off. The protocol handler further
            // limits this wish to map fields.
            const bool allOnCoordinate = m_pClientOptions
                && m_pClientOptions->getBoolOption(
                    marok::config::EClientOption::QuickLootAllCorpsesOnCoordinateEnabled);
            m_pQuickLootProtocolMessageHandler->sendQuickLootRequest(p->getLocation(), p->getObject(), allOnCoordinate);
        }
        break;
    case TGameActionSelectLootContainer::TYPE_ID:
        if (const auto* p = dynamic_cast<TGameActionSelectLootContainer*>(pAction))
            m_pQuickLootProtocolMessageHandler->selectLootContainer(p->getContainerId(), p->getLocation(),
                                                                    p->getObject());
        break;
    case TGameActionClearLootContainer::TYPE_ID:
        // Clearing and opening are both read through TGameActionLootContainer, which supplies the
        // container id; the case label decides which of the two is sent.
        if (const auto* p = dynamic_cast<TGameActionLootContainer*>(pAction))
            m_pQuickLootProtocolMessageHandler->clearLootContainer(p->getContainerId());
        break;
    case TGameActionOpenLootContainer::TYPE_ID:
        if (const auto* p = dynamic_cast<TGameActionLootContainer*>(pAction))
            m_pQuickLootProtocolMessageHandler->openLootContainer(p->getContainerId());
        break;
    case TGameActionSetLootContainerFallback::TYPE_ID:
        // The action carries a number, and each value other than 0 switches the fallback on.
        if (const auto* p = dynamic_cast<TGameActionSetLootContainerFallback*>(pAction))
            m_pQuickLootProtocolMessageHandler->setLootContainerFallback(p->getEnabled() != 0);
        break;
    case qlga::ADD_TO_LIST_ACTION:
        if (const auto* p = dynamic_cast<TGameActionToggleBlackWhitelistStatus*>(pAction))
            addToList(quint16(p->getObjectTypeId()));
        break;
    case qlga::REMOVE_FROM_LIST_ACTION:
        // A null storage makes removal a silent no-op, as it does for adding.
        if (const auto* p = dynamic_cast<TGameActionToggleBlackWhitelistStatus*>(pAction);
            p && m_pQuickLootBlackWhitelistStorage)
            m_pQuickLootBlackWhitelistStorage->removeObjectType(quint16(p->getObjectTypeId()));
        break;
    default:
        break;
    }
}

void TQuickLootGameActionHandler::addToList(quint16 objectTypeId)
{
    // The add itself happens inside this condition, and the null test must stay first because it
    // guards the call. True means the type was stored, so there is nothing to report.
    if (!m_pQuickLootBlackWhitelistStorage || m_pQuickLootBlackWhitelistStorage->addObjectType(objectTypeId))
        return;
    // The text is looked up by its translation id; if no installed translation has it, Qt returns
    // the id itself and that is what the player sees.
    Q_EMIT publishGameAction(std::make_shared<TGameActionSetStatusLine>(
        qtTrId("iteminfo_maximum_number_of_blacklisted_items"), QColor(240, 240, 240, 255)));
}

}  // namespace marok::quickloot
