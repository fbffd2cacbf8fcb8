#pragma once

#include "dialogviewfixture.h"
#include "gamesessiondouble.h"

#include "chat/chatmodemanager.h"
#include "gameactions/gameaction.h"
#include "gamewindow/chat/chatcontroller.h"
#include "input/mouseinputmapper.h"

#include <QQuickItem>

#include <memory>
#include <vector>

namespace marok::gamewindow::test {

// The real console, Chat.qml, with its real controller over a session of the session tests,
// in a window with the dialog placeholder. Every action the controller publishes is kept.
class ChatViewTest : public DialogViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A session double with its chat, attached to the controller.
    void attachSession();
    // The actions published since the last call.
    std::vector<std::shared_ptr<gameactions::IGameAction>> takePublished();
    std::vector<int> takePublishedTypes();
    QQuickItem* chatItem(const QString& objectName) { return findItem(m_pChatItem, objectName); }
    // Makes the tab of that row current, as a click on it does.
    void makeTabCurrent(int row);
    // The names on the tab bar's tabs, left to right.
    QStringList shownTabNames();
    // The text of the main view's row as the view shows it, as plain text.
    QString shownLineText(int row);

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    QQuickItem* m_pChatItem = nullptr;
    std::unique_ptr<TChatController> m_pChat;

private:
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

}  // namespace marok::gamewindow::test
