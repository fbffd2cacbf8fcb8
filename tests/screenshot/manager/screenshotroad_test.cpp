// A screenshot event from the server's bytes to the file: the session's handler publishes the
// event, the client's router hands it to the manager, and the next frame grabs and saves it.
#include "screenshotfixture.h"
#include "serverbytesroad.h"

#include "game/gameactionrouter.h"
#include "gameactions/interfaceactions.h"

#include <gtest/gtest.h>

namespace screenshotroad_test {

using marok::test::screenshots::ScreenshotFixture;

class ScreenshotRoad : public ScreenshotFixture
{
protected:
    void SetUp() override
    {
        ScreenshotFixture::SetUp();
        // As the game client links its router to the primary session's and wires the manager.
        marok::game::linkGameActionRouters(*m_clientRouter.getInternalRouter(),
                                           *m_road.session().getGameActionRouter()->getInternalRouter());
        m_clientRouter.connectGameActionPublisher(m_pManager.get());
        m_clientRouter.connectGameActionHandler(m_pManager.get());
        setCharacter(QStringLiteral("Tesk"));
    }

    marok::test::TServerBytesRoad m_road;
    marok::game::TGameActionRouter m_clientRouter;
};

TEST_F(ScreenshotRoad, ALevelUpOfTheServerIsSavedAtTheNextFrame)
{
    m_road.receive(marok::test::wirebytes::u8(117) + marok::test::wirebytes::u8(7));

    ASSERT_EQ(m_road.published(marok::gameactions::TGameActionTakeAutomaticScreenshot::TYPE_ID).size(), 1u);
    EXPECT_EQ(m_pManager->getPendingEventType(), 7);
    grabAndWaitForTheSaving();
    EXPECT_EQ(screenshotFiles(), QStringList{QStringLiteral("2023-05-01_140307045_Tesk_LevelUp.png")});
}

}  // namespace screenshotroad_test
