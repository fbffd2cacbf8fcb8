/*
 * Builds the chat view in a window, puts its controller over it and takes both down again after a
 * test. Setup creates the item first, because the controller is given it, and then collects the
 * actions the controller publishes in one vector. The controller starts without a session;
 * attachSession makes one and connects it. The remaining helpers drain the collected actions,
 * select a tab, or read back what tabs and lines show.
 */
#include "chatviewfixture.h"

#include "game/gamesessionmetainfo.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/window/gamewindowpart.h"

#include <QTest>
#include <QTextDocument>

namespace marok::gamewindow::test {

void ChatViewTest::SetUp()
{
    DialogViewTest::SetUp();
    marok::gamewindow::registerEveryFeatureQml();
    m_pChatItem = createItemInWindow("import QtQuick 2.15\n"
                                     "import \"qrc:/qml\"\n"
                                     "Chat { objectName: \"chat\"; width: 800; height: 260 }\n");
    ASSERT_NE(m_pChatItem, nullptr);
    // Dialogs show over the console, as in the game window.
    m_pChatItem->setZ(-1);
    m_pChat = std::make_unique<TChatController>(1000, m_pDialogPlaceholder, m_pChatItem, &engine(),
                                                m_services.pClientOptions, m_pMouseMapper, m_services.pFileSystemHelper,
                                                m_services.pClock, m_services.pUrlTools, m_pChatModeManager);
    QObject::connect(m_pChat.get(), &TChatController::publishGameAction,
                     [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
}

void ChatViewTest::TearDown()
{
    // TearDown runs even when the assertion in SetUp stopped it before the controller was made, so
    // the pointer may be null here.
    if (m_pChat)
        m_pChat->connectToGameSession(nullptr);
    m_pChat.reset();
    DialogViewTest::TearDown();
}

void ChatViewTest::attachSession()
{
    m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    auto pMetaInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->maxChatBacklogLength = 1000;
    m_pSession->initialize(pMetaInfo);
    m_pChat->connectToGameSession(m_pSession);
}

std::vector<std::shared_ptr<gameactions::IGameAction>> ChatViewTest::takePublished()
{
    // Leaves an empty vector behind, so an action is handed out once; takePublishedTypes drains
    // the same store.
    return std::exchange(m_published, {});
}

std::vector<int> ChatViewTest::takePublishedTypes()
{
    std::vector<int> types;
    for (const auto& pAction : takePublished())
        types.push_back(pAction->getType());
    return types;
}

void ChatViewTest::makeTabCurrent(int row)
{
    m_pChat->chatChannelTabController().selectTab(row);
}

QStringList ChatViewTest::shownTabNames()
{
    QStringList names;
    // Rows are looked up by number until one is missing: with chatTab0 and chatTab1 present, the
    // search for chatTab2 ends the list at two names.
    for (int row = 0;; ++row) {
        QQuickItem* pTab = chatItem(QStringLiteral("chatTab%1").arg(row));
        if (pTab == nullptr)
            return names;
        names << findItem(pTab, QStringLiteral("chatTabLabel"))->property("text").toString();
    }
}

QString ChatViewTest::shownLineText(int row)
{
    QTextDocument document;
    document.setHtml(m_pChat->mainChatChannelController()
                         .data(m_pChat->mainChatChannelController().index(row), TChatChannelController::CHAT_TEXT_ROLE)
                         .toString());
    return document.toPlainText();
}

}  // namespace marok::gamewindow::test
