// A speech message sent by the fake game server over loopback, ciphered and stream-compressed,
// decoded and handled by the session's own road, reaches the map overlay as a speech bubble.
#include "livesession.h"

#include "chat/chatmessagemode.h"
#include "chat/textoverlayrenderprovider.h"
#include "fakeloginserver.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gameserversession_speech_test {

using marok::test::waitLimitMilliseconds;

// Sends one scripted speech message to a live session and reads the outcome from the text overlay,
// the last stop on its way. The test first makes sure that the login was accepted and the script
// read, then polls the overlay and checks the single entry's kind, text, colour and place.
const QString SESSION_KEY = QStringLiteral("71c0de-speech-session");
const QString CHARACTER_NAME = QStringLiteral("Ayla");
// Talk (170): statement 0, speaker "Ann" at level 20, mode 1 (say) at (100, 100, 7), "hello there".
const QString SAY_BODY = QStringLiteral("aa00000000"
                                        "0300416e6e"
                                        "1400"
                                        "01"
                                        "6400640007"
                                        "0b0068656c6c6f207468657265");

// In SAY_BODY numbers have their low byte first and strings a two-byte length in front: 0b00 is
// 11, the length of "hello there". Another text needs another length.
TEST(GameserverGameSessionSpeech, ASayMessageFromTheServerBecomesASpeechBubble)
{
    marok::test::TFakeLoginGameServer server;
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    ASSERT_TRUE(server.start(
        QJsonObject{{"outcome", "success"},
                    {"world_type", 2},
                    {"scripted_bodies", QJsonArray{SAY_BODY}},
                    {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER_NAME}}}}));

    marok::test::TGameSessionServices services;
    auto pMetaInfo = marok::test::loopbackMetaInfo(server, modulus, SESSION_KEY, CHARACTER_NAME);

    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(pMetaInfo);
    pSession->connectToGameserver();
    pSession->start();
    QTimer tick;
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    const QJsonObject loginEvent = server.events("login").first().toObject();
    ASSERT_TRUE(loginEvent.value("ok").toBool()) << QJsonDocument(loginEvent).toJson().constData();
    const auto pOverlay = pSession->getTextOverlayRenderProvider();
    ASSERT_TRUE(pOverlay);
    // Polls although the script has been read, as the bubble may appear a little later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pOverlay->getSpeechBubbleEntries().empty(); }, waitLimitMilliseconds()));

    const std::vector<marok::chat::TSpeechBubbleEntry> entries = pOverlay->getSpeechBubbleEntries();
    // Must be an ASSERT, since entries[0] is used from here on.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, marok::chat::TSpeechBubbleEntry::SPEECH_BUBBLE);
    EXPECT_TRUE(entries[0].shown);
    // Only the end is checked: the spoken words stand on a line of their own below a heading.
    EXPECT_TRUE(entries[0].text.endsWith(QStringLiteral("\nhello there"))) << entries[0].text.toStdString();
    EXPECT_EQ(entries[0].color, marok::chat::getTextOverlayColor(marok::chat::EChatmessageMode::SAY));
    // A field is 32 units wide, so x is 100 * 32 + 16 = 3216, the middle of the field, and y is
    // 3200, its edge.
    EXPECT_EQ(entries[0].position, marok::worldmap::TWorldMapSubfieldCoordinate(100 * 32 + 16, 100 * 32, 7));
    pSession->stop();
}

}  // namespace gameserversession_speech_test
