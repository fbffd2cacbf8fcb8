// The store button's highlight, badges and deep link on a short highlight interval.
#include "gameactions/gameaction.h"
#include "gamewindow/store/storebuttoncontroller.h"
#include "store/storegameactions.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace storebutton_test {

using marok::gamewindow::TStoreButtonController;
using marok::store::TStoreOpenParameters;

// Feeds the store button controller with links, badge changes and store openings, and checks the
// highlight and the parameters it publishes on a click. The fixture stores the parameters of each
// published action, so a test reads the last entry to learn which link the button held. Default
// parameters stand for the main page. A highlight started by a badge outlasts a main page link and
// ends when the store opens or the interval runs out.
constexpr int SHORT_HIGHLIGHT_MSEC = 80;

class StoreButton : public ::testing::Test
{
protected:
    StoreButton()
    {
        QObject::connect(
            &m_button, &TStoreButtonController::publishGameAction,
            [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                // The cast is not checked at run time, so this handler relies on the button
                // publishing nothing but open-store actions.
                m_opened.push_back(
                    static_cast<const marok::gameactions::TGameActionOpenStore&>(*pAction).getParameters());
            });
    }

    TStoreButtonController m_button{SHORT_HIGHLIGHT_MSEC};
    std::vector<TStoreOpenParameters> m_opened;
};

TEST_F(StoreButton, AClickWithoutALinkOpensTheMainPageFromAGenericSource)
{
    m_button.onOpenStoreButtonClicked();
    // This is fatal because front() on an empty vector is undefined.
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened.front(), TStoreOpenParameters());
    EXPECT_FALSE(m_button.isHighlighted());
}

TEST_F(StoreButton, AMainPageLinkEndsAPlainHighlightButNotABadgesOne)
{
    m_button.onStoreDeeplinkChanged(TStoreOpenParameters::openByOfferType(3, 1));
    EXPECT_TRUE(m_button.isHighlighted());
    m_button.onOpenStoreButtonClicked();
    EXPECT_EQ(m_opened.back().offerDeeplink, 1);
    // Here the link alone had lit the button, so going back to the main page puts the highlight
    // out.
    m_button.onStoreDeeplinkChanged(TStoreOpenParameters());
    EXPECT_FALSE(m_button.isHighlighted());
    m_button.onOpenStoreButtonClicked();
    EXPECT_EQ(m_opened.back(), TStoreOpenParameters());

    QSignalSpy changes(&m_button, &TStoreButtonController::changed);
    m_button.onStoreButtonIndicatorsChanged(true, false);
    EXPECT_TRUE(m_button.saleFlag());
    EXPECT_FALSE(m_button.newFlag());
    // Only a lower bound is checked, so extra notifications do not fail the test.
    EXPECT_GE(changes.count(), 2);
    m_button.onStoreDeeplinkChanged(TStoreOpenParameters::openByOfferType(3, 1));
    // The same main page link as before now leaves the button lit, because the sale badge started
    // this highlight.
    m_button.onStoreDeeplinkChanged(TStoreOpenParameters());
    EXPECT_TRUE(m_button.isHighlighted());
}

TEST_F(StoreButton, OpeningTheStoreEndsEveryHighlightAndForgetsTheLinkButKeepsTheBadges)
{
    m_button.onStoreButtonIndicatorsChanged(true, true);
    m_button.onStoreDeeplinkChanged(TStoreOpenParameters::openByCategoryType(3, 0));
    // This reports that the store is opening without a click on the button. It ends even a badge's
    // highlight, and the following click shows that the category link is gone too.
    m_button.onRequestOpenStoreDialog();
    EXPECT_FALSE(m_button.isHighlighted());
    EXPECT_TRUE(m_button.saleFlag());
    EXPECT_TRUE(m_button.newFlag());
    m_button.onOpenStoreButtonClicked();
    EXPECT_EQ(m_opened.back(), TStoreOpenParameters());
}

TEST_F(StoreButton, AProtectedHighlightEndsWhenItsTimeIsUpAndTakesTheLinkWithIt)
{
    m_button.onStoreButtonIndicatorsChanged(false, true);
    m_button.onStoreDeeplinkChanged(TStoreOpenParameters::openByOfferType(3, 1));
    QSignalSpy changes(&m_button, &TStoreButtonController::changed);
    // Waiting runs the event loop, which the highlight's timer needs. It returns as soon as the 80
    // ms highlight ends; 2000 ms is only the limit for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_button.isHighlighted(); }, 2000));
    EXPECT_GE(changes.count(), 1);
    m_button.onOpenStoreButtonClicked();
    EXPECT_EQ(m_opened.back(), TStoreOpenParameters());
    // The server repeating a badge starts the highlight again.
    m_button.onStoreButtonIndicatorsChanged(false, true);
    EXPECT_TRUE(m_button.isHighlighted());
}

}  // namespace storebutton_test
