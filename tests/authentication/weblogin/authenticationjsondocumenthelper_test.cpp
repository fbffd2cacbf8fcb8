/*
 * Pins down how the helper writes login requests and reads the login service's answers. The
 * request tests compare the exact set of keys, so a field that slips in fails as surely as one
 * that is missing. The parsing tests feed small JSON literals and check defaults, clamping,
 * narrowing to smaller integers and the refusal of values of the wrong JSON type. Tables of cases
 * share one helper, and each case parses into a fresh entry.
 */
#include "authentication/authenticationjsondocumenthelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace marok::authentication;

namespace {

QJsonObject parseObject(const char* json)
{
    // Malformed JSON gives an empty object, so a typing error in a literal shows up as missing
    // fields and not as a parse error.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QStringList sortedKeys(const QJsonDocument& document)
{
    QStringList keys = document.object().keys();
    // Makes the comparison independent of the order in which the keys are stored.
    keys.sort();
    return keys;
}

}  // namespace

TEST(AuthenticationJsonDocumentHelper, LoginRequestCarriesTokenAndCodeOnlyWhenGiven)
{
    struct TCase
    {
        QString token;
        QString emailCode;
        QStringList expectedKeys;
    };
    // The four combinations of the two optional fields. A field that was not given must be absent,
    // not present with an empty string.
    const TCase cases[] = {
        {{}, {}, {"email", "password", "stayloggedin", "type"}},
        {"123456", {}, {"email", "password", "stayloggedin", "token", "type"}},
        {{}, "654321", {"email", "emailcode", "password", "stayloggedin", "type"}},
        {"123456", "654321", {"email", "emailcode", "password", "stayloggedin", "token", "type"}},
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const TCase& testCase : cases) {
        TAccountLoginData login;
        login.email = QStringLiteral("a@b.example");
        login.password = QStringLiteral("pw");
        login.twoFactorToken = testCase.token;
        login.emailCode = testCase.emailCode;
        login.stayLoggedIn = true;
        const QJsonDocument request = helper.createLoginRequest(login);
        EXPECT_EQ(sortedKeys(request), testCase.expectedKeys) << testCase.token.toStdString();
        EXPECT_EQ(request.object().value("type").toString(), "login");
        // Checked apart from the value, because toBool() turns any other type into false and would
        // hide which of the two was wrong.
        EXPECT_TRUE(request.object().value("stayloggedin").isBool());
        EXPECT_TRUE(request.object().value("stayloggedin").toBool());
    }
}

TEST(AuthenticationJsonDocumentHelper, EMailCodeRequestSendsOnlyTheCredentials)
{
    TAccountLoginData login;
    login.email = QStringLiteral("a@b.example");
    login.password = QStringLiteral("pw");
    // The token and the session key are filled in on purpose: the key comparison below shows that
    // neither is sent.
    login.twoFactorToken = QStringLiteral("123456");
    login.sessionKey = QStringLiteral("secret-session");
    const QJsonDocument request = TAuthenticationJsonDocumentHelper().createEMailCodeRequest(login);
    EXPECT_EQ(sortedKeys(request), QStringList({"email", "password", "type"}));
    EXPECT_EQ(request.object().value("type").toString(), "emailcoderequest");
    EXPECT_EQ(request.object().value("password").toString(), "pw");
}

TEST(AuthenticationJsonDocumentHelper, CharacterFieldsAreDefaultedClampedAndCut)
{
    struct TCase
    {
        const char* json;
        // Each case checks only the fields its JSON is about.
        std::function<void(const TCharacterListEntry&)> check;
    };
    const TCase cases[] = {
        {R"({"name":"A","worldid":1})",
         [](const TCharacterListEntry& c) {
             // A missing reward state reads as 2, while the other missing fields here become zero,
             // false or empty. The next two cases show the clamping to 0 to 2: 5 becomes 2 and -1
             // becomes 0.
             EXPECT_EQ(c.dailyRewardState, 2);
             EXPECT_EQ(c.tournamentPlaytimeAvailability, 0);
             EXPECT_FALSE(c.addon1);
             EXPECT_TRUE(c.vocation.isEmpty());
         }},
        {R"({"name":"A","worldid":1,"dailyrewardstate":5})",
         [](const TCharacterListEntry& c) { EXPECT_EQ(c.dailyRewardState, 2); }},
        {R"({"name":"A","worldid":1,"dailyrewardstate":-1})",
         [](const TCharacterListEntry& c) { EXPECT_EQ(c.dailyRewardState, 0); }},
        {R"({"name":"A","worldid":1,"addonsflags":3})",
         [](const TCharacterListEntry& c) {
             // The flags are bits: 1 stands for the first addon and 2 for the second, so 3 sets
             // both and 2 alone sets only the second.
             EXPECT_TRUE(c.addon1);
             EXPECT_TRUE(c.addon2);
         }},
        {R"({"name":"A","worldid":1,"addonsflags":2})",
         [](const TCharacterListEntry& c) {
             EXPECT_FALSE(c.addon1);
             EXPECT_TRUE(c.addon2);
         }},
        {R"({"name":"A","worldid":1,"remainingdailytournamentplaytime":30})",
         [](const TCharacterListEntry& c) {
             // Availability depends on both times: daily time alone leaves it at 0, entire time
             // alone gives 1, and both together give 2.
             EXPECT_EQ(c.tournamentPlaytimeAvailability, 0);
             EXPECT_EQ(c.remainingDailyTournamentPlaytime, 30);
         }},
        {R"({"name":"A","worldid":1,"remainingentiretournamentplaytime":60})",
         [](const TCharacterListEntry& c) { EXPECT_EQ(c.tournamentPlaytimeAvailability, 1); }},
        {R"({"name":"A","worldid":1,"remainingdailytournamentplaytime":30,"remainingentiretournamentplaytime":60})",
         [](const TCharacterListEntry& c) {
             EXPECT_EQ(c.tournamentPlaytimeAvailability, 2);
             EXPECT_EQ(c.remainingEntireTournamentPlaytime, 60);
         }},
        {R"({"name":"A","worldid":1,"outfitid":70000,"level":-4})",
         [](const TCharacterListEntry& c) {
             // The outfit keeps its low 16 bits, 70000 - 65536 = 4464, whereas a negative level is
             // raised to 0 and does not wrap.
             EXPECT_EQ(c.outfitId, 70000 & 0xFFFF);
             EXPECT_EQ(c.level, 0);
         }},
        // 300 keeps its low byte 44, a palette index; 200 lies beyond the palette and becomes 0.
        {R"({"name":"A","worldid":1,"headcolor":300,"torsocolor":200,"legscolor":133,"detailcolor":"7"})",
         [](const TCharacterListEntry& c) {
             EXPECT_EQ(c.headColor, 44);
             EXPECT_EQ(c.torsoColor, 0);
             // 133 is still accepted unchanged.
             EXPECT_EQ(c.legsColor, 133);
             // The string "7" is not converted; a value that is no number counts as 0.
             EXPECT_EQ(c.detailColor, 0);
         }},
        {R"({"name":"A","worldid":1,"ismale":1,"tutorial":true,"ishidden":"yes"})",
         [](const TCharacterListEntry& c) {
             // Only JSON booleans count: the number 1 and the string "yes" both read as false.
             EXPECT_FALSE(c.isMale);
             EXPECT_TRUE(c.tutorial);
             EXPECT_FALSE(c.isHidden);
         }},
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const TCase& testCase : cases) {
        // Names the failing JSON in the output, since all cases share the same expectation lines.
        SCOPED_TRACE(testCase.json);
        TCharacterListEntry character;
        // Asserts, because the checks would mean nothing on an entry that was not filled.
        ASSERT_TRUE(helper.parseCharacter(parseObject(testCase.json), character));
        testCase.check(character);
    }
}

TEST(AuthenticationJsonDocumentHelper, CharacterWithoutNameOrWorldIsRefused)
{
    const TAuthenticationJsonDocumentHelper helper;
    TCharacterListEntry character;
    // Name and world id are each required; one without the other is refused.
    EXPECT_FALSE(helper.parseCharacter(parseObject(R"({"name":"A"})"), character));
    EXPECT_FALSE(helper.parseCharacter(parseObject(R"({"worldid":1})"), character));
}

TEST(AuthenticationJsonDocumentHelper, WorldLocationAndTournamentType)
{
    struct TCase
    {
        const char* location;
        const char* extra;
        int expectedLocation;
        int expectedTournamentType;
    };
    // The location codes map to 1, 2 and 3, and the match is case-sensitive, so "eur" gives 0. A
    // tournament world is type 1, or 2 with a restricted store. In the last case
    // "istournamentworld" is a number, not a boolean, so the restricted store has no effect and
    // the type stays 0.
    const TCase cases[] = {
        {"EUR", "", 1, 0},
        {"USA", R"(,"istournamentworld":true)", 2, 1},
        {"BRA", R"(,"istournamentworld":true,"restrictedstore":true)", 3, 2},
        {"eur", R"(,"istournamentworld":1,"restrictedstore":true)", 0, 0},
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const TCase& testCase : cases) {
        // The literal ends inside the open quote of the location; the code then adds the value,
        // the closing quote, any extra members and the final brace.
        const QByteArray json = QByteArray(
                                    R"({"id":3,"name":"W","externaladdressprotected":"p.example",)"
                                    R"("externaladdressunprotected":"u.example","externalportprotected":7172,)"
                                    R"("externalportunprotected":7171,"previewstate":1,"pvptype":2,"location":")")
            + testCase.location + "\"" + testCase.extra + "}";
        SCOPED_TRACE(json.constData());
        TWorldListEntry world;
        ASSERT_TRUE(helper.parseWorld(QJsonDocument::fromJson(json).object(), world));
        EXPECT_EQ(world.location, testCase.expectedLocation);
        EXPECT_EQ(world.tournamentWorldType, testCase.expectedTournamentType);
        EXPECT_EQ(world.protectedAddress, "p.example");
        EXPECT_EQ(world.unprotectedPort, 7171);
        EXPECT_EQ(world.protectedPort, 7172);
    }
    TWorldListEntry world;
    // An entry with no addresses, ports or location is refused.
    EXPECT_FALSE(helper.parseWorld(parseObject(R"({"id":3,"name":"W"})"), world));
}

TEST(AuthenticationJsonDocumentHelper, PlaydataNeedsBothArraysAndLaterWorldsReplaceEarlierOnes)
{
    const TAuthenticationJsonDocumentHelper helper;
    TCharacterList characters;
    TWorldList worlds;
    // The characters array is valid by itself, but without a worlds array nothing is taken over.
    helper.parseCharactersAndWorlds(parseObject(R"({"playdata":{"characters":[{"name":"A","worldid":1}]}})"),
                                    characters, worlds);
    EXPECT_TRUE(characters.isEmpty());

    // Both worlds get the id 1 and differ only in the name put in for %1.
    const char* world =
        R"({"id":1,"name":"%1","externaladdressprotected":"a","externaladdressunprotected":"b",)"
        R"("externalportprotected":1,"externalportunprotected":2,"previewstate":0,"location":"EUR","pvptype":0})";
    const QString json =
        QStringLiteral(
            R"({"playdata":{"characters":[5,{"name":"A","worldid":1},{"name":"B","worldid":1}],"worlds":[%1,%2]}})")
            .arg(QString::fromLatin1(world).arg("First"), QString::fromLatin1(world).arg("Second"));
    helper.parseCharactersAndWorlds(QJsonDocument::fromJson(json.toUtf8()).object(), characters, worlds);
    // The bare 5 in the array is not an object and is skipped without losing the two characters
    // after it.
    ASSERT_EQ(characters.size(), 2);
    EXPECT_EQ(characters[0].name, "A");
    EXPECT_EQ(characters[1].name, "B");
    // Worlds are keyed by id, so the second entry replaces the first and one remains.
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds.at(1).name, "Second");
}

