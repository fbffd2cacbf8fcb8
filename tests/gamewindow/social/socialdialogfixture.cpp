/*
 * Builds a social dialog with a real view and a context menu, binds it to a session double and
 * reads back what it shows and sends. SetUp makes the menu controller before the part and binds
 * the session only once it is initialized, and TearDown takes these apart before the base class
 * does its share. Tests feed data in through the session's storages and read it back as item
 * texts, menu texts, model rows, sent bytes or the actions gathered in m_published.
 */
#include "socialdialogfixture.h"

#include "clientmessagebytes.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "input/eventfiltermanager.h"
#include "main/checkoutpaths.h"

#include <gtest/gtest.h>

namespace marok::gamewindow::test {

void SocialDialogTest::SetUp()
{
    DialogViewTest::SetUp();
    // A fatal assertion ends SetUp here and the test body is skipped, but TearDown still runs, so
    // its resets have to cope with null pointers.
    ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
    provideDialogImages(marok::test::graphicsResourcesFile());
    m_pDialogPlaceholder->setSize(QSizeF(900, 700));
    m_pContextMenu = std::make_shared<TContextMenuController>(
        &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
    // This pointer is not a member of the fixture, so TearDown has to clear it by hand.
    contextMenuControllerInstance = m_pContextMenu;
    m_pPart = createSocialPart({&engine(), m_pDialogPlaceholder, contentItem(), nullptr}, m_services.pClientOptions);
    QObject::connect(
        &dialog(), &TSocialDialogController::publishGameAction,
        [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
    m_pSession = std::make_shared<TSendingSessionDouble>(m_services);
    m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    m_pPart->connectToGameSession(m_pSession);
    showWindow(QSize(900, 700));
}

void SocialDialogTest::TearDown()
{
    // The part goes first, while the menu controller and the base class's engine and window items
    // it was built with still exist.
    m_pPart.reset();
    contextMenuControllerInstance.reset();
    m_pContextMenu.reset();
    DialogViewTest::TearDown();
}

QString SocialDialogTest::itemText(const QString& objectName) const
{
    QQuickItem* pItem = item(objectName);
    return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

QStringList SocialDialogTest::sentDuring(const std::function<void()>& act) const
{
    QStringList sent;
    // The range expression is evaluated once, so `act` runs a single time, before the first
    // envelope is turned to hex.
    for (const auto& pEnvelope : marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
        sent << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
    return sent;
}

QStringList SocialDialogTest::menuTexts() const
{
    QStringList texts;
    for (QObject* pEntry : m_pContextMenu->entries()) {
        const auto* pItem = static_cast<const TContextMenuEntryItem*>(pEntry);
        texts << (pItem->property("isSeparator").toBool() ? QStringLiteral("-") : pItem->property("text").toString());
    }
    return texts;
}

void SocialDialogTest::chooseMenuEntry(const char* textId) const
{
    for (QObject* pEntry : m_pContextMenu->entries()) {
        if (pEntry->property("text").toString() == qtTrId(textId)) {
            // The loop is left right after the signal, so a handler that rebuilds the menu cannot
            // disturb the iteration.
            Q_EMIT static_cast<TContextMenuEntryItem*>(pEntry)->triggered();
            return;
        }
    }
    // The failure is not fatal: the caller goes on, and a surrounding sentDuring just sees no
    // messages.
    ADD_FAILURE() << "no menu entry " << textId;
}

void SocialDialogTest::storeFriends(std::vector<marok::friends::TFriendListEntry> friends) const
{
    m_pSession->getFriendsStorage()->getFriendsFriendListStorage()->setFriendList(std::move(friends));
}

marok::friends::TFriendsStorage& SocialDialogTest::friendsStorage() const
{
    return *m_pSession->getFriendsStorage();
}

QStringList SocialDialogTest::names(const QAbstractItemModel& model, const char* role)
{
    const int roleId = model.roleNames().key(role, -1);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(roleId).toString();
    return shown;
}

// Only account, name and group vary; the fixed vocation, level and world fill the rest of the row.
marok::friends::TFriendListEntry friendEntry(quint32 accountId, const char* name, marok::friends::EFriendGroup group)
{
    marok::friends::TFriendListEntry entry;
    entry.character.accountID = accountId;
    entry.character.characterName = QString::fromUtf8(name);
    entry.character.vocation = QStringLiteral("Knight");
    entry.character.level = 50;
    entry.character.world = QStringLiteral("Amberfall");
    entry.friendGroup = group;
    return entry;
}

}  // namespace marok::gamewindow::test
