#include "authentication/gameserverloginprocesscontroller.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameserverdualconnection.h"
#include "network/gameserverurl.h"
#include "shared/crash/crashhandler.h"
#include "shared/crypto/hashhelper.h"

#include <QtDebug>

#include <tuple>

namespace marok::authentication {

TGameserverLoginProcessController::TGameserverLoginProcessController(
    marok::network::TGameserverDualConnection& dualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo,
    std::shared_ptr<::shared::THashHelper> pHashHelper, QObject* pParent)
    : QObject(pParent)
    , m_pDualConnection(&dualConnection)
    , m_pAuthenticationInfo(std::move(pAuthenticationInfo))
    , m_pHashHelper(std::move(pHashHelper))
{
    using marok::network::TGameserverDualConnection;
    connect(m_pDualConnection, &TGameserverDualConnection::connected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    connect(m_pDualConnection, &TGameserverDualConnection::secondaryConnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    connect(m_pDualConnection, &TGameserverDualConnection::error, this,
            &TGameserverLoginProcessController::connectionError);
    connect(m_pDualConnection, &TGameserverDualConnection::disconnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

QString TGameserverLoginProcessController::sessionKeyDigest(const ::shared::THashHelper& hashHelper,
                                                            const QString& sessionKey)
{
    return QString::fromLatin1(hashHelper.sha1(sessionKey.toLatin1()).toHex().toUpper());
}

void TGameserverLoginProcessController::requestGameserverConnection(const TGameserverLoginRequestData& requestData)
{
    const TCharacterLoginData& character = requestData.characterLoginData;
    // The addresses come from the login service: a host that is no host name or address, or a
    // port outside 1..65535, leaves that route empty, and the dual connection never tries it.
    const QUrl protectedUrl = marok::network::gameserverUrl(character.protectedAddress, character.protectedPort);
    const QUrl unprotectedUrl = marok::network::gameserverUrl(character.unprotectedAddress, character.unprotectedPort);
    const QString protectedUrlText = protectedUrl.toString();
    const QString unprotectedUrlText = unprotectedUrl.toString();
    ::shared::TCrashHandler::instance().setReportField(QStringLiteral("ProtectedWorldAddress"), protectedUrlText);
    ::shared::TCrashHandler::instance().setReportField(QStringLiteral("UnprotectedWorldAddress"), unprotectedUrlText);

    // The session keeps no copy of the password: the game server never asks for it.
    m_pLoginRequestData = std::make_shared<TGameserverLoginRequestData>(requestData);
    m_pLoginRequestData->accountLoginData.password.clear();

    qInfo().noquote() << QStringLiteral(
                             "Request connection to gameserver %1 (unprotected: %2) requested (character %3)")
                             .arg(protectedUrlText, unprotectedUrlText, character.characterName);

    const TAccountLoginData& account = requestData.accountLoginData;
    m_pAuthenticationInfo->setCharacterName(character.characterName);
    m_pAuthenticationInfo->setSessionKey(account.sessionKey);
    m_pAuthenticationInfo->setEmail(account.email);
    m_pAuthenticationInfo->setPassword(QString());
    m_pAuthenticationInfo->setSessionKeyDigest(
        sessionKeyDigest(*m_pHashHelper, m_pAuthenticationInfo->getSessionKey()));
    m_pAuthenticationInfo->setAssetsVersion(requestData.assetsVersion);

    if (protectedUrl.isEmpty() && unprotectedUrl.isEmpty()) {
        // Nothing could ever be tried: report it the way a failed attempt is reported.
        qWarning().noquote() << QStringLiteral("No usable gameserver address for world %1").arg(character.worldName);
        Q_EMIT connectionError(QStringLiteral("The world has no usable game-server address."));
        Q_EMIT disconnected();
        return;
    }
    for (const auto& [url, address, port] :
         {std::tuple(protectedUrl, character.protectedAddress, character.protectedPort),
          std::tuple(unprotectedUrl, character.unprotectedAddress, character.unprotectedPort)}) {
        if (url.isEmpty())
            qWarning().noquote()
                << QStringLiteral("Unusable gameserver address %1 port %2 skipped").arg(address).arg(port);
    }

    auto pUrlInfo = std::make_shared<marok::network::TDualConnectionUrlInfo>(protectedUrl, unprotectedUrl);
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
    qInfo().noquote()
        << QStringLiteral("Backup connection to gameserver %1 %2 established").arg(Url.toString(), worldName());
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    qInfo().noquote() << QStringLiteral("Disconnected from gameserver");
    Q_EMIT disconnected();
}

}  // namespace marok::authentication