TEST(AuthenticationJsonDocumentHelper, SessionSurveyAndSmallAnswers)
{
    const TAuthenticationJsonDocumentHelper helper;

    // The same object is parsed into three times on purpose, to show that nothing is left over
    // from an earlier answer.
    TPlaySessionData session;
    helper.parsePlaySessionData(parseObject(R"({"session":{"sessionkey":"k","status":"frozen","ispremium":true}})"),
                                session);
    EXPECT_EQ(session.sessionKey, "k");
    EXPECT_EQ(session.accountStatus, 1);
    EXPECT_TRUE(session.isPremium);
    helper.parsePlaySessionData(parseObject(R"({"session":{"status":"suspended"}})"), session);
    EXPECT_EQ(session.accountStatus, 2);
    helper.parsePlaySessionData(parseObject(R"({"session":{}})"), session);
    // A missing status reads as 0, next to 1 for "frozen" and 2 for "suspended", and the earlier
    // key "k" is cleared.
    EXPECT_EQ(session.accountStatus, 0);
    EXPECT_TRUE(session.sessionKey.isEmpty());

    TSurveyInvitationData survey;
    // An array in place of the survey object means there is no invitation.
    EXPECT_FALSE(helper.parseSurveyInvitation(parseObject(R"({"survey":[]})"), survey));
    ASSERT_TRUE(helper.parseSurveyInvitation(
        parseObject(R"({"survey":{"id":4294967297,"invitationtext":"t","invitationtoken":"x","endtimestamp":99}})"),
        survey));
    // 4294967297 is 2^32 + 1, of which the low 32 bits leave 1.
    EXPECT_EQ(survey.id, 1u);
    EXPECT_EQ(survey.endTimestamp, 99u);

    EXPECT_TRUE(helper.parseReturnerNotification(parseObject(R"({"session":{"returnernotification":true}})")));
    // As with the character flags, the number 1 is not taken as true.
    EXPECT_FALSE(helper.parseReturnerNotification(parseObject(R"({"session":{"returnernotification":1}})")));

    // Starts as true, so the check below proves that the helper writes false when the field is
    // missing.
    bool showResend = true;
    EXPECT_FALSE(helper.parseShowResendButton(parseObject("{}"), showResend));
    EXPECT_FALSE(showResend);
    EXPECT_TRUE(helper.parseShowResendButton(parseObject(R"({"showresendbutton":true})"), showResend));
    EXPECT_TRUE(showResend);

    bool successful = true;
    EXPECT_FALSE(helper.parseEMailCodeRequestAnswer(parseObject("{}"), successful));
    // The return value says whether the answer held the field, and the output parameter says what
    // it was: here the parse succeeds although the request did not.
    EXPECT_TRUE(helper.parseEMailCodeRequestAnswer(parseObject(R"({"emailcoderequestsuccessful":false})"), successful));
    EXPECT_FALSE(successful);

    TCharacterTradeDuePayments payments;
    // A missing payments array is reported as false, not as an empty list.
    EXPECT_FALSE(helper.parseCharacterTradePayments(parseObject("{}"), payments));
    EXPECT_TRUE(helper.parseCharacterTradePayments(
        parseObject(R"({"charactertradepayments":[{"name":"A","dueamount":5,"duetimestamp":7}]})"), payments));
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments[0].dueAmount, 5);
    EXPECT_EQ(payments[0].dueTimestamp, 7u);
}
