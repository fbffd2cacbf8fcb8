#pragma once

#include "authentication/authenticationtypes.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class THashHelper;
}
namespace marok::network {
class TGameserverDualConnection;
}

namespace marok::authentication {

class TAuthenticationAndEncryptionInfo;

// Starts a live session's connection to its world's two routes and reports the connection's
// life. It hands the login secrets to the session's authentication info; the login messages
// themselves go out when the server's challenge arrives.
class TGameserverLoginProcessController : public QObject
{
    Q_OBJECT

public:
    // The dual connection is the session's and must outlive the controller.
    TGameserverLoginProcessController(marok::network::TGameserverDualConnection& dualConnection,
                                      std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo,
                                      std::shared_ptr<::shared::THashHelper> pHashHelper, QObject* pParent = nullptr);
    ~TGameserverLoginProcessController() override;

    virtual void requestGameserverConnection(const TGameserverLoginRequestData& requestData);

    // Upper-case hexadecimal SHA-1 of the session key's Latin-1 bytes.
    static QString sessionKeyDigest(const ::shared::THashHelper& hashHelper, const QString& sessionKey);

Q_SIGNALS:
    void connected();
    void disconnected();
    void connectionError(QString SocketErrorDescription);

public Q_SLOTS:
    void onGameserverTCPConnectionConnected(QUrl Url);
    void onGameserverTCPConnectionSecondaryConnected(QUrl Url);
    void onGameserverTCPConnectionDisconnected();

private:
    QString worldName() const;

    marok::network::TGameserverDualConnection* m_pDualConnection;
    std::shared_ptr<TGameserverLoginRequestData> m_pLoginRequestData;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<::shared::THashHelper> m_pHashHelper;
};

}  // namespace marok::authentication
