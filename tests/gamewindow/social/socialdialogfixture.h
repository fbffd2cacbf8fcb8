#pragma once

#include "dialogviewfixture.h"

#include "friends/frienddata.h"
#include "gamesessiondouble.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/social/socialpart.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace marok::friends {
class TFriendsStorage;
}

namespace marok::gamewindow::test {

using marok::test::TSendingSessionDouble;

// The social dialog as the client makes it, with its real view in a window, bound to a session
// double, with the application's context menu; every action it publishes is kept.
class SocialDialogTest : public DialogViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    TSocialDialogController& dialog() const { return m_pPart->controller(); }
    QQuickItem* item(const QString& objectName) const { return findItem(dialog().dialogItem(), objectName); }
    QString itemText(const QString& objectName) const;
    // The client messages (hex, opcode first) the session sends while `act` runs.
    QStringList sentDuring(const std::function<void()>& act) const;
    // The texts of the context menu's entries; a separator reads "-".
    QStringList menuTexts() const;
    // Runs the menu entry of that text, as a click on it does.
    void chooseMenuEntry(const char* textId) const;

    void storeFriends(std::vector<marok::friends::TFriendListEntry> friends) const;
    marok::friends::TFriendsStorage& friendsStorage() const;
    // The texts of a list model's rows, through the role QML reads.
    static QStringList names(const QAbstractItemModel& model, const char* role = "maincharName");

    marok::test::TGameSessionServices m_services;
    std::unique_ptr<TSocialPart> m_pPart;
    std::shared_ptr<TSendingSessionDouble> m_pSession;
    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

// A friend row of the account, named and grouped.
marok::friends::TFriendListEntry friendEntry(quint32 accountId, const char* name, marok::friends::EFriendGroup group);

}  // namespace marok::gamewindow::test
