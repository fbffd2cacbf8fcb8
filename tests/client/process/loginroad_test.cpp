// The installed client process logs in the way a player does: on a virtual X display the test
// types the e-mail, Tab, the password and Return on the start screen, then "ald" and Return in
// the character list, and the client enters the fake game server's world with "Aldric Vane".
#include "clientprocessfixture.h"

#include "assetkitfiles.h"
#include "fakeloginserver.h"
#include "fakeloginservice.h"
#include "main/checkoutpaths.h"
#include "main/processmemory.h"
#include "main/testwaits.h"
#include "xscreengrab.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QResource>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace loginroad_test {

using marok::test::waitLimitMilliseconds;

const QString EMAIL = QStringLiteral("player@players.example");
const QString PASSWORD = QStringLiteral("correct horse");
const QString CHOSEN_CHARACTER = QStringLiteral("Aldric Vane");
const QString SESSION_KEY = QStringLiteral("3f9a2c-session-7d41");
// LookAtCreature (141) of the fake server's player creature 0x10000001.
const QString LOOK_AT_THE_PLAYER = QStringLiteral("8d01000010");

// The status bar's frame and the fills of its hit point and mana bars.
const QRgb STATUS_BAR_BORDER_COLOUR = qRgb(0x8a, 0x6d, 0x3b);
// The map window pane's own background around the map.
const QRgb MAP_PANE_BACKGROUND_COLOUR = qRgb(0x10, 0x10, 0x10);
const QRgb HITPOINTS_BAR_COLOUR = qRgb(0xc0, 0x20, 0x20);
const QRgb MANA_BAR_COLOUR = qRgb(0x20, 0x50, 0xc0);

// The map window in a picture of the game screen: the pane stands at the top over the whole
// width, its dark background around the map, which it centres. The status bar may stand above
// it; the pane is what shows below the bar.
struct TMapOnScreen
{
    QRect pane;
    // The first row below the status bar, 0 without one.
    int uncoveredTop = 0;
    int distinctMapColours = 0;
};

