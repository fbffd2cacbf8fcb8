#pragma once

// The prey dialog, its pages and the prey widget over a session the test fills: the storages as
// the server's messages would leave them, the static races the kit names, a clock the test sets,
// and every prey choice as the bytes the server would read.
#include "clientmessagebytes.h"
#include "dialogviewfixture.h"
#include "gamesessiondouble.h"

#include "assets/staticdata.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "gameactions/dialogactions.h"
#include "gameactions/gameaction.h"
#include "gamewindow/prey/preybestiaryselectionmodel.h"
#include "gamewindow/prey/preydialogcontroller.h"
#include "gamewindow/prey/preyhuntingtaskspagecontroller.h"
#include "gamewindow/prey/preypreypagecontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protocol/protocolmessagequeue.h"

#include <QQmlContext>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace marok::test::preyview {

constexpr quint16 GREY_RAT = 1;
constexpr quint16 MARSH_TOAD = 3;
constexpr quint16 CAVE_BEETLE = 4464;
// Where the test clock stands: 2026-01-01 00:00:00 UTC.
constexpr qint64 NOW_SECONDS = 1767225600;

// The graphics resources of the build, behind the views' images.
QString graphicsResourcesFile();

inline cyclopedia::TStaticMonsterData monsterRecord(quint16 raceId, const char* name)
{
    cyclopedia::TStaticMonsterData record;
    record.m_raceId = raceId;
    record.m_name = QString::fromLatin1(name);
    return record;
}

// The kit's races, named in lower case as the static data names them.
inline void storeKitRaces()
{
    cyclopedia::TStaticContentInformation information;
    information.m_monsters.push_back(monsterRecord(GREY_RAT, "grey rat"));
    information.m_monsters.push_back(monsterRecord(MARSH_TOAD, "marsh toad"));
    information.m_monsters.push_back(monsterRecord(CAVE_BEETLE, "cave beetle"));
    assets::storeStaticContentInformation(std::move(information));
}

inline prey::TPreyHuntingTaskRaceInfo taskRace(quint16 raceId, const char* name, bool bigUnlocked = true,
                                               bool activePrey = false)
{
    prey::TPreyHuntingTaskRaceInfo race;
    race.RaceId = raceId;
    race.RaceName = QString::fromLatin1(name);
    for (quint8 rating = 1; rating <= 5; ++rating)
        race.Rewards[rating] = prey::TPreyHuntingTaskReward{
            2, rating, quint16(100 * rating), quint16(rating), quint16(200 * rating), quint16(3 * rating)};
    race.IsUnlocked = bigUnlocked;
    race.IsActivePrey = activePrey;
    return race;
}

class PreyViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        provideDialogImages(graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        storeKitRaces();
        m_pDialogPlaceholder->setSize(QSizeF(1000, 760));
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        m_services.pClock->setMilliseconds(NOW_SECONDS * 1000);
        m_pSession = std::make_shared<TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        connectSenders();
        m_pDialog = std::make_unique<marok::gamewindow::TPreyDialogController>(m_services.pClientOptions, &engine(),
                                                                               m_pDialogPlaceholder);
        // The client's router passes the dialog's publications on to the session's, and notes them.
        QObject::connect(m_pDialog.get(), &marok::gamewindow::TPreyDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_publishedActions.push_back(pAction);
                             m_pSession->getGameActionRouter()->handleGameAction(pAction);
                         });
        m_pDialog->connectToGameSession(m_pSession);
        m_balanceHelper.connectToGameSession(m_pSession);
        showWindow(QSize(1000, 760));
    }

    void TearDown() override
    {
        m_pDialog.reset();
        m_balanceHelper.connectToGameSession(nullptr);
        assets::storeStaticContentInformation({});
        DialogViewTest::TearDown();
    }

    void connectSenders()
    {
        using H = marok::prey::TPreyProtocolMessageHandler;
        using Q = marok::protocol::TProtocolMessageQueue;
        H* pHandler = m_pSession->getPreyProtocolMessageHandler().get();
        Q* pQueue = m_pSession->getProtocolMessageQueue().get();
        QObject::connect(pHandler, &H::sendPreyAction, pQueue, &Q::sendPreyAction);
        QObject::connect(pHandler, &H::sendPreyHuntingTaskAction, pQueue, &Q::sendPreyHuntingTaskAction);
    }

    // The client bodies, as hex, that go out while `act` runs.
    QStringList sentDuring(const std::function<void()>& act)
    {
        QStringList bodies;
        for (const auto& pEnvelope : clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bodies << QString::fromLatin1(translatedClientMessage(pEnvelope).toHex());
        return bodies;
    }

    prey::TPreyStorage& prey() { return *m_pSession->getPreyStorage(); }
    prey::TPreyHuntingTaskStorage& tasks() { return *m_pSession->getPreyHuntingTaskStorage(); }
    game::TPlayerData& player() { return *m_pSession->getPlayerData(); }
    marok::gamewindow::TPreyPreyPageController& preyPage() { return m_pDialog->preyPage(); }
    marok::gamewindow::TPreyHuntingTasksPageController& tasksPage() { return m_pDialog->huntingTasksPage(); }

    // The world: slot 0 active (Grey Rat, damage boost 25, grade 3, 7,200 s left, free
    // reroll due); slot 1 offers three creatures (free reroll in 7,260 s); slot 2 offers races 1,
    // 4464 and 3, race 3 in use by a hunting task. List reroll 2,000 gold, bonus reroll 1 and
    // choose prey 5 wildcards; 5 wildcards; 1,500 gold. Hunting tasks: slot 0 choosing, slot 1
    // hunting race 3 big at rating 3, slot 2 locked; prices 1,000 / 5 / 2,000 / 1.
    void fillPreyWorld()
    {
        player().setReachedMain(1);
        player().setBankGoldBalance(1000);
        player().setInventoryGoldBalance(500);
        prey().setActive(0, prey::EPreyBonusType::DAMAGE_BOOST, 25, 3, {QStringLiteral("Grey Rat"), nullptr});
        prey().setTimeLeft(0, 7200);
        prey().setTimeUntilFreeListReroll(0, 0);
        prey().setGridSelection(1,
                                {{QStringLiteral("Grey Rat"), nullptr},
                                 {QStringLiteral("Cave Beetle"), nullptr},
                                 {QStringLiteral("Marsh Toad"), nullptr}});
        prey().setTimeUntilFreeListReroll(1, 7260);
        prey().setBestiarySelection(2, {GREY_RAT, CAVE_BEETLE, MARSH_TOAD});
        prey().setHuntingTaskRaces({MARSH_TOAD});
        for (prey::TPreyId slot = 0; slot < 3; ++slot)
            prey().markDataReceived(slot);
        prey().setListRerollPrice(2000);
        prey().setBonusRerollPrice(1);
        prey().setChoosePreyPrice(5);
        prey().setPreyWildcardAmount(5);

        tasks().setPrices(1000, 5, 2000, 1);
        tasks().setSelection(0,
                             {taskRace(GREY_RAT, "Grey Rat"), taskRace(CAVE_BEETLE, "Cave Beetle", false),
                              taskRace(MARSH_TOAD, "Marsh Toad")},
                             true);
        tasks().setRunning(1, taskRace(MARSH_TOAD, "Marsh Toad"), true, 600, 120, 3, false);
        tasks().setLocked(2, prey::EPreyUnlockOption::PREMIUM_OR_STORE);
        tasks().setTokenAmount(12);
        QTest::qWait(0);
    }

    void openOn(quint32 tab)
    {
        m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenPreyDialog>(tab));
        QTest::qWait(0);
    }

    QQuickItem* dialogItem(const char* name) const
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(name));
    }

    static QString textOf(QQuickItem* pItem) { return pItem ? pItem->property("text").toString() : QString("<none>"); }

    // The message text a message dialog shows.
    static QString messageOf(marok::gamewindow::TMessageDialogController& dialog)
    {
        return textOf(findItem(dialog.dialogItem(), QStringLiteral("messageText")));
    }

    static QStringList buttonsOf(marok::gamewindow::TMessageDialogController& dialog)
    {
        QStringList labels;
        for (const auto* pButton : dialog.buttons())
            labels << pButton->label();
        return labels;
    }

    static void accept(marok::gamewindow::TMessageDialogController& dialog)
    {
        dialog.onDialogButtonClicked(QVariant::fromValue(int(marok::gamewindow::TMessageDialogButton::YES)), false);
    }

    // The bytes a yes on the question sends.
    QStringList yes(marok::gamewindow::TMessageDialogController& dialog)
    {
        return sentDuring([&] { accept(dialog); });
    }

    TGameSessionServices m_services;
    std::shared_ptr<TGameSessionDouble> m_pSession;
    marok::gamewindow::TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<marok::gamewindow::TPreyDialogController> m_pDialog;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_publishedActions;
};

}  // namespace marok::test::preyview
