#pragma once

// What the session and its feature parts use to join their components to a session's message
// queue. Each join names the message class on both sides, so a changed message type or a
// renamed operation fails to compile instead of silently dropping messages.
#include "protocol/protocolmessagequeue.h"

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <stdexcept>
#include <string>

namespace marok::protocol {

// A component the wiring needs; the building operations must have made it.
template <typename T>
T* requireBuilt(const std::shared_ptr<T>& pComponent, const char* memberName)
{
    if (!pComponent)
        throw std::logic_error(std::string(memberName) + " was not initialized yet");
    return pComponent.get();
}

// One typed signal of the queue to one receiving operation.
template <typename Receiver, typename Message>
QMetaObject::Connection connectReceiver(TProtocolMessageQueue* pQueue,
                                        void (TProtocolMessageQueueVocabulary::*pSignal)(const Message&),
                                        Receiver* pReceiver, void (Receiver::*pOperation)(const Message&))
{
    return QObject::connect(pQueue, pSignal, pReceiver, pOperation);
}

// One send signal of a sender to the queue's slot of the same message.
template <typename Sender, typename SignalOwner, typename Message>
void connectSender(Sender* pSender, void (SignalOwner::*pSignal)(const Message&), TProtocolMessageQueue* pQueue,
                   void (TProtocolMessageQueueVocabulary::*pSlot)(const Message&))
{
    QObject::connect(pSender, pSignal, pQueue, pSlot);
}

}  // namespace marok::protocol
