/*
 * Spreads a game action to the subscribers of one router and then through the linked routers. An
 * action enters by the internal handler, which starts a set of visited router ids; the set travels
 * by reference from router to router and stops the action from circling. Each router runs its
 * emissions inside its own exception boundary. The public router only forwards to the internal one
 * it owns.
 */
#include "game/gameactionrouter.h"

#include <QLoggingCategory>

#include <atomic>
#include <exception>

namespace marok::game {

namespace {

Q_LOGGING_CATEGORY(lcRouter, "marok.game.router")

std::atomic<std::size_t> s_NextRouterId{1};

// The boundary per routed action: subscribers are slots of other components connected
// directly to this router's signal, so what they throw arrives here and goes no further back
// to the publisher.
template <typename Emit>
void routeGuarded(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction, Emit emitSignals)
{
    try {
        emitSignals();
    } catch (const std::exception& exception) {
        qCCritical(lcRouter).noquote() << "Subscriber of game action" << pGameAction->getType()
                                       << "failed:" << exception.what();
    } catch (...) {
        qCCritical(lcRouter).noquote() << "Subscriber of game action" << pGameAction->getType()
                                       << "failed with an unknown exception";
    }
}

// Every subscriber reads the action; an empty one would only crash the first of them.
bool isRoutable(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    if (pGameAction)
        return true;
    qCWarning(lcRouter) << "Dropped an empty game action";
    return false;
}

}  // namespace

TInternalGameActionRouter::TInternalGameActionRouter(QObject* pParent)
    : QObject(pParent)
    , m_routerId(s_NextRouterId.fetch_add(1))
{
    // Qt needs the type registered before it can store the pointer in a queued call or a QVariant.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
}

TInternalGameActionRouter::~TInternalGameActionRouter() = default;

void TInternalGameActionRouter::handleGameActionInternal(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!isRoutable(pGameAction))
        return;
    // Both emissions share one guard, so an exception from a local subscriber also skips the
    // linked routers.
    routeGuarded(pGameAction, [this, &pGameAction] {
        Q_EMIT publishGameActionInternal(pGameAction);
        // The own id goes in first because links run both ways: with routers 1 and 2 linked, 2
        // extends {1} to {1, 2} and emits back to 1, where the insert fails and the action stops.
        std::set<std::size_t> IDsOfRouters{m_routerId};
        Q_EMIT publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
    });
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(
    std::shared_ptr<marok::gameactions::IGameAction> pGameAction, std::set<std::size_t>& IDsOfRouters)
{
    // The insert tests and marks in one step, and before any emission, so a ring of links ends
    // too. The empty check comes first, so an empty action marks nothing.
    if (!isRoutable(pGameAction) || !IDsOfRouters.insert(m_routerId).second)
        return;
    routeGuarded(pGameAction, [this, &pGameAction, &IDsOfRouters] {
        Q_EMIT publishGameActionInternal(pGameAction);
        // Passing on the same set, not a copy, lets later branches see earlier visits. If 1, 2 and
        // 3 are all linked and 1 reaches 2 first, 2 passes the action to 3, and the direct
        // delivery from 1 to 3 is then dropped.
        Q_EMIT publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
    });
}

void linkGameActionRouters(TInternalGameActionRouter& first, TInternalGameActionRouter& second)
{
    // Combining the two flags does not yield a Qt::ConnectionType, which connect expects, hence
    // the cast.
    const auto type = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
    QObject::connect(&first, &TInternalGameActionRouter::publishGameActionBetweenRouters, &second,
                     &TInternalGameActionRouter::handleGameActionFromOtherRouter, type);
    QObject::connect(&second, &TInternalGameActionRouter::publishGameActionBetweenRouters, &first,
                     &TInternalGameActionRouter::handleGameActionFromOtherRouter, type);
}

void unlinkGameActionRouters(TInternalGameActionRouter& first, TInternalGameActionRouter& second)
{
    QObject::disconnect(&first, &TInternalGameActionRouter::publishGameActionBetweenRouters, &second,
                        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    QObject::disconnect(&second, &TInternalGameActionRouter::publishGameActionBetweenRouters, &first,
                        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

// The internal router gets no QObject parent, since the unique_ptr alone deletes it.
TGameActionRouter::TGameActionRouter(QObject* pParent)
    : QObject(pParent)
    , m_pInternalRouter(std::make_unique<TInternalGameActionRouter>())
{
}

TGameActionRouter::~TGameActionRouter() = default;

void TGameActionRouter::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(std::move(pGameAction));
}

}  // namespace marok::game