// How far `part` differs from `picture` with its top left corner at `at`: the mean difference of
// the colour channels, 0 to 255. Both are RGB32 pictures. The drawn picture may sit between pixels, which blurs it a
// little; a different picture differs by far more.
double pictureDifference(const QImage& picture, const QPoint& at, const QImage& part)
{
    qint64 sum = 0;
    for (int y = 0; y < part.height(); ++y) {
        const auto* pShown = reinterpret_cast<const QRgb*>(picture.constScanLine(at.y() + y)) + at.x();
        const auto* pPart = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const QRgb a = pShown[x];
            const QRgb b = pPart[x];
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return double(sum) / (3.0 * part.width() * part.height());
}

// Where in `area` of `picture` `part` shows best, its top left corner; (-1, -1) when it shows
// nowhere there.
QPoint findPictureIn(const QImage& picture, const QImage& part, const QRect& area)
{
    constexpr double mostDifference = 24.0;
    const QImage haystack = picture.convertToFormat(QImage::Format_RGB32);
    const QImage needle = part.convertToFormat(QImage::Format_RGB32);
    QPoint best(-1, -1);
    double bestDifference = mostDifference;
    const QRect searched = area.intersected(haystack.rect());
    for (int y = searched.top(); y + needle.height() <= searched.bottom() + 1; ++y) {
        for (int x = searched.left(); x + needle.width() <= searched.right() + 1; ++x) {
            // Most places differ at once in their middle pixel.
            const QRgb middle = haystack.pixel(x + needle.width() / 2, y + needle.height() / 2);
            const QRgb expected = needle.pixel(needle.width() / 2, needle.height() / 2);
            if (std::abs(qRed(middle) - qRed(expected)) + std::abs(qGreen(middle) - qGreen(expected))
                    + std::abs(qBlue(middle) - qBlue(expected))
                > 3 * mostDifference)
                continue;
            const double difference = pictureDifference(haystack, {x, y}, needle);
            if (difference < bestDifference) {
                bestDifference = difference;
                best = {x, y};
            }
        }
    }
    return best;
}

TMapOnScreen findMapOnScreen(const QImage& picture)
{
    TMapOnScreen found;
    if (picture.isNull())
        return found;
    // The pane starts below the status bar's bottom border, where there is one.
    int paneTop = 0;
    for (int y = 0; y < picture.height() / 3; ++y)
        if (picture.pixel(picture.width() / 2, y) == STATUS_BAR_BORDER_COLOUR)
            paneTop = y + 1;
    // The pane's background shows left and right of the map in every row of the pane, between
    // the sidebars: along its top row the first run of the background's colour from the left lies
    // left of the map (a dark field of the map can show the same colour, but only further right).
    const int top = paneTop + 4;
    constexpr int shortestMargin = 8;
    int bestStart = 0;
    for (int x = 0; x < picture.width(); ++x) {
        int length = 0;
        while (x + length < picture.width() && picture.pixel(x + length, top) == MAP_PANE_BACKGROUND_COLOUR)
            ++length;
        if (length >= shortestMargin) {
            bestStart = x;
            break;
        }
        x += length;
    }
    const QRgb background = picture.pixel(bestStart, top);
    int right = picture.width() - 1;
    while (right > bestStart && picture.pixel(right, top) != background)
        --right;
    int rows = 0;
    while (paneTop + rows < picture.height() && picture.pixel(bestStart, paneTop + rows) == background)
        ++rows;
    // The bar has its own room above the pane, which centres the map in the rest.
    found.pane = QRect(bestStart, paneTop, right - bestStart + 1, rows);
    found.uncoveredTop = paneTop;
    QSet<QRgb> colours;
    const QRect map(found.pane.center() - QPoint(240, 176), QSize(480, 352));
    const QRect seen = map.intersected(found.pane);
    for (int y = seen.top(); y <= seen.bottom(); y += 2)
        for (int x = seen.left(); x <= seen.right(); x += 2)
            colours.insert(picture.pixel(x, y));
    found.distinctMapColours = colours.size();
    return found;
}

int colouredPixelsAbove(const QImage& picture, int bottom, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < std::min(bottom, picture.height()); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour ? 1 : 0;
    return count;
}

class LoginRoadProcessTest : public marok::client::test::ClientProcessTest
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing: scripts/setup installs it";
        }
        ClientProcessTest::SetUp();
        installGraphicsResources();
        ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_temporary.filePath(QStringLiteral("install"))));
        startFakes();
    }

    void TearDown() override
    {
        if (m_client.state() != QProcess::NotRunning)
            m_client.killGroup();
    }

    void startFakes()
    {
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"world_entry", QJsonObject{{"kit_map", true}}},
                        {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHOSEN_CHARACTER}}}}));
        m_pService = std::make_unique<marok::test::TFakeLoginService>(
            QJsonObject{{"host", "127.0.0.1"},
                        {"protected_port", int(m_server.port("protected"))},
                        {"unprotected_port", int(m_server.port("unprotected"))}});
        m_pService->setPlainHttp(true);
        ASSERT_TRUE(m_pService->start());
        // The user's configuration replaces the built-in one: no other service is asked.
        ASSERT_TRUE(QDir().mkpath(optionsDirectory()));
        QFile config(optionsDirectory() + QStringLiteral("/config.ini"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("[URLS]\nloginWebService=%1\n[NETWORK]\ngameserverLoginPublicKey=%2\n"
                                    "[GRAPHICS]\nrenderLoopType=basic\n")
                         .arg(m_pService->url().toString(), modulus)
                         .toUtf8());
        // The hit points and mana panel shows only for a player who switched it on.
        writeOptions(R"({"clientOptionsVersion": 7, "options": {"statusPanelEnabled": true}})");
    }

    void startClient(const QStringList& arguments = {})
    {
        QProcessEnvironment environment = clientEnvironmentOn(m_display.name());
        environment.insert(QStringLiteral("MAROK_SCREENSHOT_PATH"), screenshotPath());
        environment.insert(QStringLiteral("MAROK_SCREENSHOT_AT"), QStringLiteral("game-screen"));
        // The world's sprites decode over a few frames.
        environment.insert(QStringLiteral("MAROK_SCREENSHOT_DELAY_MSEC"), QStringLiteral("1500"));
        ASSERT_TRUE(startClientProcess(m_client, environment, arguments));
    }

    bool waitForLogLine(const QString& line) { return waitForLogLineOf(m_client, line); }

    // The keyboard to the client's window, then the keys.
    void typeIntoTheClient(const QStringList& steps)
    {
        const QString window = m_display.visibleWindowOf(m_client);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(m_display.xdotool({"windowfocus", "--sync", window}));
        for (const QString& step : steps) {
            const bool isKey = step == QLatin1String("Tab") || step == QLatin1String("Return");
            ASSERT_TRUE(m_display.xdotool(isKey ? QStringList{"key", "--clearmodifiers", step}
                                                : QStringList{"type", "--delay", "40", step}))
                << step.toStdString();
        }
    }

    marok::client::test::TVirtualXDisplay m_display;
    marok::test::TFakeLoginGameServer m_server;
    std::unique_ptr<marok::test::TFakeLoginService> m_pService;
    marok::client::test::TProcessGroupProcess m_client;
};

