#include "authentication/gameserverloginprocesscontroller.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameserverdualconnection.h"
#include "shared/crashhandler.h"
#include "shared/hashhelper.h"

#include <QtDebug>

namespace marok::authentication {

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<marok::network::TGameserverDualConnection> pDualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo,
    std::shared_ptr<::shared::THashHelper> pHashHelper, QObject* pParent)
    : QObject(pParent)
    , m_pDualConnection(std::move(pDualConnection))
    , m_pAuthenticationInfo(std::move(pAuthenticationInfo))
    , m_pHashHelper(std::move(pHashHelper))
{
    using marok::network::TGameserverDualConnection;
    connect(m_pDualConnection.get(), &TGameserverDualConnection::connected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::secondaryConnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::error, this,
            &TGameserverLoginProcessController::connectionError);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::disconnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

QString TGameserverLoginProcessController::gameserverUrlText(const QString& address, qint32 port)
{
    return QStringLiteral("tcp://%1:%2").arg(address).arg(port);
}

QString TGameserverLoginProcessController::sessionKeyDigest(const ::shared::THashHelper& hashHelper,
                                                            const QString& sessionKey)
{
    return QString::fromLatin1(hashHelper.sha1(sessionKey.toLatin1()).toHex().toUpper());
}

void TGameserverLoginProcessController::requestGameserverConnection(const TGameserverLoginRequestData& requestData)
{
    const TCharacterLoginData& character = requestData.characterLoginData;
    const QString protectedUrl = gameserverUrlText(character.protectedAddress, character.protectedPort);
    const QString unprotectedUrl = gameserverUrlText(character.unprotectedAddress, character.unprotectedPort);
    ::shared::TCrashHandler::instance().setReportField(QStringLiteral("ProtectedWorldAddress"), protectedUrl);
    ::shared::TCrashHandler::instance().setReportField(QStringLiteral("UnprotectedWorldAddress"), unprotectedUrl);

    // The session keeps no copy of the password: the game server never asks for it.
    m_pLoginRequestData = std::make_shared<TGameserverLoginRequestData>(requestData);
    m_pLoginRequestData->accountLoginData.password.clear();

    qInfo().noquote() << QStringLiteral("Request connection to gameserver %1 (unprotected: %2) requested (Charakter %3)")
                             .arg(protectedUrl, unprotectedUrl, character.characterName);

    const TAccountLoginData& account = requestData.accountLoginData;
    m_pAuthenticationInfo->setCharacterName(character.characterName);
    m_pAuthenticationInfo->setSessionKey(account.sessionKey);
    m_pAuthenticationInfo->setEmail(account.email);
    m_pAuthenticationInfo->setPassword(QString());
    m_pAuthenticationInfo->setSessionKeyDigest(sessionKeyDigest(*m_pHashHelper, m_pAuthenticationInfo->getSessionKey()));
    m_pAuthenticationInfo->setAssetsVersion(requestData.assetsVersion);

    auto pUrlInfo = std::make_shared<marok::network::TDualConnectionUrlInfo>(QUrl(protectedUrl), QUrl(unprotectedUrl));
    m_pDualConnection->requestConnection(pUrlInfo, character.worldName);
}

QString TGameserverLoginProcessController::worldName() const
{
    return m_pLoginRequestData ? m_pLoginRequestData->characterLoginData.worldName : QString();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionConnected(QUrl Url)
{
    qInfo().noquote() << QStringLiteral("Connected to gameserver %1 %2").arg(Url.toString(), worldName());
    Q_EMIT connected();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected(QUrl Url)
{
    qInfo().noquote() << QStringLiteral("Backup connection to gameserver %1 %2 established").arg(Url.toString(), worldName());
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    qInfo().noquote() << QStringLiteral("Disconnected from gameserver");
    Q_EMIT disconnected();
}

}  // namespace marok::authentication
