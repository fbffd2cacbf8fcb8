#pragma once

#include "protobuf/protocolmessagepointers.h"
#include "protocol/messagefifo.h"
#include "protocol/protocolmessagequeueconfiguration.h"
#include "protocol/protocolmessagequeuevocabulary.h"
#include "shared/connections/reentrancyguard.h"

#include <QTimer>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::protocol {

// The one place where a session's protocol message handlers meet the protocol pipeline.
//
// Received server envelopes are dispatched in order as receivedMessage and then the typed
// signal of their body; client messages handed to a send slot are wrapped in an envelope,
// announced with sendMessage and released with clientMessageReadyToProcess. Each direction
// may be held back by a configured delay; with no delay a message is dispatched inside the
// call that enqueued it, or, when that call comes from a slot of a running dispatch of the
// same direction, by that dispatch after the current message.
//
// Typed signals pass references into the envelope, which the dispatch keeps alive until all
// slots have returned; connect them directly (never queued) so that no body is copied.
// The message classes are only declared here, so that including the queue costs none of the
// schema's headers: a file that reads a body includes the protobuf/protocol/*.pb.h it needs.
// An exception thrown by a slot is logged and ends the delivery of that one message only.
class TProtocolMessageQueue : public TProtocolMessageQueueVocabulary
{
    Q_OBJECT

public:
    explicit TProtocolMessageQueue(const std::shared_ptr<TProtocolMessageQueueConfiguration>& pConfiguration = {},
                                   QObject* pParent = nullptr);
    ~TProtocolMessageQueue() override;

    // The delay actually used: a configured value beyond the timer's range is capped.
    static int effectiveDelayMilliseconds(quint64 configuredDelay);

public Q_SLOTS:
    virtual void enqueueGameserverMessage(marok::protobuf::TGameserverMessagePointer pMessage);
    virtual void enqueueGameclientMessage(marok::protobuf::TGameclientMessagePointer pMessage);
    // Game actions do not concern the protocol; the slot exists for the session's router.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pAction);

Q_SIGNALS:
    void receivedMessage(const marok::protobuf::TGameserverMessagePointer& pMessage);
    void sendMessage(const marok::protobuf::TGameclientMessagePointer& pMessage);
    void clientMessageReadyToProcess(const marok::protobuf::TGameclientMessagePointer& pMessage);

protected:
    void enqueueNewGameclientMessage(marok::protobuf::TGameclientMessagePointer pMessage) override;

private Q_SLOTS:
    void fireEmitSignalForNewProtocolMessage();
    void fireEmitSignalForNewClientProtocolMessage();

private:
    TMessageFifo<marok::protobuf::TGameserverMessagePointer> m_serverMessages;
    TMessageFifo<marok::protobuf::TGameclientMessagePointer> m_clientMessages;
    QTimer m_serverDispatchTimer;
    QTimer m_clientDispatchTimer;
    std::unique_ptr<::shared::TReentrancyFlag> m_pServerDispatchFlag;
    std::unique_ptr<::shared::TReentrancyFlag> m_pClientDispatchFlag;
};

}  // namespace marok::protocol