TEST_F(LoginRoadProcessTest, TypedOnTheScreensTheLoginReachesTheWorldAndTheGameScreen)
{
    ASSERT_TRUE(m_display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT));
    startClient();
    ASSERT_TRUE(waitForLogLine(QStringLiteral("Screen: start"))) << clientLog().toStdString();
    typeIntoTheClient({EMAIL, "Tab", PASSWORD, "Return"});
    // The service reports a due auction payment: its reminder comes before the list, Return
    // closes it.
    ASSERT_TRUE(waitForLogLine(QStringLiteral("The due payment reminder is shown"))) << clientLog().toStdString();
    EXPECT_FALSE(clientLog().contains("Screen: character selection"));
    typeIntoTheClient({"Return"});
    ASSERT_TRUE(waitForLogLine(QStringLiteral("Screen: character selection"))) << clientLog().toStdString();
    ASSERT_TRUE(m_pService->waitForRequests(1));
    EXPECT_EQ(m_pService->requestBody(0).value("email").toString(), EMAIL);
    EXPECT_EQ(m_pService->requestBody(0).value("password").toString(), PASSWORD);

    typeIntoTheClient({"ald", "Return"});
    ASSERT_TRUE(m_server.waitForEvents(QStringLiteral("login"), 1)) << clientLog().toStdString();
    const QJsonObject login = m_server.events(QStringLiteral("login")).at(0).toObject();
    EXPECT_TRUE(login.value("ok").toBool()) << QJsonDocument(login).toJson().toStdString();
    ASSERT_TRUE(waitForLogLine(QStringLiteral("Screen: game"))) << clientLog().toStdString();
    // The file is complete once the client says so.
    ASSERT_TRUE(waitForLogLine(QStringLiteral("Saved a screenshot of the main window"))) << clientLog().toStdString();
    // The world's data reached the client: it answered the server after the world entry.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_server.events(QStringLiteral("frame")).isEmpty(); },
                                waitLimitMilliseconds()));

    const QString kept = marok::test::buildPath(QStringLiteral("tests/screenshots/login-road-game-screen.png"));
    QDir().mkpath(marok::test::buildPath(QStringLiteral("tests/screenshots")));
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(screenshotPath(), kept));

    // The game screen shows the drawn map: the kit's sprites, not a blank pane.
    const QImage gameScreen(screenshotPath());
    const TMapOnScreen map = findMapOnScreen(gameScreen);
    ASSERT_GT(map.pane.height(), 100) << "no map window pane at the top of the game screen";
    EXPECT_GT(map.distinctMapColours, 100);
    // A new character's status bar lies above the map with the server's hit points
    // and mana filled in.
    EXPECT_GT(colouredPixelsAbove(gameScreen, map.uncoveredTop, HITPOINTS_BAR_COLOUR), 100);
    EXPECT_GT(colouredPixelsAbove(gameScreen, map.uncoveredTop, MANA_BAR_COLOUR), 100);

    // The hotkey of the frame-rate and latency indicator shows it.
    ASSERT_TRUE(m_display.xdotool({"key", "--clearmodifiers", "alt+F8"}));
    EXPECT_TRUE(waitForLogLine(QStringLiteral("The frame-rate and latency indicator is shown")))
        << clientLog().toStdString();

    // A left click on the middle of the map, the player's own field: the walk to where he stands
    // becomes looking at him, which reaches the server as a look at his creature.
    const QPoint middle = map.pane.center();
    ASSERT_TRUE(m_display.xdotool({"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y())}));
    ASSERT_TRUE(m_display.xdotool({"click", "1"}));
    const auto lookedAtThePlayer = [this] { return m_server.frameBodies().contains(LOOK_AT_THE_PLAYER); };
    EXPECT_TRUE(QTest::qWaitFor(lookedAtThePlayer, waitLimitMilliseconds())) << clientLog().toStdString();

    // The button bar in the first right sidebar: its skills button opens the skills widget, which
    // the widgets manager reports back, and the button then shows pressed.
    ASSERT_TRUE(QResource::registerResource(graphicsResourcePath()));
    const QImage skillsUp(QStringLiteral(":/images/button-skills-up.png"));
    const QImage skillsDown(QStringLiteral(":/images/button-skills-down.png"));
    QResource::unregisterResource(graphicsResourcePath());
    ASSERT_FALSE(skillsUp.isNull());
    const QRect rightOfTheMap(map.pane.right() + 1, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
    const QPoint skills = findPictureIn(marok::client::test::grabXScreen(m_display.name()), skillsUp, rightOfTheMap);
    ASSERT_NE(skills, QPoint(-1, -1)) << "no skills button right of the map";
    const QPoint skillsMiddle = skills + QPoint(skillsUp.width() / 2, skillsUp.height() / 2);
    ASSERT_TRUE(m_display.xdotool(
        {"mousemove", "--sync", QString::number(skillsMiddle.x()), QString::number(skillsMiddle.y())}));
    ASSERT_TRUE(m_display.xdotool({"click", "1"}));
    const auto skillsShownPressed = [&] {
        const QImage shown = marok::client::test::grabXScreen(m_display.name(), QRect(skills, skillsUp.size()));
        return !shown.isNull()
            && pictureDifference(shown, {0, 0}, skillsDown.convertToFormat(QImage::Format_RGB32))
            < pictureDifference(shown, {0, 0}, skillsUp.convertToFormat(QImage::Format_RGB32));
    };
    EXPECT_TRUE(QTest::qWaitFor(skillsShownPressed, waitLimitMilliseconds())) << clientLog().toStdString();
    const QImage afterClick = marok::client::test::grabXScreen(m_display.name());
    const QString pressed = marok::test::buildPath(QStringLiteral("tests/screenshots/login-road-skills-pressed.png"));
    QFile::remove(pressed);
    EXPECT_TRUE(afterClick.save(pressed));
    m_client.killGroup();
    EXPECT_FALSE(clientLog().contains(PASSWORD.toUtf8()));
}

// A recording cut within its header used to leave the client believing a playback ran: no
// message, and a later login never reached the character list.
TEST_F(LoginRoadProcessTest, AfterADamagedRecordingItsReasonIsShownAndALoginReachesTheCharacterList)
{
    ASSERT_TRUE(m_display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT));
    const QString damaged = m_temporary.filePath(QStringLiteral("cut.sdump"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("dmp\x20\x00\x06\x00", 7));
    file.close();
    startClient({QStringLiteral("--sessiondump"), damaged});
    const QString reason =
        QStringLiteral("Sessiondump '%1' ends within its header").arg(QUrl::fromLocalFile(damaged).toDisplayString());
    // The failure shows the dialog with the reason in the same turn of the event loop as it is
    // logged, so the keys typed after the line reach the dialog.
    ASSERT_TRUE(waitForLogLine(QStringLiteral("could not be played: ") + reason)) << clientLog().toStdString();
    // The dialog goes with Return; then the start screen takes the login.
    typeIntoTheClient({"Return"});
    typeIntoTheClient({EMAIL, "Tab", PASSWORD, "Return"});
    ASSERT_TRUE(m_pService->waitForRequests(1)) << clientLog().toStdString();
    ASSERT_TRUE(waitForLogLine(QStringLiteral("The due payment reminder is shown"))) << clientLog().toStdString();
    typeIntoTheClient({"Return"});
    ASSERT_TRUE(waitForLogLine(QStringLiteral("Screen: character selection"))) << clientLog().toStdString();
    m_client.killGroup();
}

struct TLoginAnswerCase
{
    const char* user;
    QString shownText;
};

// What the client makes of a login answer it cannot use: an answer without end, one that
// inflates to a thousand times its size, JSON without a session, an answer cut off. The player
// reads why, and the client's memory grows by little more than the login answer's limit.
class LoginAnswerProcessTest
    : public LoginRoadProcessTest
    , public ::testing::WithParamInterface<TLoginAnswerCase>
{
};

TEST_P(LoginAnswerProcessTest, ThePlayerReadsWhyAndTheMemoryStaysWithinTheLimit)
{
    // The login answer's limit, and what the client's drawing of the dialog and Qt's buffers cost;
    // under the address sanitizer also its quarantine and shadow, which grow with what the client
    // allocates and frees, not with the answer (a gigabyte): the bound still catches a client that
    // reads it whole.
    constexpr qint64 allowedGrowth = (1 + 64) * 1024 * 1024 + marok::test::SANITIZER_MEMORY_MARGIN;
    // A client that reads without a limit is stopped here, far below what takes the machine down.
    constexpr qint64 runaway = qint64(2) * 1024 * 1024 * 1024;
    ASSERT_TRUE(m_display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT));
    startClient();
    ASSERT_TRUE(waitForLogLine(QStringLiteral("Screen: start"))) << clientLog().toStdString();
    typeIntoTheClient({QString::fromLatin1(GetParam().user) + "@players.example", "Tab"});
    const qint64 before = marok::test::processMemoryBytes(m_client.processId(), "VmRSS");
    ASSERT_GT(before, 0);
    typeIntoTheClient({PASSWORD, "Return"});
    bool ranAway = false;
    const bool shown = QTest::qWaitFor(
        [&] {
            ranAway = marok::test::processMemoryBytes(m_client.processId(), "VmRSS") > runaway;
            return ranAway || !textsShownToTheUser().isEmpty() || m_client.state() != QProcess::Running;
        },
        waitLimitMilliseconds());
    const qint64 peak = marok::test::processMemoryBytes(m_client.processId(), "VmHWM");
    m_client.killGroup();
    ASSERT_FALSE(ranAway) << "the client's memory passed " << runaway / (1024 * 1024) << " MB";
    ASSERT_TRUE(shown) << clientLog().toStdString();
    EXPECT_EQ(textsShownToTheUser(), QStringList{GetParam().shownText});
    EXPECT_LE(peak - before, allowedGrowth) << "peak " << peak / 1024 << " kB from " << before / 1024 << " kB";
}

const QString UNREADABLE = QStringLiteral(
    "The login service sent an answer the client cannot read. Please try again later.");

INSTANTIATE_TEST_SUITE_P(
    Faults, LoginAnswerProcessTest,
    ::testing::Values(TLoginAnswerCase{"endless", UNREADABLE}, TLoginAnswerCase{"gzipbomb", UNREADABLE},
                      TLoginAnswerCase{"emptyobject", UNREADABLE}, TLoginAnswerCase{"nosession", UNREADABLE},
                      TLoginAnswerCase{"cutoff",
                                       QStringLiteral("The login service's answer broke off before it was "
                                                      "complete. Please try again later.")}),
    [](const auto& info) { return std::string(info.param.user); });

}  // namespace loginroad_test
