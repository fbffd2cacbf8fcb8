/*
 * Takes server messages in through slots, holds the storages they concern and sends requests out
 * through signals. The class never names the message queue: TContainerSessionPart connects the
 * queue's received signals to the handle slots and the four send signals back to the queue. The
 * storages are shared with the part and partly with its render provider and game-action objects,
 * so all of them look at the same state. The storages must therefore exist before a handler is
 * constructed, and the handler before the queue is connected.
 */
#pragma once

#include "appearances/objectappearanceinstancetypeid.h"
#include "container/containerid.h"

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace marok::appearances {
// Forward declarations are enough here because the header names these classes only behind
// shared_ptr or references. TContainerID and TObjectAppearanceInstanceTypeID need their headers:
// both are passed or returned by value, and the latter's nested comparator is part of the set type
// below.
class TAppearanceInstanceFactory;
class TAppearanceType;
class TObjectAppearanceInstance;
}  // namespace marok::appearances
namespace marok::container {
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;
}  // namespace marok::container
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
// The protocol messages are only declared, so code that includes this header does not pull in the
// generated protobuf headers. Code that builds or reads a message has to include them itself.
class AppearanceInstance;
class ObjectIdentifier;
class GameclientMessageCloseContainer;
class GameclientMessageGetObjectInfo;
class GameclientMessageSeekInContainer;
class GameclientMessageUpContainer;
class GameserverMessageChangeInContainer;
class GameserverMessageCloseContainer;
class GameserverMessageCloseDepotSearch;
class GameserverMessageContainer;
class GameserverMessageCreateInContainer;
class GameserverMessageDeleteInContainer;
class GameserverMessageDeleteInventory;
class GameserverMessageDepotSearchDetailList;
class GameserverMessageDepotSearchResult;
class GameserverMessageObjectInfo;
class GameserverMessagePlayerInventory;
class GameserverMessageSetInventory;
class GameserverMessageShowMessageDialog;
class GameserverMessageSpecialContainersAvailable;
class GameserverMessageStash;
}  // namespace marok::protobuf::protocol

