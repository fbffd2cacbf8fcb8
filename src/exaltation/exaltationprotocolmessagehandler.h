/*
 * Declares the forge's link between the session's message queue and a shared TExaltationStorage.
 * Messages from the server enter through the handle slots, and player requests start at the
 * virtual request methods and leave as the two send signals. TExaltationSessionPart builds the
 * object around its storage and then joins the slots and send signals to the queue.
 */
#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::exaltation {
class TExaltationStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageExaltationAction;
class GameclientMessageOpenExaltationHistory;
class GameserverMessageCloseExaltationDialog;
class GameserverMessageExaltationBaseData;
class GameserverMessageExaltationDialogRefresh;
class GameserverMessageExaltationHistory;
class GameserverMessageExaltationResult;
class GameserverMessageResourceBalance;
class GameserverMessageShowMessageDialog;
}  // namespace marok::protobuf::protocol

namespace marok::exaltation {

// Keeps the exaltation forge in step with the server.
class TExaltationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Leave pParent null for an instance owned by a shared_ptr, as the session part's is: a Qt
    // parent would delete the object a second time.
    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pExaltationStorage,
                                               QObject* pParent = nullptr);
    ~TExaltationProtocolMessageHandler() override;

    std::shared_ptr<TExaltationStorage> getExaltationStorage() const { return m_pExaltationStorage; }

    // The three conversions send only their action.
    virtual void createSlivers();
    virtual void createCore();
    virtual void increaseDustLimit();
    // The two flags are neighbouring bools, so swapped arguments compile without a warning.
    virtual void fuse(quint16 typeId, quint8 tier, quint16 resourceTypeId, bool increaseSuccessChance,
                      bool improveTierLoss);
    // Only the source is given with a tier; the target is named by its type alone.
    virtual void transfer(quint16 sourceTypeId, quint8 sourceTier, quint16 targetTypeId);
    // Asks for one page of history, counted from 0.
    virtual void openHistory(quint16 page);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleExaltationBaseDataMessage(
        const marok::protobuf::protocol::GameserverMessageExaltationBaseData& Message);
    virtual void handleCloseExaltationDialogMessage(
        const marok::protobuf::protocol::GameserverMessageCloseExaltationDialog& Message);
    virtual void handleExaltationDialogRefreshMessage(
        const marok::protobuf::protocol::GameserverMessageExaltationDialogRefresh& Message);
    virtual void handleExaltationHistoryMessage(
        const marok::protobuf::protocol::GameserverMessageExaltationHistory& Message);
    virtual void handleExaltationResultMessage(
        const marok::protobuf::protocol::GameserverMessageExaltationResult& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // A Qt signal without a connection goes nowhere, so a request made before
    // connectClientMessageSenders has run does not reach the queue.
    void sendExaltationAction(const marok::protobuf::protocol::GameclientMessageExaltationAction& Message);
    void sendOpenExaltationHistory(const marok::protobuf::protocol::GameclientMessageOpenExaltationHistory& Message);

private:
    void sendSimpleExaltationAction(int action);

    // Set at construction and without a setter here, so a storage later given to the session part
    // does not replace this one.
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

}  // namespace marok::exaltation
