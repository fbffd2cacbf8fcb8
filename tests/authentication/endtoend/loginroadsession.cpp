/*
 * Builds the client's network stack for the tests and joins its parts with Qt signals. Incoming
 * data passes from the dual connection through the receive road into the message queue, which
 * hands each message to the login and network-quality handlers. Their answers go back through the
 * queue to the send road and out over the links. A timer drives the connection, so nothing moves
 * unless the thread's event loop runs. The cipher helper and the login data are shared through one
 * info object.
 */
#include "loginroadsession.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/gameserverloginprocesscontroller.h"
#include "authentication/gameserverloginpublickey.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "network/dualconnectioninfo.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/gameservertcpconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/gameserversendroad.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "shared/crypto/hashhelper.h"

#include <QTcpSocket>
#include <QtDebug>

namespace marok::test {

using namespace marok::network;
using marok::protocol::TProtocolMessageQueue;

// The order matters: the connection, queue and handlers must exist before the wiring functions
// dereference them, and the timer starts last so that no tick meets a half-built session. The
// configuration is read only during construction.
TLoginRoadSession::TLoginRoadSession(const marok::config::TMarokConfig& config, marok::config::TClientOptions& options)
    : m_pOptions(&options)
    , m_pInfo(std::make_shared<marok::authentication::TAuthenticationAndEncryptionInfo>())
{
    // The dual connection and the network-quality handler share one clock, so their times have the
    // same base.
    auto pClock = std::make_shared<::shared::TClockService>();
    TDualConnectionInfo::TConnections links;
    for (int i = 0; i < 2; ++i)
        links.push_back(std::make_unique<TGameserverNetworkPacketConnection>(
            std::make_unique<TGameserverTCPConnection>(std::make_unique<QTcpSocket>())));
    m_pDualConnection = std::make_unique<TGameserverDualConnection>(
        std::make_unique<TDualConnectionInfo>(std::move(links)), pClock);
    followStabilityOption();
    m_pQueue = std::make_unique<TProtocolMessageQueue>();
    m_pLoginHandler = std::make_unique<marok::authentication::TLoginProtocolMessageHandler>(m_pInfo);
    m_pLoginController = std::make_unique<marok::authentication::TGameserverLoginProcessController>(
        *m_pDualConnection, m_pInfo, std::make_shared<::shared::THashHelper>());
    m_pNetworkQuality = std::make_unique<TNetworkQualityProtocolMessageHandler>(pClock);

    // The receive road has to be created before wireHandlers(), which connects to its sequence
    // flow.
    wireServerRoad();
    wireClientRoad(marok::authentication::gameserverLoginPublicKeyModulus(config));
    wireHandlers();
    connect(&m_networkTick, &QTimer::timeout, this, &TLoginRoadSession::networkTick);
    // Fires every 50 ms, about 20 times a second, once the event loop runs.
    m_networkTick.start(50);
}

// The tick stops first so that it cannot request a new connection. The links are then closed while
// the handlers and roads still exist, since the members are destroyed only after this body.
TLoginRoadSession::~TLoginRoadSession()
{
    m_networkTick.stop();
    m_pDualConnection->disconnectAll();
}

void TLoginRoadSession::followStabilityOption()
{
    using marok::config::EClientOption;
    constexpr EClientOption OPTION = EClientOption::ConnectionStabilityOptimizationEnabled;
    // The current value is applied first, because optionChanged reports only later changes.
    m_pDualConnection->setConnectionStabilityOptimizationEnabled(m_pOptions->getBoolOption(OPTION));
    // The signal names the option but the value is read again from the options object. With the
    // dual connection as context, Qt drops this link when that object is destroyed.
    connect(m_pOptions, &marok::config::TClientOptions::optionChanged, m_pDualConnection.get(),
            [this](EClientOption option) {
                if (option == OPTION)
                    m_pDualConnection->setConnectionStabilityOptimizationEnabled(m_pOptions->getBoolOption(OPTION));
            });
}

void TLoginRoadSession::wireServerRoad()
{
    // Both roads take the cipher helper here, before any login has made a key. They rely on the
    // info object keeping this helper and giving it the new key later.
    m_pReceiveRoad = std::make_unique<marok::protocol::TGameserverReceiveRoad>(*m_pQueue, m_pInfo->getXteaHelper());
    m_pReceiveRoad->attach(*m_pDualConnection);
}

void TLoginRoadSession::wireClientRoad(const QByteArray& rsaModulus)
{
    // An empty modulus, which a bad setting produces, is passed on as it is.
    m_pSendRoad = std::make_unique<marok::protocol::TGameserverSendRoad>(m_pInfo->getXteaHelper(), rsaModulus);
    m_pSendRoad->attach(*m_pDualConnection);
    connect(m_pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, this,
            [this](const marok::protobuf::TGameclientMessagePointer& pMessage) { m_pSendRoad->send(pMessage); });
}

void TLoginRoadSession::wireHandlers()
{
    using marok::authentication::TLoginProtocolMessageHandler;
    TLoginProtocolMessageHandler* pLogin = m_pLoginHandler.get();
    TProtocolMessageQueue* pQueue = m_pQueue.get();
    // The general signal is connected besides the typed ones below, so the handler also hears of
    // messages that have no slot of their own here.
    connect(pQueue, &TProtocolMessageQueue::receivedMessage, pLogin, &TLoginProtocolMessageHandler::handleMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedLoginErrorMessage, pLogin,
            &TLoginProtocolMessageHandler::handleLoginErrorMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedLoginWaitMessage, pLogin,
            &TLoginProtocolMessageHandler::handleLoginWaitMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedLoginAdviceMessage, pLogin,
            &TLoginProtocolMessageHandler::handleLoginAdviceMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pLogin,
            &TLoginProtocolMessageHandler::handleLoginSuccessMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage, pLogin,
            &TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage);
    // Outgoing logins return to the queue, whose clientMessageReadyToProcess signal leads to the
    // send road.
    connect(pLogin, &TLoginProtocolMessageHandler::sendLoginMessage, pQueue, &TProtocolMessageQueue::sendLogin);
    connect(pLogin, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, pQueue,
            &TProtocolMessageQueue::sendSecondaryLogin);
    // The server's offer of a second link becomes a request to the dual connection to open it.
    connect(pLogin, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, m_pDualConnection.get(),
            &TGameserverDualConnection::requestSecondaryConnection);

    TNetworkQualityProtocolMessageHandler* pQuality = m_pNetworkQuality.get();
    connect(pQueue, &TProtocolMessageQueue::receivedMessage, pQuality,
            &TNetworkQualityProtocolMessageHandler::handleAnyMessage);
    // Qt calls slots in the order they were connected, so the login handler deals with the success
    // message before this handler does.
    connect(pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pQuality,
            &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedPingMessage, pQuality,
            &TNetworkQualityProtocolMessageHandler::handlePingMessage);
    connect(pQueue, &TProtocolMessageQueue::receivedPingBackMessage, pQuality,
            &TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingMessage, pQueue,
            &TProtocolMessageQueue::sendPing);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, pQueue,
            &TProtocolMessageQueue::sendPingBack);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, pQueue,
            &TProtocolMessageQueue::sendConnectionPingBack);
    // This ping is triggered by the receive road's sequence flow and not by the schedule in
    // networkTick().
    connect(&m_pReceiveRoad->sequenceFlow(), &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            pQuality, &TNetworkQualityProtocolMessageHandler::sendConnectionPing);
}

// Data already received is processed before disconnect events, so a server's last message, such as
// a login error, is handled ahead of the loss of its link.
void TLoginRoadSession::networkTick()
{
    m_pDualConnection->processPendingData();
    m_pDualConnection->processDisconnectEvents();
    // A stopped connection is left alone; otherwise the next tick could open it again.
    if (!m_pDualConnection->isStopped())
        m_pDualConnection->requestConnectionIfNeeded();
    // Pings are scheduled only after the login has succeeded.
    if (m_pLoginHandler->isLoginSuccessful())
        m_pNetworkQuality->updatePingSchedule();
}

// Starts the attempt; the outcome arrives later through the signals of the login controller and
// login handler.
void TLoginRoadSession::connectToGameserver(const marok::authentication::TGameserverLoginRequestData& request)
{
    m_pLoginController->requestGameserverConnection(request);
}

}  // namespace marok::test
