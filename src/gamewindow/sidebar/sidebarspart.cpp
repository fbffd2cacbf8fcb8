/*
 * Makes the sidebar manager over items found by object name in the game window and ties it to the
 * running game session. The manager may be missing, so connectToGameSession checks for it. A new
 * session first drops the connections of the one before, and a null session does no more than
 * that.
 */
#include "gamewindow/sidebar/sidebarspart.h"

#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "creatures/creaturestorage.h"
#include "game/igamesession.h"
#include "gamewindow/sidebar/sidebarmanager.h"

#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

TSidebarsPart::TSidebarsPart(const TFeaturePartContext& context, QQuickItem* pGameWindowItem)
{
    auto findItem = [pGameWindowItem](const char* objectName) {
        return pGameWindowItem != nullptr ? pGameWindowItem->findChild<QQuickItem*>(QLatin1String(objectName))
                                          : nullptr;
    };
    QQuickItem* pRightPlaceholder = findItem("rightSidebarPlaceholder");
    QQuickItem* pLeftPlaceholder = findItem("leftSidebarPlaceholder");
    // Only the placeholders are required. The two manager items may be null, as the manager skips
    // a missing one when it publishes itself.
    if (pRightPlaceholder == nullptr || pLeftPlaceholder == nullptr) {
        qCritical() << "The sidebars could not be made: the game window has no sidebar placeholders";
        return;
    }
    m_pManager = std::make_shared<TSidebarManager>(context.pEngine, pRightPlaceholder, findItem("rightSidebarManager"),
                                                   pLeftPlaceholder, findItem("leftSidebarManager"));
}

TSidebarsPart::~TSidebarsPart() = default;

void TSidebarsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    if (!m_pManager || !pGameSession)
        return;
    TSidebarManager* pManager = m_pManager.get();
    // The text storage is also the connection's context, so the connection ends with it and the
    // plain pointer in the lambda is not used afterwards. This part is independent of the creature
    // storage below, which may be missing.
    if (const auto pTextStorage = pGameSession->getTextStorage()) {
        m_SessionConnections.addConnection(QObject::connect(
            pManager, &TSidebarManager::noRoomForWidget, pTextStorage.get(), [pText = pTextStorage.get()] {
                pText->setStatusLineMessage(qtTrId("sidebar_no_room_for_widget"),
                                            chat::getTextOverlayColor(chat::EChatmessageMode::FAILURE), false);
            }));
    }
    const auto pCreatureStorage = pGameSession->getCreatureStorage();
    if (!pCreatureStorage)
        return;
    // The window has its final size once the character is in the world.
    m_SessionConnections.addConnection(QObject::connect(pCreatureStorage.get(),
                                                        &creatures::TCreatureStorage::playerAdded, pManager,
                                                        [pManager] { pManager->checkBounds(); }));
}

}  // namespace marok::gamewindow
