#pragma once

#include "gamewindow/sidebar/sidebarid.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}
namespace marok::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
}  // namespace marok::input

namespace marok::gamewindow {

class TInstancedWidgetStorage;
class TSidebarManager;
class TSidebarWidgetControllerBase;

// What the widgets manager hands every widget and storage it is given to build; a kind takes what
// it needs of it.
struct TSidebarWidgetContext
{
    std::shared_ptr<TSidebarManager> pSidebarManager;
    QQuickItem* pGameWindowItem = nullptr;
    QQmlEngine* pQmlEngine = nullptr;
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper;
    game::TSpellInfoStorage* pSpellInfoStorage = nullptr;
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager;
    std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<config::TClientOptions> pClientOptions;
};

using TSidebarWidgetFactory =
    std::function<std::unique_ptr<TSidebarWidgetControllerBase>(const TSidebarWidgetContext& context)>;

// A widget kind the player toggles, as its feature registers it with the widgets manager.
struct TSidebarWidgetKind
{
    TSidebarWidgetKind(TSidebarWidgetFactory factory = {})
        : create(std::move(factory))
    {
    }

    TSidebarWidgetFactory create;
    // Its publishGameAction reaches the router.
    bool forwardsGameActions = true;
    // Without premium it does not open (the status line says why) and an open one closes.
    bool needsPremium = false;
    // False when the toggle may neither open nor close it in this session.
    std::function<bool(game::IGameSession& session)> mayToggle;
    // Runs when it becomes visible; true when it asked the session for something that
    // `whenHidden` must take back.
    std::function<bool(game::IGameSession& session)> whenVisible;
    // Runs when it is hidden, only after `whenVisible` asked in the same session.
    std::function<void(game::IGameSession& session)> whenHidden;
};

// Where a server-driven widget's feature connects the session's open and close requests.
struct TServerWidgetRequests
{
    QObject* pReceiver = nullptr;
    ::shared::TQtConnectionManager* pConnections = nullptr;
    std::function<void()> open;
    std::function<void()> close;

    template <typename TSender, typename TSignal>
    void follow(TSender* pSender, TSignal openSignal, TSignal closeSignal) const
    {
        pConnections->addConnection(QObject::connect(pSender, openSignal, pReceiver, open));
        pConnections->addConnection(QObject::connect(pSender, closeSignal, pReceiver, close));
    }
};

// A widget the server opens and closes, as its feature registers it with the widgets manager.
struct TServerWidgetKind
{
    TSidebarWidgetFactory create;
    // An open request leaves an open widget as it is; otherwise it replaces it.
    bool keepsOpenWidget = true;
    // The server's close request saves its options first.
    bool savesOptionsOnClose = false;
    std::function<void(game::IGameSession& session, const TServerWidgetRequests& requests)> followRequests;
};

// A kind the player opens once per instance number, kept by a storage of its feature, as the
// feature registers it with the widgets manager. The manager drives the storage (the session,
// each frame, the premium time, the game actions both ways) and saves and restores its instances
// in the arrangement.
struct TInstancedWidgetKind
{
    std::shared_ptr<TInstancedWidgetStorage> pStorage;
    // What opens a saved instance in a sidebar when an arrangement is restored.
    std::function<std::shared_ptr<gameactions::IGameAction>(TSidebarID sidebarId, quint8 instance)> reopen;
    // The instance the default arrangement shows in the first sidebar, if any.
    std::optional<quint8> defaultInstance;
    // Its instances are the server's, not the arrangement's: they stay open when the widgets
    // close and through a restore, which takes them out of their sidebars and puts the saved
    // ones back; the rest go where no sidebar is. Otherwise they close with the other widgets.
    bool outlivesArrangements = false;
};

// A factory of a widget whose constructor takes `arguments`, then the game window item and the engine.
template <typename TWidget, typename... TArguments>
TSidebarWidgetFactory sidebarWidgetFactory(TArguments... arguments)
{
    return [arguments...](const TSidebarWidgetContext& context) -> std::unique_ptr<TSidebarWidgetControllerBase> {
        return std::make_unique<TWidget>(arguments..., context.pGameWindowItem, context.pQmlEngine);
    };
}

}  // namespace marok::gamewindow
