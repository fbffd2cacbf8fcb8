// The game window controller's start-screen information, against the fake web service on
// loopback: the live numbers first, repeating every ten minutes, then the boosted creature,
// named from the static monster tables. The controller shows the start screen when it is made.
#include "assets/staticdata.h"
#include "cyclopedia/staticcontentinformation.h"
#include "game/webinformationuploaders.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using marok::gamewindow::TGameWindowController;

// Only the race id and the name are filled in; every other field of the record keeps its default.
// The names are given in lower case, while the tests expect the controller to show them
// capitalised, as "cave rat" becomes "Cave Rat".
marok::cyclopedia::TStaticMonsterData race(quint16 raceId, const char* name)
{
    marok::cyclopedia::TStaticMonsterData record;
    record.m_raceId = raceId;
    record.m_name = QString::fromLatin1(name);
    return record;
}

// Picks the "type" member out of the posted JSON. A body that is not a JSON object gives an empty
// string, so a malformed request shows up as a failed comparison and not as a crash.
QString requestType(const marok::test::TFakeHttpRequest& request)
{
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("type")).toString();
}

class StartScreenWebInformation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to be listening before a test makes the controller, because
        // makeController builds the service address from it.
        ASSERT_TRUE(m_server.listen());
        ASSERT_TRUE(m_base.isValid() && m_userData.isValid());
        // Both directories are new and temporary for each test, so no cached answer from an
        // earlier test can stand in for a request that is counted here.
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
        m_pFileSystemHelper->getCacheDirectory().mkpath(QStringLiteral("."));
        // Noon UTC keeps the starting time well away from a change of day, on which the repeated
        // showing in the first test depends.
        m_pClock->setMilliseconds(QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
        marok::cyclopedia::TStaticContentInformation information;
        // Creatures and bosses sit in separate lists: 1201 is named only as a creature and 7 only
        // as a boss.
        information.m_monsters = {race(1201, "cave rat")};
        information.m_bossMonsters = {race(7, "swamp queen")};
        marok::assets::storeStaticContentInformation(std::move(information));
    }
    // The tables are stored outside the fixture, so they are emptied again to keep these two names
    // from reaching later tests.
    void TearDown() override { marok::assets::storeStaticContentInformation({}); }

    marok::test::TFakeHttpServer m_server;
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();

    // Without a window, options or router: only the web information is asked for.
    std::unique_ptr<TGameWindowController> makeController()
    {
        return std::make_unique<TGameWindowController>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, QUrl(),
                                                       m_server.url(QStringLiteral("/clientservices")),
                                                       m_pFileSystemHelper, m_pClock);
    }
};

TEST_F(StartScreenWebInformation, ShowingTheStartScreenAsksForTheLiveNumbersThenTheBoostedCreature)
{
    marok::test::TFakeHttpResponse reply;
    reply.body = R"({"creatureraceid": 1201, "bossraceid": 7, "playersonline": 321})";
    // Set before the controller exists, since making it already sends the requests. Both requests
    // get this same body, and each answer is read for its own fields.
    m_server.setDefaultResponse(reply);
    const auto pController = makeController();
    TGameWindowController& controller = *pController;
    QSignalSpy boosted(&controller, &TGameWindowController::boostedCreatureRaceChanged);
    QSignalSpy live(&controller, &TGameWindowController::liveInformationChanged);

    // Waits for both signals together because the two replies may finish in either order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boosted.count() == 1 && live.count() == 1; },
                                marok::test::waitLimitMilliseconds()));
    ASSERT_EQ(m_server.requests().size(), 2);
    // Each uploader has its own connection, so the server may see them in either order.
    QStringList types{requestType(m_server.requests()[0]), requestType(m_server.requests()[1])};
    types.sort();
    EXPECT_EQ(types, (QStringList{QStringLiteral("boostedcreature"), QStringLiteral("cacheinfo")}));
    EXPECT_EQ(controller.boostedCreatureRace(), 1201);
    EXPECT_EQ(controller.boostedCreatureName(), QStringLiteral("Cave Rat"));
    EXPECT_EQ(controller.boostedBossRace(), 7);
    EXPECT_EQ(controller.boostedBossName(), QStringLiteral("Swamp Queen"));
    EXPECT_EQ(controller.getLiveInformationRequestUploader().getInformation().PlayersOnline, 321);
    const QTimer& timer = controller.getLiveInformationRequestUploader().getTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), TGameWindowController::LIVE_INFORMATION_INTERVAL_MSEC);

    // A second showing within the same day and ten minutes is answered from the caches.
    controller.showGameScreen();
    // Leaving and returning raises each signal count from 1 to 2 while the server still has 2
    // requests. The counts are read without another wait, so cached answers must be signalled
    // during the call itself.
    controller.showStartScreen();
    EXPECT_EQ(boosted.count(), 2);
    EXPECT_EQ(live.count(), 2);
    EXPECT_EQ(m_server.requests().size(), 2);
}

TEST_F(StartScreenWebInformation, RacesTheTablesDoNotNameGiveEmptyNames)
{
    marok::test::TFakeHttpResponse reply;
    // 70000 does not fit the 16-bit ids that race() takes; cut to 16 bits it would be 4464, so the
    // check on the race shows the full number is kept. Boss 8 lies just beside the known 7.
    reply.body = R"({"creatureraceid": 70000, "bossraceid": 8})";
    m_server.setDefaultResponse(reply);
    const auto pController = makeController();
    TGameWindowController& controller = *pController;
    QSignalSpy boosted(&controller, &TGameWindowController::boostedCreatureRaceChanged);

    ASSERT_TRUE(boosted.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(controller.boostedCreatureRace(), 70000);
    EXPECT_TRUE(controller.boostedCreatureName().isEmpty());
    EXPECT_EQ(controller.boostedBossRace(), 8);
    EXPECT_TRUE(controller.boostedBossName().isEmpty());
}

}  // namespace
