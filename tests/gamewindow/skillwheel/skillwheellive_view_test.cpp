// The skill wheel dialog against the fake game server, for its level 8 druid (0x10000001): the
// request for the own wheel offers a preview that opens without asking the server, the server's
// wheel opens editable, a right click and OK send the grid, the server's answer right after does
// not reopen the dialog while a later one does, and another character's wheel is shown but never
// saved.
#include "livedialogfixture.h"
#include "serverbodywriter.h"
#include "skillwheeltestsupport.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"
#include "gamewindow/skillwheel/skillwheelviewdata.h"
#include "main/checkoutpaths.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"

#include <gtest/gtest.h>

namespace skillwheellive_view_test {

using marok::gamewindow::TSkillWheelDialogController;
using marok::gamewindow::TSkillWheelTileQMLInfo;
using marok::gamewindow::test::dialogShows;
using marok::test::TWireWriter;

constexpr quint32 PLAYER = 0x10000001;
constexpr quint32 OTHER_CHARACTER = 0x10000002;

// SkillGrid (0x5f): the creature, a wheel, its open mode, vocation, total and the 36 tiles.
QString gridBody(quint32 creature, quint8 mode, const std::map<int, int>& tiles)
{
    TWireWriter body(0x5f);
    body.u32(creature).u8(1).u8(mode).u8(4).u16(200);
    for (int tile = 0; tile < 36; ++tile)
        body.u16(tiles.count(tile) ? tiles.at(tile) : 0);
    return QString::fromLatin1(body.bytes().toHex());
}

// ApplySkillGrid (0x62): the 36 points as the client sends them.
QString applyBody(const std::map<int, int>& tiles)
{
    TWireWriter body(0x62);
    for (int tile = 0; tile < 36; ++tile)
        body.u16(tiles.count(tile) ? tiles.at(tile) : 0);
    return QString::fromLatin1(body.bytes().toHex());
}

QString requestBody(quint32 creature)
{
    return QString::fromLatin1(TWireWriter(0x61).u32(creature).bytes().toHex());
}

class SkillWheelLiveView : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        m_pDialogPlaceholder->setSize(QSizeF(1060, 720));
        m_pController = std::make_unique<TSkillWheelDialogController>(&engine(), m_pDialogPlaceholder);
        const std::map<int, int> served{{14, 50}, {13, 75}, {12, 40}};
        const std::map<int, int> saved{{14, 50}, {13, 75}, {12, 75}};
        const QJsonArray answers{
            // The player's wheel is served at every request.
            QJsonObject{{"on", requestBody(PLAYER)}, {"bodies", QJsonArray{gridBody(PLAYER, 1, served)}}},
            answer(applyBody(saved), {gridBody(PLAYER, 1, saved)}),
            answer(requestBody(OTHER_CHARACTER), {gridBody(OTHER_CHARACTER, 0, served)}),
        };
        startLiveSession(
            answers,
            [this] {
                m_pController->connectToGameSession(m_pSession);
                routeToSession(*m_pController);
                m_pSession->getGameActionRouter()->connectGameActionHandler(m_pController.get());
            },
            [this] { m_pController->connectToGameSession(nullptr); });
        showWindow(QSize(1060, 720));
    }

    void TearDown() override
    {
        stopLiveSession();
        m_pController.reset();
        LiveDialogTest::TearDown();
    }

    int framesStartingWith(const QString& prefix)
    {
        int count = 0;
        for (const QString& body : m_server.frameBodies())
            count += body.startsWith(prefix) ? 1 : 0;
        return count;
    }

    bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }

    std::vector<int> tilesWhere(const std::function<bool(const TSkillWheelTileQMLInfo&, int)>& test) const
    {
        std::vector<int> tiles;
        const QList<QObject*> records = m_pController->skillParameters();
        for (int tile = 0; tile < records.size(); ++tile) {
            if (test(*qobject_cast<TSkillWheelTileQMLInfo*>(records[tile]), tile))
                tiles.push_back(tile);
        }
        return tiles;
    }

    void request(quint32 creature)
    {
        m_pSession->getSkillWheelProtocolMessageHandler()->requestSkillGrid(static_cast<int>(creature));
    }

    std::unique_ptr<TSkillWheelDialogController> m_pController;
};

