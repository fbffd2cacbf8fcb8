// The imbuing dialog with its real view over a session of the kit's appearances: the server's
// refresh opens it on a tiered blade, the slots switch between the offers and the imbuement in
// place, and imbuing, clearing and closing reach the server as its bytes.
#include "clientmessagebytes.h"
#include "dialogviewfixture.h"
#include "kitsessionservices.h"

#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gameactions/gameaction.h"
#include "gamewindow/imbuing/imbuingdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuing/qmlimbuingtypes.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/shared_imbuing.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "store/storegameactions.h"

#include <QTest>

#include <gtest/gtest.h>

namespace imbuing_view_test {

using marok::gamewindow::TImbuingDialogController;
using marok::gamewindow::test::dialogShows;
namespace pp = marok::protobuf::protocol;

constexpr quint16 TEMPERED_BLADE = 114;
constexpr quint16 BEAST_PELT = 140;
constexpr quint16 BAT_WING = 141;

// One imbuement as the server describes it. The same struct serves for an offer and for the
// imbuement already in a slot, since both travel as ImbuementData.
struct TOffer
{
    quint32 id;
    const char* name;
    const char* category;
    // Whole percent, as sent: 29 is shown as "29%".
    quint32 rate;
    quint32 gold;
    // An extra on top of the gold cost, not a replacement: Strike with protection costs 12500 +
    // 5000 = 17500.
    quint32 protection;
    bool premiumOnly;
    // Pairs of object type and the count needed.
    std::vector<std::pair<quint16, quint32>> sources;
    // The full duration, in the unit of a slot's remaining time. The default makes 7200 left
    // exactly a tenth.
    quint32 duration = 72000;
};

void fillImbuement(pp::ImbuementData& data, const TOffer& offer)
{
    data.set_imbuement_id(offer.id);
    data.set_name(offer.name);
    data.set_description(std::string("What ") + offer.name + " does.");
    data.set_category(offer.category);
    // The ids used here are below 60, so the icon id equals the imbuement id; Leech therefore
    // shows icon 5.
    data.set_icon_id(offer.id % 60);
    data.set_duration(offer.duration);
    data.set_premium_only(offer.premiumOnly);
    for (const auto& [type, count] : offer.sources) {
        auto* pSource = data.add_imbuement_astral_sources();
        pSource->mutable_object()->set_type_id(type);
        pSource->mutable_object()->set_count(count);
        // The name knows two types only: whatever is not the pelt is called "Bat Wing". A third
        // source type needs its own name here.
        pSource->set_name(type == BEAST_PELT ? "Beast Pelt" : "Bat Wing");
    }
    data.set_gold_cost(offer.gold);
    data.set_success_rate(offer.rate);
    data.set_protection_gold_cost(offer.protection);
}

// Leech is used as the imbuement in place and is not among the blade's offers. Strike and Void
// have different categories, and Void alone needs premium, so a category choice also chooses
// between the free and the premium case.
const TOffer LEECH{5, "Leech", "Life", 40, 8000, 2000, false, {{BAT_WING, 5}}};
const TOffer STRIKE{17, "Strike", "Critical", 29, 12500, 5000, false, {{BEAST_PELT, 25}}};
const TOffer VOID_OFFER{18, "Void", "Mana", 50, 20000, 7000, true, {{BAT_WING, 10}}};

struct TSlot
{
    // Without a value the slot is free, and the two numbers below are not sent.
    std::optional<TOffer> imbued;
    quint32 remaining = 0;
    quint32 clearPrice = 0;
};

// Builds the whole state the dialog is drawn from. The default stock covers the three offers
// above: 25 pelts of 12000, and 5 or 10 wings of 50.
pp::GameserverMessageImbuingDialogRefresh refresh(const std::vector<TSlot>& slotList, const std::vector<TOffer>& offers,
                                                  const std::vector<std::pair<quint16, quint32>>& stock = {
                                                      {BEAST_PELT, 12000}, {BAT_WING, 50}})
{
    pp::GameserverMessageImbuingDialogRefresh message;
    message.set_object_type_id(TEMPERED_BLADE);
    message.set_tier(2);
    // The number of slots sent is the number that can be imbued. The dialog always has three
    // places and locks those beyond this list.
    for (const TSlot& slot : slotList) {
        auto* pSlot = message.add_imbuement_slots();
        pSlot->set_imbued(slot.imbued.has_value());
        if (slot.imbued) {
            fillImbuement(*pSlot->mutable_imbuement(), *slot.imbued);
            pSlot->set_remaining_time(slot.remaining);
            pSlot->set_clear_price(slot.clearPrice);
        }
    }
    for (const TOffer& offer : offers)
        fillImbuement(*message.add_imbuements(), offer);
    // What the player owns, kept apart from what an offer needs; the dialog compares the two by
    // object type.
    for (const auto& [type, count] : stock) {
        auto* pSource = message.add_astral_sources();
        pSource->set_type_id(type);
        pSource->set_count(count);
    }
    return message;
}

// The blade of the scenario: Leech in slot 0 with a tenth of its time left, slot 1 free.
pp::GameserverMessageImbuingDialogRefresh bladeRefresh()
{
    // Two slots for three places, so one refresh covers the occupied, the free and the locked
    // slot.
    return refresh({TSlot{LEECH, 7200, 15000}, TSlot{}}, {STRIKE, VOID_OFFER});
}

class ImbuingDialogView : public marok::gamewindow::test::DialogViewTest
{
protected:
    // Order matters here: the translation, images and appearances are in place before the session
    // and the controller, and the senders are connected before the first message can arrive.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        // The placeholder has the size of the window shown at the end, so clicks computed from
        // item positions land inside it.
        m_pDialogPlaceholder->setSize(QSizeF(760, 560));
        marok::test::useKitAppearances(m_services);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        connectSenders();
        m_pImbuing = std::make_unique<TImbuingDialogController>(
            m_services.pAppearanceInstanceFactory, m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
        // The storage is shared with the test, which later changes the premium time through its
        // own pointer while the dialog is open.
        m_pImbuing->setPremiumTimeStorage(m_pPremium);
        QObject::connect(m_pImbuing.get(), &TImbuingDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             // Published actions are kept instead of run, so a test can look at
                             // their type and parameters.
                             m_published.push_back(std::move(pAction));
                         });
        m_pImbuing->connectToGameSession(m_pSession);
        showWindow(QSize(760, 560));
    }

