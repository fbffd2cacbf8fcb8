#pragma once

#include "authentication/credentialguard.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <map>

namespace marok::authentication {

// What the player typed for the web login, the codes the login service asked for, and the
// session key it answered with. The password lives here only until the web login is done.
struct TAccountLoginData
{
    QString email;
    QString password;
    QString twoFactorToken;
    QString emailCode;
    bool stayLoggedIn = false;
    QString sessionKey;
    // Recognises the password in chat texts after the password itself is forgotten.
    TCredentialGuard credentialGuard;
};

// One character the player chose to log in, joined with the endpoints of its world.
struct TCharacterLoginData
{
    QString characterName;
    QString unprotectedAddress;
    QString protectedAddress;
    qint32 unprotectedPort = 0;
    qint32 protectedPort = 0;
    QString worldName;
    bool tutorial = false;
    bool isMale = false;
};

// Everything a live game session needs to log one character into its game server.
struct TGameserverLoginRequestData
{
    TAccountLoginData accountLoginData;
    TCharacterLoginData characterLoginData;
    qint32 assetsVersion = 0;
};

// A character of the login service's answer.
struct TCharacterListEntry
{
    QString name;
    qint32 worldId = 0;
    qint32 level = 0;
    QString vocation;
    bool isMale = false;
    bool isHidden = false;
    bool isMainCharacter = false;
    bool tutorial = false;
    qint32 dailyRewardState = 2;
    quint16 outfitId = 0;
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    bool isTournamentParticipant = false;
    qint64 remainingDailyTournamentPlaytime = 0;
    qint64 remainingEntireTournamentPlaytime = 0;
    // 2: both playtimes known, 1: only the entire playtime, 0: neither.
    qint32 tournamentPlaytimeAvailability = 0;
};

// A world of the login service's answer with its two routes.
struct TWorldListEntry
{
    qint32 id = 0;
    QString name;
    QString unprotectedAddress;
    QString protectedAddress;
    qint32 unprotectedPort = 0;
    qint32 protectedPort = 0;
    // 1 EUR, 2 USA, 3 BRA, 0 any other location.
    qint32 location = 0;
    qint32 previewState = 0;
    qint32 pvpType = 0;
    // 0 no tournament world, 1 tournament world, 2 tournament world with restricted store.
    qint32 tournamentWorldType = 0;
};

// The names the game client's session gives the login answer's rows.
using TCharacterEntry = TCharacterListEntry;
using TWorldEntry = TWorldListEntry;

using TCharacterList = QList<TCharacterListEntry>;
// By world id; a later entry with the same id replaces the earlier one.
using TWorldList = std::map<qint32, TWorldListEntry>;

// The account's session as the login service describes it.
struct TPlaySessionData
{
    QString sessionKey;
    bool isPremium = false;
    bool isReturner = false;
    bool showRewardNews = false;
    bool fpsTracking = false;
    bool optionTracking = false;
    qint32 premiumUntil = 0;
    // 0 normal, 1 frozen, 2 suspended.
    qint32 accountStatus = 0;
    qint32 tournamentTicketPurchaseState = 0;
    qint32 tournamentCyclePhase = -1;
};

struct TSurveyInvitationData
{
    quint32 id = 0;
    QString invitationText;
    QString invitationToken;
    quint32 endTimestamp = 0;
};

struct TDuePaymentInformation
{
    QString characterName;
    qint32 dueAmount = 0;
    // Seconds since the epoch.
    quint32 dueTimestamp = 0;
};

using TCharacterTradeDuePayment = TDuePaymentInformation;
using TCharacterTradeDuePayments = QList<TCharacterTradeDuePayment>;

// Field by field; the character selection rebuilds nothing for an unchanged answer.
bool operator==(const TCharacterListEntry& left, const TCharacterListEntry& right);
bool operator!=(const TCharacterListEntry& left, const TCharacterListEntry& right);
bool operator==(const TWorldListEntry& left, const TWorldListEntry& right);
bool operator!=(const TWorldListEntry& left, const TWorldListEntry& right);
bool operator==(const TPlaySessionData& left, const TPlaySessionData& right);
bool operator!=(const TPlaySessionData& left, const TPlaySessionData& right);

// The login data of a character of the service's answer, joined with its world's endpoints
// (left empty when the answer names no such world).
TCharacterLoginData makeCharacterLoginData(const TCharacterListEntry& character, const TWorldList& worlds);

// Registers the types that travel in queued signals; idempotent.
void registerAuthenticationMetaTypes();

}  // namespace marok::authentication

Q_DECLARE_METATYPE(marok::authentication::TCharacterList)
Q_DECLARE_METATYPE(marok::authentication::TWorldList)
Q_DECLARE_METATYPE(marok::authentication::TPlaySessionData)
Q_DECLARE_METATYPE(marok::authentication::TCharacterLoginData)