TEST_F(SkillWheelLiveView, previewsSavesAndShowsOtherWheels)
{
    ASSERT_TRUE(waitForWorldEntry());
    // The button bar's and the hotkey's action: the level 8 druid has no wheel yet, but may see one.
    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSimple>(marok::gameactions::REQUEST_OWN_SKILL_WHEEL_ACTION_ID));
    ASSERT_TRUE(waitFor([&] { return dialogShows(m_pController->previewDialog()); }));
    m_pController->previewDialog().onDialogReturnKeyPressed();
    ASSERT_TRUE(waitFor([&] { return dialogShows(*m_pController); }));
    EXPECT_EQ(m_pController->vocation(), marok::qmlcomponents::TMarokEnumsQmlType::EVocation::Druid);
    EXPECT_EQ(m_pController->totalSkillPoints(), 0);
    EXPECT_EQ(m_pController->openMode(), TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_READ_ONLY);
    EXPECT_TRUE(m_pController->isLocalPlayer());
    // The wheel's picture is painted when the event loop runs after the first frame.
    window().grabWindow();
    QTest::qWait(100);
    saveScreenshot(QStringLiteral("skillwheel"), QStringLiteral("live_preview"));
    EXPECT_EQ(framesStartingWith(QStringLiteral("61")) + framesStartingWith(QStringLiteral("62")), 0);

    request(PLAYER);
    ASSERT_TRUE(waitFor([&] { return m_pController->totalSkillPoints() == 200; }));
    EXPECT_TRUE(dialogShows(*m_pController));
    EXPECT_EQ(m_pController->playerName(), QStringLiteral("Zoe"));
    EXPECT_EQ(m_pController->spentSkillPoints(), 165);
    EXPECT_TRUE(m_pController->isLocalPlayer());
    EXPECT_EQ(tilesWhere([](const TSkillWheelTileQMLInfo& record, int) { return record.unlocked(); }),
              (std::vector<int>{7, 8, 12, 13, 14, 15, 19, 20, 21}));
    EXPECT_EQ(tilesWhere([this](const TSkillWheelTileQMLInfo&, int tile) {
                  return m_pController->workingWheel().canClearTile(tile);
              }),
              std::vector<int>{12});

    QQuickItem* pTile = findItem(m_pController->dialogItem(), QStringLiteral("tile12"));
    ASSERT_NE(pTile, nullptr);
    window().grabWindow();
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pTile->mapToScene(QPointF(pTile->width() / 2, pTile->height() / 2)).toPoint());
    EXPECT_EQ(m_pController->workingWheel().allocation.points[12], 75);
    // The selection's buttons reach the controller: one point off the tile and back.
    QQuickItem* pSelection = findItem(m_pController->dialogItem(), QStringLiteral("selectionFrameTile"));
    ASSERT_NE(pSelection, nullptr);
    clickItem(findItem(pSelection, QStringLiteral("removeOneButton")));
    EXPECT_EQ(m_pController->workingWheel().allocation.points[12], 74);
    clickItem(findItem(pSelection, QStringLiteral("addOneButton")));
    EXPECT_EQ(m_pController->workingWheel().allocation.points[12], 75);
    saveScreenshot(QStringLiteral("skillwheel"), QStringLiteral("live_druid_wheel"));
    clickItem(findItem(m_pController->dialogItem(), QStringLiteral("okButton")));
    EXPECT_FALSE(m_pController->isDialogOpen());
    ASSERT_TRUE(serverSees({applyBody({{14, 50}, {13, 75}, {12, 75}})}));
    // The server's answer to the save only updates the closed dialog.
    ASSERT_TRUE(waitFor([&] { return !m_pController->isGridDirty(); }));
    EXPECT_FALSE(m_pController->isSaving());
    EXPECT_EQ(m_pController->spentSkillPoints(), 200);
    EXPECT_FALSE(m_pController->isDialogOpen());

    // Asked for again once the save is over, the wheel opens.
    request(PLAYER);
    ASSERT_TRUE(waitFor([&] { return m_pController->isDialogOpen(); }));

    request(OTHER_CHARACTER);
    ASSERT_TRUE(waitFor([&] { return !m_pController->isLocalPlayer() && m_pController->isWheelValid(); }));
    const int savesBefore = framesStartingWith(QStringLiteral("62"));
    m_pController->onResetClicked();
    EXPECT_EQ(m_pController->spentSkillPoints(), 0);
    m_pController->onOkClicked();
    m_pController->requestClose();
    EXPECT_FALSE(m_pController->questionDialog().isDialogOpen());
    // One more round trip later, still nothing more was saved.
    request(PLAYER);
    ASSERT_TRUE(waitFor([&] { return m_pController->isLocalPlayer(); }));
    EXPECT_EQ(framesStartingWith(QStringLiteral("62")), savesBefore);
}

}  // namespace skillwheellive_view_test