    void TearDown() override
    {
        // The controller holds the engine and the placeholder as plain pointers, so it has to go
        // before the base class takes them down.
        m_pImbuing.reset();
        DialogViewTest::TearDown();
    }

    // The handler only emits signals; the queue turns them into messages. Without these
    // connections every check of sent bytes would see an empty list.
    void connectSenders()
    {
        using H = marok::imbuing::TImbuingProtocolMessageHandler;
        using Q = marok::protocol::TProtocolMessageQueue;
        H* pHandler = m_pSession->getImbuingProtocolMessageHandler().get();
        Q* pQueue = m_pSession->getProtocolMessageQueue().get();
        QObject::connect(pHandler, &H::sendApplyImbuement, pQueue, &Q::sendApplyImbuement);
        QObject::connect(pHandler, &H::sendApplyClearingCharm, pQueue, &Q::sendApplyClearingCharm);
        QObject::connect(pHandler, &H::sendCloseImbuingDialog, pQueue, &Q::sendCloseImbuingDialog);
    }

    void receive(const pp::GameserverMessageImbuingDialogRefresh& message)
    {
        m_pSession->getImbuingProtocolMessageHandler()->handleImbuingDialogRefreshMessage(message);
    }

    // The client bodies, as hex, that go out while `act` runs.
    QStringList sentDuring(const std::function<void()>& act)
    {
        // Bodies are listed in the order they went out, so comparing with a list of one also
        // proves that nothing else was sent.
        QStringList bodies;
        for (const auto& pEnvelope : marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bodies << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
        return bodies;
    }

    // Null when the dialog has no such item at this moment.
    QQuickItem* item(const QString& name) const { return findItem(m_pImbuing->dialogItem(), name); }
    QString itemText(const QString& name) const
    {
        QQuickItem* pItem = item(name);
        // A missing item gives a text that names it, so a failed comparison says which item was
        // not found instead of crashing the run.
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    marok::imbuing::TQmlImbuementSlots* slotObject(int index) const
    {
        // value() gives null for an index outside the list, and the cast passes null on, so a
        // wrong index ends as a null pointer and not as an access past the end.
        return qobject_cast<marok::imbuing::TQmlImbuementSlots*>(m_pImbuing->imbuementSlots().value(index));
    }
    marok::imbuing::TQmlImbuementData* data() const
    {
        return qobject_cast<marok::imbuing::TQmlImbuementData*>(m_pImbuing->currentImbuementData());
    }
    marok::imbuing::TQmlExistingImbuement* existing() const
    {
        return qobject_cast<marok::imbuing::TQmlExistingImbuement*>(m_pImbuing->existingImbuement());
    }
    QString messageOf(const marok::gamewindow::TMessageDialogController& dialog) const
    {
        return findItem(dialog.dialogItem(), QStringLiteral("messageText"))->property("text").toString();
    }
    // "yes" of a confirmation, as a click on its first button.
    void clickYes(marok::gamewindow::TMessageDialogController& dialog)
    {
        // The index in the object name is the button's place in the confirmation; 0 is yes.
        clickItem(findItem(dialog.dialogItem(), QStringLiteral("button0")));
    }

    // Declared before the premium storage because that one's initializer reads the clock from
    // here, and members are built in the order of their declaration.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(
        m_services.pClock);
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TImbuingDialogController> m_pImbuing;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

TEST_F(ImbuingDialogView, TheRefreshOpensOnTheOccupiedSlotWithItsTimeAndClearingCostAndALockedThirdSlot)
{
    receive(bladeRefresh());
    ASSERT_TRUE(dialogShows(*m_pImbuing));
    EXPECT_EQ(m_pImbuing->imbuedItemObjectID(), TEMPERED_BLADE);
    EXPECT_EQ(m_pImbuing->imbuedItemObjectUpgradeTier(), 2u);
    // Two slots were sent, but three are shown.
    ASSERT_EQ(m_pImbuing->imbuementSlots().size(), 3);
    EXPECT_TRUE(slotObject(0)->isActiveInUi());
    EXPECT_EQ(slotObject(0)->getImageSource(), QStringLiteral("image://imbuement-icons/5"));
    EXPECT_EQ(slotObject(1)->getImageSource(), TImbuingDialogController::EMPTY_SLOT_IMAGE);
    EXPECT_FALSE(slotObject(2)->isAvailableForImbuement());
    EXPECT_EQ(slotObject(2)->getImageSource(), TImbuingDialogController::LOCKED_SLOT_IMAGE);
    // For an occupied slot the lists hold just the imbuement in place; the offers Strike and Void
    // do not appear until a free slot is selected.
    EXPECT_EQ(m_pImbuing->imbuementCategories(), QStringList{"Life"});
    EXPECT_EQ(m_pImbuing->imbuementNamesForCategory(), QStringList{"Leech"});
    ASSERT_NE(existing(), nullptr);
    // 7200 left of 72000 gives 0.1, a fraction and not a percentage despite the getter's name.
    EXPECT_DOUBLE_EQ(existing()->getRemainingDurationPercentage(), 0.1);
    EXPECT_EQ(existing()->getClearingGoldCostString(), QStringLiteral("15,000"));
    EXPECT_EQ(itemText("clearButton"), QStringLiteral("15,000"));
    EXPECT_EQ(itemText("slotCaption"), englishText("imbuing_item_existing_slot_caption").arg("Leech"));
    // The two panels exclude each other: the occupied slot shows its clearing, a free one its
    // offers.
    EXPECT_FALSE(item("freeSlotPanel")->isVisible());
    EXPECT_TRUE(item("occupiedSlotPanel")->isVisible());
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_occupied"));
}

TEST_F(ImbuingDialogView, AFreeSlotOffersItsCategoriesAndImbuingWithTheCharmAsksThenSendsTheRequest)
{
    receive(bladeRefresh());
    clickItem(item("slotButton1"));
    EXPECT_EQ(m_pImbuing->selectedSlot(), 1u);
    // One entry for each category, in the order of the offers. The names that follow belong to the
    // first category, which is selected by itself.
    EXPECT_EQ(m_pImbuing->imbuementCategories(), (QStringList{"Critical", "Mana"}));
    EXPECT_EQ(m_pImbuing->imbuementNamesForCategory(), QStringList{"Strike"});
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->getName(), QStringLiteral("Strike"));
    EXPECT_EQ(data()->getSuccessRateString(), QStringLiteral("29%"));
    EXPECT_EQ(data()->getGoldPlusProtectionGoldCostString(), QStringLiteral("17,500"));
    EXPECT_TRUE(data()->hasEnoughAstralSourcesForImbuement());
    EXPECT_FALSE(data()->isDummyWhenNoImbuementAvailable());
    // One requirement still gives three places; the other two are empty.
    ASSERT_EQ(data()->getAstralSources().size(), 3);
    const auto* pPelts = qobject_cast<marok::imbuing::TQmlAstralSource*>(data()->getAstralSources().at(0));
    EXPECT_EQ(pPelts->getObjectID(), BEAST_PELT);
    // 12000 pelts owned against 25 needed.
    EXPECT_TRUE(pPelts->hasEnoughToImbue());
    for (int i : {1, 2})
        EXPECT_EQ(qobject_cast<marok::imbuing::TQmlAstralSource*>(data()->getAstralSources().at(i))->getObjectID(), 0u);
    EXPECT_EQ(itemText("slotCaption"), englishText("imbuing_item_empty_slot_caption"));
    // The button carries the price without protection until the charm box is checked.
    EXPECT_EQ(itemText("imbueButton"), QStringLiteral("12,500"));
    EXPECT_EQ(item("categoryBox")->property("currentIndex").toInt(), 0);
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_free"));

    // The other category shows its premium-only imbuement with the mark.
    m_pImbuing->requestSelectImbuementCategory(1);
    // The mark is part of the shown name only; the confirmation and the caption use the plain one.
    EXPECT_EQ(m_pImbuing->imbuementNamesForCategory(),
              QStringList{QStringLiteral("Void") + englishText("imbuing_premium_mark")});
    EXPECT_EQ(item("categoryBox")->property("currentIndex").toInt(), 1);
    m_pImbuing->requestSelectImbuementCategory(0);

    // Without the charm the rate is the server's whole percent.
    clickItem(item("imbueButton"));
    ASSERT_TRUE(dialogShows(m_pImbuing->imbueConfirmation()));
    EXPECT_EQ(messageOf(m_pImbuing->imbueConfirmation()),
              englishText("imbuing_confirm_imbuing_text").arg("Strike").arg(29).arg("12,500"));
    // Escape leaves the question without an answer, so the later yes belongs to a new question
    // with the new price.
    m_pImbuing->imbueConfirmation().onDialogEscapeKeyPressed();

    clickItem(item("protectionCharmBox"));
    // The charm replaces the offer's 29% with certainty and raises the price to 12500 + 5000.
    EXPECT_EQ(itemText("successRateText"), QStringLiteral("100%"));
    EXPECT_EQ(itemText("imbueButton"), QStringLiteral("17,500"));
    clickItem(item("imbueButton"));
    ASSERT_TRUE(dialogShows(m_pImbuing->imbueConfirmation()));
    EXPECT_EQ(messageOf(m_pImbuing->imbueConfirmation()),
              englishText("imbuing_confirm_imbuing_text").arg("Strike").arg(100).arg("17,500"));
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_confirmation"));
    // The request leaves on yes, not on the click that opened the question, and it is the only
    // message sent.
    EXPECT_EQ(sentDuring([&] { clickYes(m_pImbuing->imbueConfirmation()); }), QStringList{"d5011100000001"});
}

TEST_F(ImbuingDialogView, ClearingAsksWithItsCostAndNameAndClosingTellsTheServerOnce)
{
    receive(bladeRefresh());
    // Slot 0 is selected after the refresh and occupied, so its clearing can be asked for without
    // choosing a slot first.
    clickItem(item("clearButton"));
    ASSERT_TRUE(dialogShows(m_pImbuing->clearConfirmation()));
    EXPECT_EQ(messageOf(m_pImbuing->clearConfirmation()),
              englishText("imbuing_confirm_clearing_text").arg("15,000", "Leech"));
    EXPECT_EQ(sentDuring([&] { clickYes(m_pImbuing->clearConfirmation()); }), QStringList{"d600"});

    EXPECT_EQ(sentDuring([&] { clickItem(item("closeButton")); }), QStringList{"d7"});
    // After closing, the dialog's item is gone and the slots are emptied, so item() finds nothing
    // until the next refresh opens the dialog again.
    EXPECT_EQ(m_pImbuing->dialogItem(), nullptr);
    EXPECT_TRUE(m_pImbuing->imbuementSlots().isEmpty());
    // A close the server asks for when nothing is open has nothing to tell.
    EXPECT_TRUE(sentDuring([&] {
                    m_pSession->getImbuingProtocolMessageHandler()->handleCloseImbuingDialogMessage(
                        pp::GameserverMessageCloseImbuingDialog());
                }).isEmpty());
    // With the dialog open, a close asked for by the server is answered with the same single
    // message as a click on the close button.
    receive(bladeRefresh());
    EXPECT_EQ(sentDuring([&] {
                  m_pSession->getImbuingProtocolMessageHandler()->handleCloseImbuingDialogMessage(
                      pp::GameserverMessageCloseImbuingDialog());
              }),
              QStringList{"d7"});
}

TEST_F(ImbuingDialogView, TheConfirmationsPercentIsTheRatesWholePercent)
{
    struct TCase
    {
        const char* name;
        double rate;
        int percent;
    };
    // Neither plain truncation nor rounding passes all of these. In doubles 0.29 * 100 is slightly
    // below 29 and would be cut to 28, while 0.655 has to stay 65 and not be rounded up to 66.
    // Rates above one are held at 100.
    const TCase cases[] = {{"zero", 0.0, 0},        {"decimal 29", 0.29, 29}, {"decimal 57", 0.57, 57},
                           {"below 66", 0.655, 65}, {"half", 0.5, 50},        {"all", 1.0, 100},
                           {"above one", 1.5, 100}};
    for (const TCase& testCase : cases)
        EXPECT_EQ(TImbuingDialogController::successPercent(testCase.rate), testCase.percent) << testCase.name;
}

TEST_F(ImbuingDialogView, NothingOnOfferShowsOneEmptyCategoryAndThePlaceholder)
{
    receive(refresh({TSlot{}}, {}));
    ASSERT_TRUE(dialogShows(*m_pImbuing));
    // With a free slot and no offers the list has one empty entry. This differs from a refresh
    // without slots, where the list is empty.
    EXPECT_EQ(m_pImbuing->imbuementCategories(), QStringList{QString()});
    ASSERT_NE(data(), nullptr);
    // The data object exists even now: a placeholder carries the explanation as its description,
    // so the view can bind to it without a null check.
    EXPECT_TRUE(data()->isDummyWhenNoImbuementAvailable());
    EXPECT_EQ(data()->getDescription(), englishText("imbuing_nothing_available"));
    EXPECT_EQ(itemText("descriptionText"), englishText("imbuing_nothing_available"));
    EXPECT_FALSE(item("freeSlotPanel")->isVisible());
    // Only one slot was sent, so the second place is locked.
    EXPECT_FALSE(slotObject(1)->isAvailableForImbuement());
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_nothing_available"));
}

TEST_F(ImbuingDialogView, ASlotOutsideTheNewRefreshFallsBackToTheFirst)
{
    receive(bladeRefresh());
    m_pImbuing->requestSelectImbuementSlot(1);
    EXPECT_EQ(m_pImbuing->selectedSlot(), 1u);
    // The new refresh has a single slot, so the selected index 1 no longer exists. The selection
    // must move to 0, or later requests would name a slot the server did not send.
    receive(refresh({TSlot{}}, {STRIKE}));
    EXPECT_EQ(m_pImbuing->selectedSlot(), 0u);
    EXPECT_TRUE(slotObject(0)->isActiveInUi());
    // The old slot's highlight has to go as well, since just one slot may be active in the view.
    EXPECT_FALSE(slotObject(1)->isActiveInUi());
    EXPECT_EQ(data()->getName(), QStringLiteral("Strike"));
}

TEST_F(ImbuingDialogView, BadInputIsLoggedAndSendsNothing)
{
    struct TCase
    {
        const char* name;
        // The refreshes are part of the act, so messages sent by opening the dialog would be
        // noticed too.
        std::function<void()> act;
    };
    const std::vector<TCase> cases{
        {"refresh without slots, imbue",
         [&] {
             receive(refresh({}, {STRIKE}));
             // The refresh has an offer but no slots, so there is an imbuement to name and no slot
             // to put it in.
             m_pImbuing->requestImbue(false);
         }},
        {"refresh without slots, clear",
         [&] {
             receive(refresh({}, {STRIKE}));
             m_pImbuing->requestClearImbuement();
         }},
        {"slot index past the slots",
         [&] {
             receive(bladeRefresh());
             // Three places are shown, 0 to 2; 7 is beyond even the locked one.
             m_pImbuing->requestSelectImbuementSlot(7);
         }},
        {"imbuement index past the list",
         [&] {
             receive(bladeRefresh());
             m_pImbuing->requestSelectImbuementSlot(1);
             // The index counts within the selected category. Critical holds Strike alone, so 0 is
             // the only valid one.
             m_pImbuing->requestSelectImbuement(4);
         }},
        {"the slot was imbued before yes",
         [&] {
             receive(bladeRefresh());
             m_pImbuing->requestSelectImbuementSlot(1);
             m_pImbuing->requestImbue(false);
             // The question about slot 1 is still open when this refresh reports Strike in it. Yes
             // has to check the slot again instead of relying on the state at the time of asking.
             receive(refresh({TSlot{LEECH, 7200, 15000}, TSlot{STRIKE, 100, 9000}}, {STRIKE, VOID_OFFER}));
             clickYes(m_pImbuing->imbueConfirmation());
         }},
        {"the slot was cleared before yes",
         [&] {
             receive(bladeRefresh());
             m_pImbuing->requestClearImbuement();
             // The reverse case: Leech is gone before yes, so there is nothing left to clear and
             // no request may go out.
             receive(refresh({TSlot{}, TSlot{}}, {STRIKE, VOID_OFFER}));
             clickYes(m_pImbuing->clearConfirmation());
         }},
    };
    for (const TCase& testCase : cases) {
        // A new capture for each case, created before the act runs, so a warning from an earlier
        // case cannot satisfy this one.
        marok::test::TMessageCapture capture;
        EXPECT_TRUE(sentDuring(testCase.act).isEmpty()) << testCase.name;
        EXPECT_GE(capture.warnings().size(), 1) << testCase.name;
        m_pImbuing->connectToGameSession(m_pSession);
    }
    // Without slots every slot is locked and nothing is offered.
    receive(refresh({}, {STRIKE}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slotObject(i)->getImageSource(), TImbuingDialogController::LOCKED_SLOT_IMAGE) << i;
    // No slots give no categories at all, even though Strike was offered.
    EXPECT_TRUE(m_pImbuing->imbuementCategories().isEmpty());
    EXPECT_TRUE(data()->isDummyWhenNoImbuementAvailable());
}

TEST_F(ImbuingDialogView, AnImbuementWithoutAFullDurationShowsNothingLeft)
{
    TOffer timeless = LEECH;
    // The percentage divides by the full duration. With 0 there, the result has to be 0.0 and not
    // infinity, even though 7200 is still left.
    timeless.duration = 0;
    receive(refresh({TSlot{timeless, 7200, 15000}}, {}));
    ASSERT_NE(existing(), nullptr);
    EXPECT_EQ(existing()->getRemainingDurationPercentage(), 0.0);
}

TEST_F(ImbuingDialogView, ThePremiumButtonOpensTheStoresPremiumCategoryAndFollowsThePremiumTime)
{
    receive(bladeRefresh());
    m_pImbuing->requestSelectImbuementSlot(1);
    // Category 1 is Mana, whose only offer is Void. For an imbuement open to everyone the premium
    // button would not be the choice to test.
    m_pImbuing->requestSelectImbuementCategory(1);
    EXPECT_FALSE(m_pImbuing->isPremium());
    ASSERT_TRUE(item("premiumButton")->isVisible());
    clickItem(item("premiumButton"));
    ASSERT_EQ(m_published.size(), 1u);
    // A cast to the concrete type proves which action was published; the fixture stores them by
    // their interface.
    const auto* pOpen = dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getParameters().openType, 1);
    EXPECT_EQ(pOpen->getParameters().categoryDeeplink, 0);
    EXPECT_EQ(pOpen->getParameters().offerDeeplink, -1);
    // A free account cannot imbue a premium imbuement.
    EXPECT_FALSE(item("imbueButton")->isEnabled());
    // No new refresh is sent. The dialog follows the storage directly, so the controller's answer
    // changes at once.
    m_pPremium->setPremiumData(true, 0);
    EXPECT_TRUE(m_pImbuing->isPremium());
    // The view gets a short run of the event loop to take over the new state before its button is
    // read.
    QTest::qWait(20);
    EXPECT_TRUE(item("imbueButton")->isEnabled());
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_premium"));
}

namespace {

// A state of the dialog the keyboard alone brings it to from its slots, and the Tab round from the
// slots there.
struct TImbuingTabCase
{
    const char* name;
    // Pressed in order while the slots have the focus. They must bring the focus back there.
    std::vector<Qt::Key> keys;
    // Object names in the order Tab reaches them. The slots come last because the round starts
    // from them and ends on them.
    QStringList stops;
};

}  // namespace

TEST_F(ImbuingDialogView, TabGoesRoundTheSlotsTheChoicesAndTheButtonsAndTheArrowsChooseThem)
{
    receive(bladeRefresh());
    ASSERT_TRUE(dialogShows(*m_pImbuing));
    // Nothing inside the dialog has been clicked, so this first Tab shows where the keyboard
    // enters it.
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return item("slotChooser") != nullptr && item("slotChooser")->hasActiveFocus();
    })) << "Tab from the dialog reaches its slots, not "
        << window().activeFocusItem()->objectName().toStdString();
    // The cases build on each other and cannot be reordered: Right in the second selects slot 1,
    // and the third starts from that slot. There Tab goes to the categories, Down chooses Mana,
    // and Backtab returns to the slots. The account has no premium, so imbueButton is disabled and
    // Tab passes it by.
    const TImbuingTabCase cases[] = {
        {"the occupied slot offers its clearing", {}, {"clearButton", "closeButton", "slotChooser"}},
        {"the free slot beside it offers its imbuements",
         {Qt::Key_Right},
         {"categoryBox", "imbuementBox", "protectionCharmBox", "imbueButton", "closeButton", "slotChooser"}},
        {"a premium imbuement offers the store, not imbuing",
         {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Backtab},
         {"categoryBox", "imbuementBox", "premiumButton", "protectionCharmBox", "closeButton", "slotChooser"}},
    };
    for (const TImbuingTabCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        for (const Qt::Key key : testCase.keys)
            QTest::keyClick(&window(), key);
        // A round started from another item would report the wrong stops, so the test ends here if
        // the focus did not return.
        ASSERT_TRUE(item("slotChooser")->hasActiveFocus());
        expectTabRoundBothWays(testCase.stops);
    }
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_tab_slots"));
    EXPECT_EQ(m_pImbuing->selectedSlot(), 1u) << "Right chose the free slot";
    EXPECT_EQ(item("categoryBox")->property("currentIndex").toInt(), 1) << "Down chose the second category";

    // From the slots, three presses pass the category and imbuement boxes and reach the premium
    // button.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item("premiumButton")->hasActiveFocus());
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("imbuing_tab_premium"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_EQ(m_published.size(), 1u) << "Space on the premium mark opens the store";
    EXPECT_NE(dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_published[0].get()), nullptr);

    // Back in the first category, Space on the price imbues after the question.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    // The second step back: premium button, imbuement box, category box.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    ASSERT_TRUE(item("categoryBox")->hasActiveFocus());
    // Up returns to Critical, which makes Strike the current imbuement and enables its price
    // button again.
    QTest::keyClick(&window(), Qt::Key_Up);
    // Three presses are expected, through the imbuement box and the charm box. The limit ends the
    // loop if the button is never reached, and the assertion after it then fails.
    for (int press = 0; press < 4 && !item("imbueButton")->hasActiveFocus(); ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item("imbueButton")->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(dialogShows(m_pImbuing->imbueConfirmation()));
    // The charm box was only passed by Tab and never checked, so the question names 29 percent and
    // the price without protection.
    EXPECT_EQ(messageOf(m_pImbuing->imbueConfirmation()),
              englishText("imbuing_confirm_imbuing_text").arg("Strike").arg(29).arg("12,500"));
}

}  // namespace imbuing_view_test
