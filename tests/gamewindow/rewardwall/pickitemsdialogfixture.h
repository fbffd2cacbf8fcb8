/*
 * Builds a pick dialog that can be opened at once: a session double with one reward slot, names
 * and weights for its two premium objects, a free capacity and an active premium time. The
 * controller is created after this data is in place and then connected to the session and the
 * premium storage. A choice confirmed in the dialog comes back through itemsPicked and is kept in
 * m_picked. The helpers find items by row and type amounts by key. TearDown drops the controller
 * before the base fixture is taken down.
 */
#pragma once

// The daily reward pick dialog with its real view over a session double: slot 0's premium half
// picks 3 of the pelt (1.50 oz) and the wing (20.00 oz), with 450 oz free.
#include "dialogviewfixture.h"
#include "gamesessiondouble.h"
#include "rewardobjectid.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardqmlobjects.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/rewardwall/dailyrewardpickitemsdialogcontroller.h"

#include <QTest>

#include <memory>
#include <vector>

namespace marok::gamewindow::test {

// Tests change the scenario through m_pSession and m_pPremium and open the dialog themselves;
// SetUp leaves it closed.
class PickItemsDialogTest : public DialogViewTest
{
protected:
    void SetUp() override
    {
        // Its picker is typed into through the filters a player's keys meet.
        m_pEventFilterManager = marok::gamewindow::test::makeClientEventFilterManager();
        // Runs after the event filter manager has been assigned, so the base set-up already finds
        // it.
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation());
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
        m_pPremium->setPremium(true, 0);
        // Slot 0: free = fixed coins, premium = pick 3 of the pelt (1.50 oz) and the wing (20.00 oz).
        auto& rewards = *m_pSession->getDailyRewardStorage();
        // The two lists belong together by position: object 3031 comes 50 times. The first
        // argument chooses the half, false for free and true for premium.
        rewards.addFixedItemsReward(false, 0, 0, {marok::test::rewardObjectId(3031)}, {50});
        rewards.addPickItemsReward(true, 3, {marok::test::rewardObjectId(140), marok::test::rewardObjectId(141)});
        // Ends the slot after both of its halves have been added; the position set below then
        // points at it.
        rewards.finishAddReward();
        rewards.setNextDailyRewardPosition(0);
        auto& infos = *m_pSession->getObjectAppearanceInstanceInfoStorage();
        infos.setName(marok::test::rewardObjectId(140), QStringLiteral("Beast Pelt"));
        // Weight in hundredths of an ounce, so 150 is 1.50 and the wing's 2000 is 20.00.
        infos.setValue(marok::test::rewardObjectId(140), 150);
        // The tags show whether a row displays an object's name as plain text.
        infos.setName(marok::test::rewardObjectId(141), QStringLiteral("Bat <b>Wing</b>"));
        infos.setValue(marok::test::rewardObjectId(141), 2000);
        m_pSession->getPlayerData()->setFreeCapacity(45000);
        m_pDialog = std::make_unique<marok::gamewindow::TDailyRewardPickItemsDialogController>(&engine(),
                                                                                               m_pDialogPlaceholder);
        m_pDialog->connectToGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
        // Keeps a copy of each choice, so m_picked.size() also tells how often a choice was handed
        // back.
        QObject::connect(
            m_pDialog.get(), &marok::gamewindow::TDailyRewardPickItemsDialogController::itemsPicked,
            [this](const marok::dailyreward::TDailyRewardItemWithCountList& picked) { m_picked.push_back(picked); });
        showWindow(QSize(900, 700));
    }
    void TearDown() override
    {
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }
    // Both rows use the same object names, so the search starts at the row's own item and not at
    // the dialog.
    QQuickItem* rowItem(int row, const char* objectName) const
    {
        return findItem(item(QStringLiteral("pickRow%1").arg(row)), QString::fromLatin1(objectName));
    }
    // A row past the end gives null, since value() falls back to a null pointer and qobject_cast
    // passes it on.
    marok::dailyreward::TQmlObjectToPick* object(int row) const
    {
        return qobject_cast<marok::dailyreward::TQmlObjectToPick*>(m_pDialog->objectToPickModel().value(row));
    }
    // Empties the field first, so the typed text stands alone, and leaves it with Tab as a player
    // would. The focus is therefore on another item afterwards.
    void typeAmount(int row, const QString& text)
    {
        QQuickItem* pField = rowItem(row, "amountField");
        pField->forceActiveFocus();
        pField->setProperty("text", QString());
        typeLatin1(text);
        QTest::keyClick(&window(), Qt::Key_Tab);
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
    std::unique_ptr<marok::gamewindow::TDailyRewardPickItemsDialogController> m_pDialog;
    std::vector<marok::dailyreward::TDailyRewardItemWithCountList> m_picked;
};

}  // namespace marok::gamewindow::test