namespace marok::container {

// Keeps the inventory, the open containers, the stash and the depot search in step with the
// server, and sends the container windows' requests.
class TContainerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The session part creates the handler with make_shared and leaves pParent null. A QObject
    // parent deletes its children, so a handler owned by a shared_ptr must not be given a parent
    // as well, or it would have two owners.
    TContainerProtocolMessageHandler(
        std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
        std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
        std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TContainerProtocolMessageHandler() override;

    // Like the getters below, this returns a shared_ptr by value: the caller becomes a co-owner
    // and can keep the storage alive after the handler is gone. The const covers only the handler;
    // the storage that comes back can be modified.
    std::shared_ptr<TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<TStashStorage> getStashStorage() const { return m_pStashStorage; }
    std::shared_ptr<TObjectCountStorage> getObjectCountStorage() const { return m_pObjectCountStorage; }
    std::shared_ptr<TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const
    {
        return m_pDepotSearchDetailListStorage;
    }
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage() const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    using TObjectAppearanceInstanceTypeIDs =
        std::set<marok::appearances::TObjectAppearanceInstanceTypeID,
                 marok::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleSetInventoryMessage(const marok::protobuf::protocol::GameserverMessageSetInventory& Message);
    // As with the other handlers, the session part connects this slot by member pointer. Because
    // it is virtual, an override in a subclass installed through setProtocolMessageHandler is the
    // one that runs. Message comes by reference, so anything that must outlive the call has to be
    // copied.
    virtual void handleDeleteInventoryMessage(
        const marok::protobuf::protocol::GameserverMessageDeleteInventory& Message);
    virtual void handlePlayerInventoryMessage(
        const marok::protobuf::protocol::GameserverMessagePlayerInventory& Message);
    virtual void handleContainerMessage(const marok::protobuf::protocol::GameserverMessageContainer& Message);
    virtual void handleCloseContainerMessage(const marok::protobuf::protocol::GameserverMessageCloseContainer& Message);
    virtual void handleChangeInContainerMessage(
        const marok::protobuf::protocol::GameserverMessageChangeInContainer& Message);
    virtual void handleDeleteInContainerMessage(
        const marok::protobuf::protocol::GameserverMessageDeleteInContainer& Message);
    virtual void handleCreateInContainerMessage(
        const marok::protobuf::protocol::GameserverMessageCreateInContainer& Message);
    virtual void handleObjectInfoMessage(const marok::protobuf::protocol::GameserverMessageObjectInfo& Message);
    virtual void handleStashMessage(const marok::protobuf::protocol::GameserverMessageStash& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    virtual void handleSpecialContainersAvailableMessage(
        const marok::protobuf::protocol::GameserverMessageSpecialContainersAvailable& Message);
    virtual void handleDepotSearchResultMessage(
        const marok::protobuf::protocol::GameserverMessageDepotSearchResult& Message);
    virtual void handleDepotSearchDetailListMessage(
        const marok::protobuf::protocol::GameserverMessageDepotSearchDetailList& Message);
    virtual void handleCloseDepotSearchMessage(
        const marok::protobuf::protocol::GameserverMessageCloseDepotSearch& Message);

    // The requests are slots too, so that widgets can connect to them directly.
    virtual void requestCloseContainer(marok::container::TContainerID ContainerID);
    virtual void requestUpContainer(marok::container::TContainerID ContainerID);
    // The caller names only the container, never a page or an index; where the neighbouring page
    // starts has to come from what is known about the container.
    virtual void requestNextPageForContainer(marok::container::TContainerID ContainerID);
    virtual void requestPreviousPageForContainer(marok::container::TContainerID ContainerID);

    // One GetObjectInfo message asks for the names of all given identities, in the set's
    // order; an empty set still sends one.
    virtual void requestGetObjectsInfo(const TObjectAppearanceInstanceTypeIDs& ObjectInstanceTypes);
    virtual void requestGetObjectInfo(const marok::appearances::TObjectAppearanceInstanceTypeID& ObjectInstanceType);

Q_SIGNALS:
    // The four send signals are connected to the queue by
    // TContainerSessionPart::connectClientMessageSenders. Emitted before that, they reach no queue
    // and the request is lost, since Qt does not store signals for later receivers.
    void sendCloseContainerMessage(const marok::protobuf::protocol::GameclientMessageCloseContainer& Message);
    void sendUpContainerMessage(const marok::protobuf::protocol::GameclientMessageUpContainer& Message);
    void sendSeekInContainerMessage(const marok::protobuf::protocol::GameclientMessageSeekInContainer& Message);
    void sendGetObjectInfoMessage(const marok::protobuf::protocol::GameclientMessageGetObjectInfo& Message);
    // From here on the signals are meant for windows, and connectClientMessageSenders leaves them
    // out. This one carries its text along; the others carry no data.
    void requestShowStashMessageDialog(const QString& Message);
    void requestShowOrRefreshStashDialog();
    void requestCloseStashDialog();
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

private:
    // Returns a reference, so there is no null result with which callers could recognise an
    // unknown type.
    const marok::appearances::TAppearanceType& objectType(quint16 TypeID) const;
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> createObject(
        const marok::protobuf::protocol::AppearanceInstance& Instance) const;
    marok::appearances::TObjectAppearanceInstanceTypeID makeTypeID(
        const marok::protobuf::protocol::ObjectIdentifier& Identifier) const;
    // FirstIndex is a slot index, not a page number: with 20 slots a page, the page showing slots
    // 20 to 39 is reached with 20, not with 1.
    void sendSeekInContainer(TContainerID ContainerID, qint32 FirstIndex);

    // The pointers are fixed when the handler is built. If the session part creates new storages
    // later, this handler goes on using the old ones until it is rebuilt too.
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    // Within the session part only this handler is given the object counts; others reach them
    // through the getters.
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::container
