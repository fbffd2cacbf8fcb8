/*
 * Turns login data into JSON request documents and login answers into the flow's own types. The
 * helpers at the top read single values and replace missing or unusable ones by defaults, and the
 * parse methods build on them. Methods that return bool use it to say whether the wanted part was
 * there, and the parsed values go into reference parameters. Nothing is kept between calls, so the
 * methods can be called in any order. List results are appended to what the caller passes in, so a
 * fresh result needs an empty container.
 */
#include "authentication/authenticationjsondocumenthelper.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonArray>
#include <QJsonValue>

#include <limits>

namespace marok::authentication {

namespace {

constexpr int INT_MAXIMUM = std::numeric_limits<qint32>::max();
constexpr int OUTFIT_PALETTE_SIZE = 134;

int readNonNegative(const QJsonObject& object, const QString& key, int defaultValue = 0)
{
    return ::shared::readJsonInt(object, key, 0, INT_MAXIMUM, defaultValue);
}

bool readBool(const QJsonObject& object, const QString& key)
{
    return ::shared::readJsonBool(object, key, false);
}

quint8 readOutfitColor(const QJsonObject& object, const QString& key)
{
    // The mask comes before the palette check, so large numbers wrap first: 300 becomes 44 and is
    // kept, while 200 stays 200, lies outside the palette and ends as 0.
    return normalizedOutfitColorIndex(readNonNegative(object, key) & 0xFF);
}

// Unsigned 64-bit in the answer, kept as 32 bits.
quint32 readTruncatedTimestamp(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Written as a negated comparison so that NaN is refused too. The upper limit is 2 to the
    // power of 64; converting a double that large to quint64 would be undefined.
    if (!(number >= 0.0) || number >= 18446744073709551616.0)
        return 0;
    // Goes through quint64 so that the narrowing to 32 bits is a well-defined wrap: 4294967301
    // becomes 5.
    return quint32(quint64(number));
}

// The match is exact and case-sensitive, so "eur" gives 0 just as an unknown or empty text does.
qint32 locationFromText(const QString& text)
{
    if (text == QLatin1String("EUR"))
        return 1;
    if (text == QLatin1String("USA"))
        return 2;
    if (text == QLatin1String("BRA"))
        return 3;
    return 0;
}

// The numbers are those ICharacterSelection::setAccountStatus takes. An unknown or missing status
// text counts as 0, normal.
qint32 accountStatusFromText(const QString& text)
{
    if (text == QLatin1String("frozen"))
        return 1;
    if (text == QLatin1String("suspended"))
        return 2;
    return 0;
}

// Accepts the JSON literal true and nothing else: the number 1 and the string "true" both count as
// false.
bool isTrue(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

}  // namespace

quint8 normalizedOutfitColorIndex(int index)
{
    // The parameter is an int, so negative values have to be caught before the cast. 133 is the
    // last index kept; 134 and -1 both give 0.
    return (index >= 0 && index < OUTFIT_PALETTE_SIZE) ? quint8(index) : quint8(0);
}

TAuthenticationJsonDocumentHelper::~TAuthenticationJsonDocumentHelper() = default;

QJsonDocument TAuthenticationJsonDocumentHelper::createLoginRequest(const TAccountLoginData& loginData) const
{
    QJsonObject request;
    request.insert(QStringLiteral("type"), QStringLiteral("login"));
    request.insert(QStringLiteral("email"), loginData.email);
    request.insert(QStringLiteral("password"), loginData.password);
    // An empty second factor is left out of the request instead of being sent as an empty string.
    // A first attempt therefore carries neither key, and a retry carries the one the player has
    // entered.
    if (!loginData.twoFactorToken.isEmpty())
        request.insert(QStringLiteral("token"), loginData.twoFactorToken);
    if (!loginData.emailCode.isEmpty())
        request.insert(QStringLiteral("emailcode"), loginData.emailCode);
    request.insert(QStringLiteral("stayloggedin"), loginData.stayLoggedIn);
    return QJsonDocument(request);
}

QJsonDocument TAuthenticationJsonDocumentHelper::createEMailCodeRequest(const TAccountLoginData& loginData) const
{
    QJsonObject request;
    request.insert(QStringLiteral("type"), QStringLiteral("emailcoderequest"));
    request.insert(QStringLiteral("email"), loginData.email);
    request.insert(QStringLiteral("password"), loginData.password);
    return QJsonDocument(request);
}

// Fills the world only after the presence of every required key is confirmed, so a false return
// leaves the caller's entry untouched. Presence is the whole test: a key that is there with the
// wrong type still passes and reads as 0 or an empty string.
bool TAuthenticationJsonDocumentHelper::parseWorld(const QJsonObject& object, TWorldListEntry& world) const
{
    static const QStringList requiredKeys = {
        QStringLiteral("id"),
        QStringLiteral("name"),
        QStringLiteral("externaladdressprotected"),
        QStringLiteral("externaladdressunprotected"),
        QStringLiteral("externalportprotected"),
        QStringLiteral("externalportunprotected"),
        QStringLiteral("previewstate"),
        QStringLiteral("location"),
        QStringLiteral("pvptype"),
    };
    for (const QString& key : requiredKeys) {
        if (!object.contains(key))
            return false;
    }
    world.id = object.value(QStringLiteral("id")).toInt();
    world.name = object.value(QStringLiteral("name")).toString();
    world.unprotectedAddress = object.value(QStringLiteral("externaladdressunprotected")).toString();
    world.protectedAddress = object.value(QStringLiteral("externaladdressprotected")).toString();
    world.unprotectedPort = object.value(QStringLiteral("externalportunprotected")).toInt();
    world.protectedPort = object.value(QStringLiteral("externalportprotected")).toInt();
    world.location = locationFromText(object.value(QStringLiteral("location")).toString());
    world.previewState = object.value(QStringLiteral("previewstate")).toInt();
    world.pvpType = object.value(QStringLiteral("pvptype")).toInt();
    // The type is 0 for an ordinary world, 1 for a tournament world and 2 for a tournament world
    // with a restricted store. The store flag alone changes nothing: without "istournamentworld"
    // the type stays 0.
    world.tournamentWorldType = 0;
    if (isTrue(object, QStringLiteral("istournamentworld")))
        world.tournamentWorldType = isTrue(object, QStringLiteral("restrictedstore")) ? 2 : 1;
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseCharacter(const QJsonObject& object, TCharacterListEntry& character) const
{
    // These two keys are the minimum for an entry; the other fields have defaults. The test runs
    // before the first assignment, so a refused entry is not half filled.
    if (!object.contains(QStringLiteral("name")) || !object.contains(QStringLiteral("worldid")))
        return false;
    character.name = object.value(QStringLiteral("name")).toString();
    character.worldId = readNonNegative(object, QStringLiteral("worldid"));
    character.level = readNonNegative(object, QStringLiteral("level"));
    character.vocation = object.value(QStringLiteral("vocation")).toString();
    character.isMale = readBool(object, QStringLiteral("ismale"));
    character.isHidden = readBool(object, QStringLiteral("ishidden"));
    character.isMainCharacter = readBool(object, QStringLiteral("ismaincharacter"));
    character.tutorial = readBool(object, QStringLiteral("tutorial"));
    // The default here is 2, the top of the range, so a missing state is not mistaken for 0.
    character.dailyRewardState = ::shared::readJsonInt(object, QStringLiteral("dailyrewardstate"), 0, 2, 2);
    character.outfitId = quint16(readNonNegative(object, QStringLiteral("outfitid")));
    character.headColor = readOutfitColor(object, QStringLiteral("headcolor"));
    character.torsoColor = readOutfitColor(object, QStringLiteral("torsocolor"));
    character.legsColor = readOutfitColor(object, QStringLiteral("legscolor"));
    character.detailColor = readOutfitColor(object, QStringLiteral("detailcolor"));
    // The lowest two bits are independent flags: 3 sets both addons, 2 sets only the second, and 4
    // sets neither.
    const int addons = readNonNegative(object, QStringLiteral("addonsflags"));
    character.addon1 = (addons & 0x1) != 0;
    character.addon2 = (addons & 0x2) != 0;
    character.isTournamentParticipant = readBool(object, QStringLiteral("istournamentparticipant"));

    const QString dailyKey = QStringLiteral("remainingdailytournamentplaytime");
    const QString entireKey = QStringLiteral("remainingentiretournamentplaytime");
    const bool hasDaily = object.contains(dailyKey);
    const bool hasEntire = object.contains(entireKey);
    character.remainingDailyTournamentPlaytime = hasDaily ? qint64(readNonNegative(object, dailyKey)) : 0;
    character.remainingEntireTournamentPlaytime = hasEntire ? qint64(readNonNegative(object, entireKey)) : 0;
    // Tells a missing playtime from one that is really 0, since both are stored as 0. Both keys
    // give 2 and the entire playtime alone gives 1. The daily playtime alone gives 0, though its
    // value is still stored.
    character.tournamentPlaytimeAvailability = (hasDaily && hasEntire) ? 2 : (hasEntire ? 1 : 0);
    return true;
}

void TAuthenticationJsonDocumentHelper::parseCharactersAndWorlds(const QJsonObject& answer, TCharacterList& characters,
                                                                 TWorldList& worlds) const
{
    const QJsonValue playData = answer.value(QStringLiteral("playdata"));
    if (!playData.isObject())
        return;
    const QJsonValue characterArray = playData.toObject().value(QStringLiteral("characters"));
    const QJsonValue worldArray = playData.toObject().value(QStringLiteral("worlds"));
    // Both arrays have to be there before either list is touched, so characters are not added when
    // their worlds are missing from the answer.
    if (!characterArray.isArray() || !worldArray.isArray())
        return;
    for (const QJsonValue& entry : characterArray.toArray()) {
        TCharacterListEntry character;
        // An entry that is no object turns into an empty one here, lacks the required keys and is
        // skipped without ending the loop.
        if (parseCharacter(entry.toObject(), character))
            characters.append(character);
    }
    for (const QJsonValue& entry : worldArray.toArray()) {
        TWorldListEntry world;
        // Worlds are keyed by their id, so when an id occurs twice the later entry replaces the
        // earlier one.
        if (parseWorld(entry.toObject(), world))
            worlds[world.id] = world;
    }
}

void TAuthenticationJsonDocumentHelper::parsePlaySessionData(const QJsonObject& answer,
                                                             TPlaySessionData& playSessionData) const
{
    const QJsonValue sessionValue = answer.value(QStringLiteral("session"));
    // Without a session object the caller's data stays as it was. With one, each field below is
    // written, and keys that are missing reset theirs to the default.
    if (!sessionValue.isObject())
        return;
    const QJsonObject session = sessionValue.toObject();
    playSessionData.sessionKey = session.value(QStringLiteral("sessionkey")).toString();
    playSessionData.isPremium = readBool(session, QStringLiteral("ispremium"));
    playSessionData.isReturner = readBool(session, QStringLiteral("isreturner"));
    playSessionData.showRewardNews = readBool(session, QStringLiteral("showrewardnews"));
    playSessionData.fpsTracking = readBool(session, QStringLiteral("fpstracking"));
    playSessionData.optionTracking = readBool(session, QStringLiteral("optiontracking"));
    playSessionData.premiumUntil = session.value(QStringLiteral("premiumuntil")).toInt();
    playSessionData.accountStatus = accountStatusFromText(session.value(QStringLiteral("status")).toString());
    playSessionData.tournamentTicketPurchaseState =
        session.value(QStringLiteral("tournamentticketpurchasestate")).toInt();
    playSessionData.tournamentCyclePhase = session.value(QStringLiteral("tournamentcyclephase")).toInt();
}

bool TAuthenticationJsonDocumentHelper::parseSurveyInvitation(const QJsonObject& answer,
                                                              TSurveyInvitationData& survey) const
{
    const QJsonValue surveyValue = answer.value(QStringLiteral("survey"));
    if (!surveyValue.isObject())
        return false;
    const QJsonObject object = surveyValue.toObject();
    // The id takes the same 64 to 32 bit reading as the timestamps, so the value compared with the
    // stored survey id later is the shortened one.
    survey.id = readTruncatedTimestamp(object, QStringLiteral("id"));
    survey.invitationText = object.value(QStringLiteral("invitationtext")).toString();
    survey.invitationToken = object.value(QStringLiteral("invitationtoken")).toString();
    survey.endTimestamp = readTruncatedTimestamp(object, QStringLiteral("endtimestamp"));
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseReturnerNotification(const QJsonObject& answer) const
{
    const QJsonValue session = answer.value(QStringLiteral("session"));
    return session.isObject() && isTrue(session.toObject(), QStringLiteral("returnernotification"));
}

bool TAuthenticationJsonDocumentHelper::parseShowResendButton(const QJsonObject& answer, bool& showResendButton) const
{
    showResendButton = answer.value(QStringLiteral("showresendbutton")).toBool(false);
    // The return value repeats the out parameter, so false can mean a missing key, a mistyped one
    // or a plain false.
    return showResendButton;
}

// Returns true as soon as the array exists, even an empty one, so callers have to look at the list
// to learn whether anything is due. Entries are not filtered: one without its keys is appended
// with an empty name and zeros.
bool TAuthenticationJsonDocumentHelper::parseCharacterTradePayments(const QJsonObject& answer,
                                                                    TCharacterTradeDuePayments& payments) const
{
    const QJsonValue paymentArray = answer.value(QStringLiteral("charactertradepayments"));
    if (!paymentArray.isArray())
        return false;
    for (const QJsonValue& entry : paymentArray.toArray()) {
        const QJsonObject object = entry.toObject();
        TDuePaymentInformation payment;
        payment.characterName = object.value(QStringLiteral("name")).toString();
        payment.dueAmount = object.value(QStringLiteral("dueamount")).toInt();
        payment.dueTimestamp = readTruncatedTimestamp(object, QStringLiteral("duetimestamp"));
        payments.append(payment);
    }
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseEMailCodeRequestAnswer(const QJsonObject& answer, bool& successful) const
{
    const QString key = QStringLiteral("emailcoderequestsuccessful");
    // The return value says whether this is an answer to a code request at all, and the out
    // parameter says how the request went. On false the out parameter is left unset.
    if (!answer.contains(key))
        return false;
    successful = answer.value(key).toBool(false);
    return true;
}

}  // namespace marok::authentication
