// The fields of the small dialogs: the amount dialog (split and retrieve), the daily reward's
// picker and Gift Coins.
#include "fixturefield.h"
#include "pickitemsdialogfixture.h"
#include "storeviewfixture.h"
#include "typingdialogfixture.h"

#include "dialogviewfixture.h"
#include "gamesessiondouble.h"
#include "kitsessionservices.h"

#include "game/gamesessionmetainfo.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gamewindow/container/selectobjectamountdialogcontroller.h"
#include "gamewindow/store/transfercreditsdialogcontroller.h"

namespace marok::gamewindow::test::numberfields {

namespace {

constexpr quint16 PELTS = 140;
constexpr int SPLIT_STACK = 100;
// Like SPLIT_STACK, this is both the count handed to the dialog and the highest value in the table
// at the end, so the two cannot drift apart.
constexpr quint32 STASHED_PELTS = 20000;

// The amount dialog over a session double, asked by a split or a retrieval; what OK moves or
// retrieves is the action it publishes.
class AmountDialogTest : public TypingDialogTest
{
protected:
    void SetUp() override
    {
        TypingDialogTest::SetUp();
        marok::test::useKitAppearances(m_services);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pDialog = std::make_unique<TSelectObjectAmountDialogController>(&engine(), m_pDialogPlaceholder);
        m_pDialog->connectToGameSession(m_pSession);
        // Records each action instead of carrying it out. The dialog is the sender, so the
        // connection ends when TearDown destroys it.
        QObject::connect(
            m_pDialog.get(), &TSelectObjectAmountDialogController::publishGameAction,
            [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
    }
    void TearDown() override
    {
        // The dialog was built on the base fixture's engine and placeholder, so it goes before the
        // base takes those down.
        m_pDialog.reset();
        TypingDialogTest::TearDown();
    }

    // Declared before the session that is built on it, and so destroyed after it.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TSelectObjectAmountDialogController> m_pDialog;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

// The dialog takes the digits itself (no field holds them) and shows the amount on the object.
class TAmountDialogField : public TFixtureField<AmountDialogTest>
{
public:
    explicit TAmountDialogField(bool retrieve)
        : m_retrieve(retrieve)
    {
    }

    void open() override
    {
        // Each request wraps the action that OK is to publish, and the count in it is the most the
        // dialog offers: 20000 for the retrieval, 100 for the split. The move has null for its
        // objects, as only its count is read here.
        if (m_retrieve)
            m_pDialog->handleGameAction(std::make_shared<gameactions::TGameActionStashOpenRetrieveDialog>(
                std::make_shared<gameactions::TGameActionStashRetrieve>(PELTS, STASHED_PELTS, 0)));
        else
            m_pDialog->handleGameAction(std::make_shared<gameactions::TGameActionShowSplitStackDialog>(
                std::make_shared<gameactions::TGameActionMoveObject>(nullptr, nullptr, SPLIT_STACK)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialogShows(*m_pDialog); }));
    }
    QQuickItem* field() override { return findItem(m_pDialog->dialogItem(), QStringLiteral("amountText")); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")); }
    void focusForTyping() override { }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        // Forgets the actions of earlier acts, so that a value found below can only come from this
        // one.
        m_published.clear();
        act();
        for (const auto& pAction : m_published) {
            if (const auto* pMove = dynamic_cast<const gameactions::TGameActionMoveObject*>(pAction.get()))
                return pMove->getCount();
            if (const auto* pRetrieve = dynamic_cast<const gameactions::TGameActionStashRetrieve*>(pAction.get()))
                return pRetrieve->getCount();
        }
        // Nothing was published, which tells the caller that the act sent no value; this differs
        // from sending 0.
        return std::nullopt;
    }

private:
    bool m_retrieve;
};

// The first row's amount of the pick (three of the pelt or the wing); Ok hands back the choice.
class TDailyRewardPickField : public TFixtureField<PickItemsDialogTest>
{
public:
    void open() override
    {
        // Opens the dialog only when it is closed, so a call while it still shows leaves its
        // contents alone.
        if (m_pDialog->dialogItem() == nullptr || !m_pDialog->dialogItem()->isVisible())
            m_pDialog->showDialog();
        ASSERT_TRUE(dialogShows(*m_pDialog));
    }
    QQuickItem* field() override { return rowItem(0, "amountField"); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return item(QStringLiteral("okButton")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        m_picked.clear();
        act();
        // m_picked holds one list for each confirmed pick. Both levels have to be checked, because
        // OK may hand back nothing or an empty choice, and front() on an empty container is
        // undefined.
        if (m_picked.empty() || m_picked.front().empty())
            return std::nullopt;
        return m_picked.front().front().Count;
    }
};

// Gift Coins to Bob, of the 250 transferable coins in packets of five.
class TGiftCoinsField : public TFixtureField<marok::test::storeview::StoreViewTest>
{
public:
    bool setUp() override
    {
        m_pEventFilterManager = makeClientEventFilterManager();
        if (!TFixtureField::setUp())
            return false;
        openStoreAtHome();
        // The packet size also sets the lowest amount in the table below, 5; the highest, 250, is
        // a whole number of packets.
        m_pStorage->setCreditPacketSize(5);
        return true;
    }

    void open() override
    {
        // An open dialog stays as it is; only a closed one is opened again through the store's
        // button.
        if (gift().dialogItem() == nullptr || !gift().dialogItem()->isVisible())
            playerClicks(storeItem(QStringLiteral("transferCoinsButton")));
        ASSERT_TRUE(dialogShows(gift()));
    }
    QQuickItem* field() override { return findItem(gift().dialogItem(), QStringLiteral("amountField")); }
    QString shownText() override { return contentText(field()); }
    QQuickItem* actButton() override { return findItem(gift().dialogItem(), QStringLiteral("giftButton")); }
    void focusForTyping() override
    {
        // The recipient first, then Tab to the amount, as a player fills the dialog in.
        playerClicks(findItem(gift().dialogItem(), QStringLiteral("recipientField")));
        // Selects whatever is left from an earlier round, so that the typing replaces it: without
        // this, a second "Bob" could turn the name into "BobBob".
        playerPresses(Qt::Key_A, Qt::ControlModifier);
        playerTypes(QStringLiteral("Bob"));
        playerPresses(Qt::Key_Tab);
        // Selects the amount too, so the digits typed next replace it instead of being added to
        // it.
        playerPresses(Qt::Key_A, Qt::ControlModifier);
    }
    std::optional<QString> blockedReason() override
    {
        return textOf(findItem(gift().dialogItem(), QStringLiteral("blockedReasonText")));
    }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        // The transfer's body: its opcode and kind, Bob's name, then the amount's four bytes.
        const QString lead = QStringLiteral("ef0300426f62");
        for (const QString& body : sentDuring(act)) {
            if (body.startsWith(lead)) {
                // The body is in hex, two digits to a byte, so the 12 digits of the lead cover six
                // bytes. The amount follows at once, hence the offset 0: 250 stands there as
                // fa000000.
                return littleEndianNumber(body.mid(lead.size()), 0, 4);
            }
        }
        return std::nullopt;
    }

private:
    TTransferCreditsDialogController& gift() { return m_pStore->transferCreditsDialog(); }
};

}  // namespace

// Each row gives a name, the lowest and the highest value the field accepts, and a function that
// makes the field. Because it is a function, every use gets a new fixture, and building the table
// sets up no window.
std::vector<TFieldKind> dialogFields()
{
    return {
        {"SplitStackAmount", 1, SPLIT_STACK, [] { return std::make_unique<TAmountDialogField>(false); }},
        {"StashRetrieveAmount", 1, STASHED_PELTS, [] { return std::make_unique<TAmountDialogField>(true); }},
        {"DailyRewardPick", 1, 3, [] { return std::make_unique<TDailyRewardPickField>(); }},
        {"GiftCoinsAmount", 5, 250, [] { return std::make_unique<TGiftCoinsField>(); }},
    };
}

}  // namespace marok::gamewindow::test::numberfields
