#include "protocol/protocolmessagequeue.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocolmetatypes.h"

#include <QLoggingCategory>

#include <exception>
#include <limits>

namespace marok::protocol {

namespace {

Q_LOGGING_CATEGORY(lcQueue, "marok.protocol.queue")

void armDispatchTimer(QTimer& timer)
{
    if (!timer.isActive())
        timer.start();
}

// A dispatch may run from a timer, so nothing a handler throws may leave it: the failing
// message's remaining slots are skipped and the messages behind it are still delivered.
//
// This is the one place where a try encloses an emission, and it stays so on purpose: this is
// the boundary per dispatched message. Handlers are slots the session connects to the queue's
// signals; the queue does not call them itself and so cannot catch around each call. Those
// connections are direct, as the queue requires of them (its typed signals pass references
// into the envelope that only the dispatch keeps alive), so a handler's exception reliably
// arrives here and goes no further back up the road.
template <typename Emit>
void deliverGuarded(const char* direction, int type, Emit emitSignals)
{
    try {
        emitSignals();
    } catch (const std::exception& exception) {
        qCCritical(lcQueue).noquote() << "Handler of" << direction << "message" << type
                                      << "failed:" << exception.what();
    } catch (...) {
        qCCritical(lcQueue).noquote() << "Handler of" << direction << "message" << type << "failed";
    }
}

}  // namespace

TProtocolMessageQueue::TProtocolMessageQueue(const std::shared_ptr<TProtocolMessageQueueConfiguration>& pConfiguration,
                                             QObject* pParent)
    : TProtocolMessageQueueVocabulary(pParent)
    , m_pServerDispatchFlag(std::make_unique<::shared::TReentrancyFlag>(
          QStringLiteral("TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()")))
    , m_pClientDispatchFlag(std::make_unique<::shared::TReentrancyFlag>(
          QStringLiteral("TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()")))
{
    marok::protobuf::registerProtocolMetaTypes();
    const TProtocolMessageQueueConfiguration configuration = pConfiguration ? *pConfiguration
                                                                            : TProtocolMessageQueueConfiguration{};
    m_serverDispatchTimer.setSingleShot(true);
    m_serverDispatchTimer.setInterval(effectiveDelayMilliseconds(configuration.simulatedGameserverLag));
    m_clientDispatchTimer.setSingleShot(true);
    m_clientDispatchTimer.setInterval(effectiveDelayMilliseconds(configuration.simulatedGameclientLag));
    connect(&m_serverDispatchTimer, &QTimer::timeout, this,
            &TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage);
    connect(&m_clientDispatchTimer, &QTimer::timeout, this,
            &TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage);
}

TProtocolMessageQueue::~TProtocolMessageQueue() = default;

int TProtocolMessageQueue::effectiveDelayMilliseconds(quint64 configuredDelay)
{
    constexpr quint64 maximum = static_cast<quint64>(std::numeric_limits<int>::max());
    if (configuredDelay > maximum) {
        qCWarning(lcQueue) << "Simulated lag of" << configuredDelay << "ms is out of range, using" << maximum << "ms";
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(configuredDelay);
}

void TProtocolMessageQueue::enqueueGameserverMessage(marok::protobuf::TGameserverMessagePointer pMessage)
{
    if (!pMessage)
        return;
    m_serverMessages.push(std::move(pMessage));
    if (m_serverDispatchTimer.interval() == 0)
        fireEmitSignalForNewProtocolMessage();
    else
        armDispatchTimer(m_serverDispatchTimer);
}

void TProtocolMessageQueue::enqueueGameclientMessage(marok::protobuf::TGameclientMessagePointer pMessage)
{
    if (!pMessage)
        return;
    m_clientMessages.push(pMessage);
    Q_EMIT sendMessage(pMessage);
    if (m_clientDispatchTimer.interval() == 0)
        fireEmitSignalForNewClientProtocolMessage();
    else
        armDispatchTimer(m_clientDispatchTimer);
}

void TProtocolMessageQueue::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pAction)
{
    Q_UNUSED(pAction);
}

void TProtocolMessageQueue::enqueueNewGameclientMessage(marok::protobuf::TGameclientMessagePointer pMessage)
{
    enqueueGameclientMessage(std::move(pMessage));
}

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    ::shared::TReentrancyGuard guard(*m_pServerDispatchFlag);
    if (!guard.entered()) {
        armDispatchTimer(m_serverDispatchTimer);
        return;
    }
    while (!m_serverMessages.empty()) {
        const marok::protobuf::TGameserverMessagePointer pMessage = m_serverMessages.take();
        deliverGuarded("server", static_cast<int>(pMessage->type()), [this, &pMessage] {
            Q_EMIT receivedMessage(pMessage);
            emitTypedSignal(*pMessage);
        });
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    ::shared::TReentrancyGuard guard(*m_pClientDispatchFlag);
    if (!guard.entered()) {
        armDispatchTimer(m_clientDispatchTimer);
        return;
    }
    while (!m_clientMessages.empty()) {
        const marok::protobuf::TGameclientMessagePointer pMessage = m_clientMessages.take();
        deliverGuarded("client", static_cast<int>(pMessage->type()),
                       [this, &pMessage] { Q_EMIT clientMessageReadyToProcess(pMessage); });
    }
}

}  // namespace marok::protocol
