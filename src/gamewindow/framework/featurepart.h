#pragma once

#include <memory>
#include <type_traits>
#include <utility>

class QQmlEngine;
class QQuickItem;

namespace marok::game {
class IGameSession;
class TGameActionRouter;
}  // namespace marok::game

namespace marok::gamewindow {

// What every feature of the game window is built against. The game client owns all of it and
// keeps it alive as long as the feature.
struct TFeaturePartContext
{
    QQmlEngine* pEngine = nullptr;
    // The parent of the feature's dialog items.
    QQuickItem* pDialogPlaceholder = nullptr;
    // The window's content item, for what covers the whole window.
    QQuickItem* pWindowContentItem = nullptr;
    // The client's router: the feature's controllers publish to it and hear it.
    game::TGameActionRouter* pGameActionRouter = nullptr;
};

// One feature of the game window. Its part makes the feature's controllers, connects them and
// owns them; the game client keeps the parts in the order it made them and hands each the
// primary game session.
class IFeaturePart
{
public:
    virtual ~IFeaturePart() = default;

    // The new primary session; empty between sessions.
    virtual void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) = 0;
};

namespace detail {
template <typename TController, typename = void>
struct TFollowsGameSession : std::false_type
{
};

template <typename TController>
struct TFollowsGameSession<TController,
                           std::void_t<decltype(std::declval<TController&>().connectToGameSession(
                               std::declval<const std::shared_ptr<game::IGameSession>&>()))>> : std::true_type
{
};
}  // namespace detail

// The part of a feature that is one controller. A controller with connectToGameSession follows
// the primary session; others ignore it. The holder is a std::shared_ptr only where another
// controller's constructor takes the controller as one.
template <typename TController, typename THolder = std::unique_ptr<TController>>
class TControllerPart : public IFeaturePart
{
public:
    explicit TControllerPart(THolder pController)
        : m_pController(std::move(pController))
    {
    }

    TController& controller() const { return *m_pController; }
    const THolder& holder() const { return m_pController; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override
    {
        if constexpr (detail::TFollowsGameSession<TController>::value)
            m_pController->connectToGameSession(pGameSession);
        else
            static_cast<void>(pGameSession);
    }

private:
    THolder m_pController;
};

}  // namespace marok::gamewindow
