#pragma once

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocolmessagepointers.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::authentication {

class TAuthenticationAndEncryptionInfo;

// Answers the game server's login challenge on each link and reports the server's login
// outcome. The first login of a session, and every challenge until the server offers a second
// link, gets a primary login with a fresh XTEA key; afterwards challenges get the secondary
// login with the session key digest and the server's token.
class TLoginProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 PROTOCOL_VERSION = 1311;
    // Bytes of the game server's 1024-bit login key: the most a protected block may hold.
    static constexpr int RSA_BLOCK_LENGTH = 128;
    // Plain bytes of the login block besides the session key's and the name's characters.
    static constexpr int LOGIN_BLOCK_FIXED_LENGTH = 27;
    // Plain bytes of the secondary login block besides the digest's and the token's characters.
    static constexpr int SECONDARY_LOGIN_BLOCK_FIXED_LENGTH = 5;

    explicit TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo,
                                          QObject* pParent = nullptr);
    ~TLoginProtocolMessageHandler() override;

    virtual void answerLoginChallenge(const marok::protobuf::protocol::GameserverMessageLoginChallenge& challenge,
                                      marok::protobuf::protocol::CONNECTION_TYPE connectionType);
    virtual bool isLoginSuccessful() const { return m_LoginSuccessful; }

    // The client-type number sent for an operating system (1 Windows, 2 macOS, 3 Linux, 0 other).
    static qint32 clientTypeForOperatingSystem(quint8 operatingSystem);
    // The version text's digits, at most four of them, as a number ("13.10" gives 1310).
    static quint32 clientVersionNumber(const QString& versionText);

Q_SIGNALS:
    void sendLoginMessage(marok::protobuf::protocol::GameclientMessageLogin Message);
    void sendSecondaryLoginMessage(marok::protobuf::protocol::GameclientMessageSecondaryLogin Message);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginWaitMessage(QString WaitMessage, quint32 SecondsUntilNextTry);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameReadyForSecondaryConnection();

public Q_SLOTS:
    virtual void handleMessage(marok::protobuf::TGameserverMessagePointer pMessage);
    virtual void handleLoginErrorMessage(marok::protobuf::protocol::GameserverMessageLoginError Message);
    virtual void handleLoginWaitMessage(marok::protobuf::protocol::GameserverMessageLoginWait Message);
    virtual void handleLoginAdviceMessage(marok::protobuf::protocol::GameserverMessageLoginAdvice Message);
    virtual void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message);
    virtual void handleReadyForSecondaryConnectionMessage(
        marok::protobuf::protocol::GameserverMessageReadyForSecondaryConnection Message);

private:
    // A block that does not fit the key would be sent broken; the login fails visibly instead.
    bool refuseOversizedBlock(int plainLength);
    void answerWithSecondaryLogin(marok::protobuf::protocol::CONNECTION_TYPE connectionType);
    void answerWithLogin(const marok::protobuf::protocol::GameserverMessageLoginChallenge& challenge,
                         marok::protobuf::protocol::CONNECTION_TYPE connectionType);

    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    qint32 m_clientType = 0;
    bool m_LoginSuccessful = false;
};

}  // namespace marok::authentication
