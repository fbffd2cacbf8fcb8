#pragma once

#include "friends/friendsstorage.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace marok::friends {
class TFriendsProtocolMessageHandler;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

class TContextMenuEntryItem;

// The friend-system parts of a session that the social dialog's pages reach, each null without
// a session or before the session built it.
std::shared_ptr<marok::friends::TFriendsProtocolMessageHandler> friendsHandlerOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession);
std::shared_ptr<marok::friends::TFriendsStorage> friendsStorageOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession);
// One of the friends storage's parts: the friend list, the account search or the invites.
template <typename TPart>
std::shared_ptr<TPart> friendsPartOf(const std::shared_ptr<marok::game::IGameSession>& pSession,
                                     std::shared_ptr<TPart> (marok::friends::TFriendsStorage::*part)() const)
{
    const auto pStorage = friendsStorageOf(pSession);
    return pStorage ? ((*pStorage).*part)() : nullptr;
}

// Adds an entry to the application's context menu that runs `send` with the friends handler of
// the session that was current when the menu opened, and only while that session is still the
// page's: a stale menu entry sends nothing through a session the page has left.
TContextMenuEntryItem* addFriendsMenuEntry(const char* textId,
                                           const std::shared_ptr<marok::game::IGameSession>& pSession,
                                           std::function<std::shared_ptr<marok::game::IGameSession>()> currentSession,
                                           std::function<void(marok::friends::TFriendsProtocolMessageHandler&)> send);

// An account id, badge id or friend group handed in from QML, refused with a log line when it
// lies outside [0, maximum].
bool acceptFromQml(const char* what, qint64 value, qint64 maximum);

}  // namespace marok::gamewindow
