#pragma once

#include "authentication/authenticationtypes.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config
namespace marok::network {
class TGameserverDualConnection;
class TNetworkQualityProtocolMessageHandler;
}  // namespace marok::network
namespace marok::protocol {
class TGameserverReceiveRoad;
class TGameserverSendRoad;
class TProtocolMessageQueue;
}  // namespace marok::protocol
namespace marok::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
}  // namespace marok::authentication

namespace marok::test {

// The login side of a live game session, wired the way the session wires it: two links under
// the dual connection, the receive road into the message queue, the
// client-message road back out, and the login handler, login controller and network-quality
// handler on the queue, driven by the 50 ms network tick. The game-server login key comes from
// the configuration.
class TLoginRoadSession : public QObject
{
    Q_OBJECT

public:
    // The options are the caller's and must outlive the session.
    TLoginRoadSession(const marok::config::TMarokConfig& config, marok::config::TClientOptions& options);
    ~TLoginRoadSession() override;

    void connectToGameserver(const marok::authentication::TGameserverLoginRequestData& request);

    marok::authentication::TLoginProtocolMessageHandler& loginHandler() { return *m_pLoginHandler; }
    marok::authentication::TGameserverLoginProcessController& loginController() { return *m_pLoginController; }
    marok::network::TNetworkQualityProtocolMessageHandler& networkQuality() { return *m_pNetworkQuality; }
    marok::network::TGameserverDualConnection& dualConnection() { return *m_pDualConnection; }
    const std::shared_ptr<marok::authentication::TAuthenticationAndEncryptionInfo>& info() const { return m_pInfo; }

private:
    void followStabilityOption();
    void wireServerRoad();
    void wireClientRoad(const QByteArray& rsaModulus);
    void wireHandlers();
    void networkTick();

    // Each member is declared after what it uses, so that users are destroyed first.
    marok::config::TClientOptions* m_pOptions;
    std::shared_ptr<marok::authentication::TAuthenticationAndEncryptionInfo> m_pInfo;
    std::unique_ptr<marok::network::TGameserverDualConnection> m_pDualConnection;
    std::unique_ptr<marok::protocol::TProtocolMessageQueue> m_pQueue;
    std::unique_ptr<marok::protocol::TGameserverReceiveRoad> m_pReceiveRoad;
    std::unique_ptr<marok::protocol::TGameserverSendRoad> m_pSendRoad;
    std::unique_ptr<marok::authentication::TLoginProtocolMessageHandler> m_pLoginHandler;
    std::unique_ptr<marok::authentication::TGameserverLoginProcessController> m_pLoginController;
    std::unique_ptr<marok::network::TNetworkQualityProtocolMessageHandler> m_pNetworkQuality;
    QTimer m_networkTick;
};

}  // namespace marok::test
