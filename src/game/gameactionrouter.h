#pragma once

#include "gameactions/gameaction.h"

#include <QObject>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <set>

namespace marok::game {

// One router's share of the routing of game actions. Its own subscribers receive every
// publication first; then the publication goes on to the routers linked with this one, with
// the set of router ids that already handled it, so that each router handles it once.
//
// Everything runs synchronously on the GUI thread: a publication has reached every
// subscriber of every linked router when the publishing call returns. A subscriber that
// publishes while it handles an action starts a new publication, which completes first.
class TInternalGameActionRouter : public QObject
{
    Q_OBJECT

public:
    // Takes the next id of a process-wide count that starts at 1; ids are never reused.
    explicit TInternalGameActionRouter(QObject* pParent = nullptr);
    ~TInternalGameActionRouter() override;

    std::size_t getRouterId() const { return m_routerId; }

Q_SIGNALS:
    // To this router's subscribers, in connection order.
    void publishGameActionInternal(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // To the linked routers; the set lives only while the publication propagates.
    void publishGameActionBetweenRouters(std::shared_ptr<marok::gameactions::IGameAction> pGameAction,
                                         std::set<std::size_t>& IDsOfRouters);

public Q_SLOTS:
    // A new publication. What a subscriber throws ends this router's part of it: it is logged
    // and goes no further.
    void handleGameActionInternal(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // A publication from a linked router; dropped when this router already handled it. What a
    // subscriber throws is logged here, so the router it came from goes on.
    void handleGameActionFromOtherRouter(std::shared_ptr<marok::gameactions::IGameAction> pGameAction,
                                         std::set<std::size_t>& IDsOfRouters);

private:
    const std::size_t m_routerId;
};

// Links two routers both ways, and undoes that. The links are direct connections: the visited
// set travels by reference and would be gone before a queued delivery ran. Linking twice
// makes no second link.
void linkGameActionRouters(TInternalGameActionRouter& first, TInternalGameActionRouter& second);
void unlinkGameActionRouters(TInternalGameActionRouter& first, TInternalGameActionRouter& second);

// The router of the game client or of one game session. Components connect to its internal
// router through the two connection templates; code that holds the router may also publish
// through handleGameAction.
class TGameActionRouter : public QObject
{
    Q_OBJECT

public:
    explicit TGameActionRouter(QObject* pParent = nullptr);
    ~TGameActionRouter() override;

    TInternalGameActionRouter* getInternalRouter() const { return m_pInternalRouter.get(); }

    // T's signal publishGameAction becomes a new publication of this router.
    template <typename T>
    void connectGameActionPublisher(const std::shared_ptr<T>& pPublisher)
    {
        connectGameActionPublisher(pPublisher.get());
    }
    template <typename T>
    void connectGameActionPublisher(T* pPublisher)
    {
        QObject::connect(pPublisher, &T::publishGameAction, m_pInternalRouter.get(),
                         &TInternalGameActionRouter::handleGameActionInternal);
    }

    // T's slot handleGameAction receives every publication of this router. The connection
    // names the member, so for a virtual slot the override of the object's class runs.
    template <typename T>
    void connectGameActionHandler(const std::shared_ptr<T>& pHandler)
    {
        connectGameActionHandler(pHandler.get());
    }
    template <typename T>
    void connectGameActionHandler(T* pHandler)
    {
        QObject::connect(m_pInternalRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, pHandler,
                         &T::handleGameAction);
    }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::unique_ptr<TInternalGameActionRouter> m_pInternalRouter;
};

}  // namespace marok::game
