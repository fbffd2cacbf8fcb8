/*
 * Declares a QObject that takes game actions in through public slots and gives client messages out
 * through signals, so the class itself names no network connection. handleGameAction receives the
 * general interface pointer, while most other slots receive one concrete action type each. The
 * private helpers are shared decisions and message building for the stow and move paths. Five
 * collaborators arrive in the constructor, and the getters hand the same objects on to others.
 */
#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::appearances {
// Forward declarations are enough because the header uses these types only in shared pointers and
// references. A source file that calls into them has to include their full definitions.
class TAppearancesManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
class IGameActionContext;
class TGameActionAddGUITutorialMarker;
class TGameActionDepotSearchRetrieve;
class TGameActionMoveObject;
class TGameActionOpenParentContainer;
class TGameActionRemoveAllTutorialMarkers;
class TGameActionRequestSearchTypeInDepot;
class TGameActionStashRetrieve;
class TGameActionStashStowContainerContent;
class TGameActionStashStowStack;
class TGameActionStashStowType;
class TGameActionTryToEquip;
}  // namespace marok::gameactions

namespace marok::input {
}  // namespace marok::input
namespace marok::protobuf::protocol {
class GameclientMessageCloseDepotSearch;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageDepotSearchType;
class GameclientMessageEquipObject;
class GameclientMessageMoveObject;
class GameclientMessageOpenDepotSearch;
class GameclientMessageOpenParentContainer;
class GameclientMessageStashAction;
}  // namespace marok::protobuf::protocol
namespace marok::protocol {
class TGameActionContextHelper;
}

namespace marok::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// Carries out the player's moving, equipping, stowing and depot-search actions as client
// messages, and keeps the tutorial markers of inventory and container slots.
class TContainerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // Actions that carry nothing but their id.
    static constexpr int REQUEST_DEPOT_SEARCH_TYPE_ID = 30;
    // Two numbers are enough to tell these actions apart because neither has a payload, which is
    // why their slots below have no parameter.
    static constexpr int DEPOT_SEARCH_CLOSED_TYPE_ID = 31;

    // The pointers are taken by value, so a caller can move its own in. With the default null
    // parent no Qt object deletes the handler, and whoever created it has to.
    TContainerGameActionHandler(
        std::shared_ptr<marok::config::TClientOptions> pClientOptions,
        std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent = nullptr);
    // Being virtual through QObject, it also runs when the handler is deleted through a QObject
    // pointer, and the five shared references are given up then.
    ~TContainerGameActionHandler() override;

    // The getters return a copy of the shared pointer, so the caller keeps the collaborator alive
    // even after the handler is gone. The const covers only the handler: the object behind the
    // pointer can still be changed, and the handler sees that change.
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }
    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }
    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const
    {
        return m_pAppearancesManager;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Because the slots are virtual, a connection made to this class also reaches an override in a
    // subclass. The shared pointer lets an implementation keep the action beyond the call.
    virtual void handleTryToEquipGameAction(std::shared_ptr<marok::gameactions::TGameActionTryToEquip> pGameAction);
    virtual void handleOpenParentContainerGameAction(
        std::shared_ptr<marok::gameactions::TGameActionOpenParentContainer> pGameAction);
    virtual void handleRequestDepotSearchGameAction();
    virtual void handleDepotSearchClosedGameAction();
    virtual void handleRequestSearchTypeInDepotGameAction(
        std::shared_ptr<marok::gameactions::TGameActionRequestSearchTypeInDepot> pGameAction);
    // Throws std::invalid_argument for an object type the appearances do not know.
    virtual void handleMoveObjectGameAction(std::shared_ptr<marok::gameactions::TGameActionMoveObject> pGameAction);
    virtual void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<marok::gameactions::TGameActionAddGUITutorialMarker> pGameAction);
    virtual void handleRemoveAllTutorialMarkersGameAction(
        std::shared_ptr<marok::gameactions::TGameActionRemoveAllTutorialMarkers> pGameAction);
    virtual void handleStashStowTypeGameAction(
        std::shared_ptr<marok::gameactions::TGameActionStashStowType> pGameAction);
    virtual void handleStowContainerContentGameAction(
        std::shared_ptr<marok::gameactions::TGameActionStashStowContainerContent> pGameAction);
    virtual void handleStashStowStackGameAction(
        std::shared_ptr<marok::gameactions::TGameActionStashStowStack> pGameAction);
    // A source other than 0 (stash) or 1 (depot search) throws std::runtime_error.
    virtual void handleStashRetrieveGameAction(
        std::shared_ptr<marok::gameactions::TGameActionStashRetrieve> pGameAction);
    // A source other than 1 (depot) or 2 (inbox) throws std::runtime_error.
    virtual void handleDepotSearchRetrieveGameAction(
        std::shared_ptr<marok::gameactions::TGameActionDepotSearchRetrieve> pGameAction);

Q_SIGNALS:
    // Carries the interface pointer, so one signal serves all kinds of action. If it is connected
    // directly to the router that feeds handleGameAction, the published action comes back into
    // this object before the emit returns.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The messages travel by const reference. A directly connected receiver reads the sender's own
    // object and has to copy whatever it needs after the slot returns.
    void sendMoveObject(const marok::protobuf::protocol::GameclientMessageMoveObject& Message);
    void sendEquipObject(const marok::protobuf::protocol::GameclientMessageEquipObject& Message);
    void sendStashAction(const marok::protobuf::protocol::GameclientMessageStashAction& Message);
    void sendOpenDepotSearch(const marok::protobuf::protocol::GameclientMessageOpenDepotSearch& Message);
    void sendCloseDepotSearch(const marok::protobuf::protocol::GameclientMessageCloseDepotSearch& Message);
    void sendDepotSearchType(const marok::protobuf::protocol::GameclientMessageDepotSearchType& Message);
    void sendOpenParentContainer(const marok::protobuf::protocol::GameclientMessageOpenParentContainer& Message);
    void sendDepotSearchRetrieve(const marok::protobuf::protocol::GameclientMessageDepotSearchRetrieve& Message);

private:
    // Takes no argument, so the answer cannot vary with the object that is about to be stowed.
    bool isAskingBeforeStowing() const;
    // Whether the move drops an object that can be stowed onto the supply stash shown in a
    // container slot. Any failure of the check counts as no.
    bool isMoveOntoSupplyStash(const marok::gameactions::TGameActionMoveObject& action) const;
    // Takes both contexts as interface pointers, so it is not tied to one type of stow action. An
    // empty count means that none was given, which differs from a count of 0. The count has 8
    // bits: a caller passing 300 would hand over 44, so larger numbers have to be limited before
    // the call.
    void sendStowAction(int stashAction, const std::shared_ptr<marok::gameactions::IGameActionContext>& pLocation,
                        const std::shared_ptr<marok::gameactions::IGameActionContext>& pObject,
                        std::optional<quint8> count);

    // Shared ownership keeps each collaborator alive at least as long as the handler, even when
    // every other holder has let go.
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::container
