// The player trade widget with its real view in the real sidebars: what it tells while the
// partner has not offered yet, the context menu of a slot and its inspection, and the reject
// button.
#include "kitappearances.h"
#include "widgetsmanagerfixture.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/playertrade/playertradecontroller.h"
#include "input/eventfiltermanager.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QQuickWindow>
#include <QTest>

namespace marok::gamewindow::test {

namespace playertrade_test {

// Runs the trade widget through the sidebar manager with its real view, fed by the session's own
// trade protocol handler. A test puts offers into the handler's storage, emits the handler's open
// signal and then reads the controller or the QML items, or clicks in the window. A right click
// fills the shared context menu controller, and triggering an entry comes back either as a signal
// of the handler or as a game action published by the manager. The menu controller therefore has
// to exist before a slot is clicked, and the kit's appearances before an offer is built.
class PlayerTradeTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
        contextMenuControllerInstance = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        createWidgetsManager();
        m_pSession->onMessageAtEndOfLoginRampUpReceived();
    }
    void TearDown() override
    {
        // The menu controller was built on the fixture's engine and content item, and the shared
        // pointer is not a member of the fixture. It is released before the base class takes those
        // away.
        contextMenuControllerInstance.reset();
        WidgetsManagerTest::TearDown();
    }

    // The first object is a stack of 25 and the rest are single objects, so offerOf(4) is one
    // stack and three singles. The loop starts at 1 because the stack is already in.
    trade::TPlayerTradeStorage::TOffer offerOf(int count) const
    {
        const auto& factory = *m_services.pAppearanceInstanceFactory;
        trade::TPlayerTradeStorage::TOffer offer;
        offer.push_back(factory.createCumulativeObject(140, 25, appearances::TAnimationInfo{}));
        for (int i = 1; i < count; ++i)
            offer.push_back(factory.createObject(130, {}, appearances::TAnimationInfo{}));
        return offer;
    }
    trade::TPlayerTradeProtocolMessageHandler& handler() { return *m_pSession->getPlayerTradeProtocolMessageHandler(); }
    // The own offer is stored before the open signal, so the widget finds it as soon as it is
    // created. The returned reference holds only while the manager keeps the widget, which ends
    // when the trade is rejected.
    TPlayerTradeController& openWithOwnOffer()
    {
        handler().getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Ayla"), offerOf(2));
        Q_EMIT handler().requestOpenPlayerTradeWidget();
        auto* pWidget = qobject_cast<TPlayerTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_PLAYER_TRADE));
        EXPECT_NE(pWidget, nullptr);
        return *pWidget;
    }
    // A missing item gives a text that matches no translation, so a comparison fails with a
    // readable value instead of reading through null.
    QString textOf(const TPlayerTradeController& widget, const char* objectName)
    {
        QQuickItem* pItem = findItem(widget.getWidgetQuickItem(), QString::fromLatin1(objectName));
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<none>");
    }
    // The middle of the item is mapped to scene coordinates, so the click lands wherever the
    // sidebar has placed the widget. On a null item the ASSERT leaves only this helper, and the
    // test goes on after recording the failure.
    void click(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&window(), button, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    // The texts keep the order of the entries, and the tests pick entries by that position.
    static QStringList menuTexts()
    {
        QStringList texts;
        for (QObject* pEntry : contextMenuControllerInstance->entries())
            texts << qobject_cast<TContextMenuEntryItem*>(pEntry)->text();
        return texts;
    }
};

TEST_F(PlayerTradeTest, WaitsForTheOfferThenForTheChoiceAndTheButtonsFollow)
{
    TPlayerTradeController& widget = openWithOwnOffer();
    EXPECT_TRUE(widget.getCounterOffer().isEmpty());
    EXPECT_EQ(widget.getTradePartnerName(), QString()) << "no partner name before the counter offer";
    EXPECT_EQ(textOf(widget, "playerTradeStatus"), englishText("player_trade_wait_for_offer"));
    EXPECT_EQ(textOf(widget, "playerTradeRejectButton"), englishText("cancel"));
    // The pointer is used again after the partner's offer has arrived, so the view has to show
    // this very item and not build a new one.
    QQuickItem* pAccept = findItem(widget.getWidgetQuickItem(), QStringLiteral("playerTradeAcceptButton"));
    ASSERT_NE(pAccept, nullptr);
    EXPECT_FALSE(pAccept->isVisible()) << "nothing to accept yet";
    saveScreenshot(QStringLiteral("playertrade"), QStringLiteral("playertrade_waiting"));

    // The widget is already open here, so the new texts and the accept button must follow from the
    // storage's change alone.
    handler().getPlayerTradeStorage()->setCounterOffer(QStringLiteral("Bob"), offerOf(4));
    EXPECT_EQ(textOf(widget, "playerTradeStatus"), englishText("player_trade_wait_for_partner"));
    EXPECT_EQ(textOf(widget, "playerTradeRejectButton"), englishText("player_trade_reject"));
    EXPECT_EQ(textOf(widget, "playerTradeAcceptButton"), englishText("accept"));
    EXPECT_TRUE(pAccept->isVisible());

    // A new own offer from the server clears the storage: the partner's offer goes with it.
    handler().getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Ayla"), offerOf(1));
    // One object after the earlier two shows that the new own offer replaces the old one and is
    // not added to it.
    EXPECT_EQ(widget.getOwnOffer().size(), 1);
    EXPECT_TRUE(widget.getCounterOffer().isEmpty());

    int rejected = 0;
    // The connection hangs on the manager because the click below removes the widget.
    QObject::connect(&handler(), &trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade, m_pWidgets.get(),
                     [&rejected] { ++rejected; });
    click(findItem(widget.getWidgetQuickItem(), QStringLiteral("playerTradeRejectButton")));
    // The widget may go only after the event loop has run, hence the wait. The count is read
    // afterwards, so a second rejection sent while closing would show too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidgets->serverWidget(SERVER_WIDGET_PLAYER_TRADE) == nullptr; }));
    EXPECT_EQ(rejected, 1);
}

TEST_F(PlayerTradeTest, ARightClickOffersLookAndInspectOfThatSlot)
{
    TPlayerTradeController& widget = openWithOwnOffer();
    handler().getPlayerTradeStorage()->setCounterOffer(QStringLiteral("Bob"), offerOf(4));
    std::vector<std::pair<quint32, int>> looks;
    QObject::connect(&handler(), &trade::TPlayerTradeProtocolMessageHandler::sendLookTrade, &widget,
                     [&looks](const protobuf::protocol::GameclientMessageLookTrade& message) {
                         looks.emplace_back(message.index(), int(message.side()));
                     });
    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, &widget,
                     [&published](std::shared_ptr<gameactions::IGameAction> pAction) { published.push_back(pAction); });

    // The name holds the side and then the slot: side 1 is the partner, and 3 is the last of the
    // four objects. The recorded look has them the other way round, index 3 and then side 1.
    click(findItem(widget.getWidgetQuickItem(), QStringLiteral("playerTradeSlot_1_3")), Qt::RightButton);
    ASSERT_EQ(menuTexts(), (QStringList{englishText("context_look"), englishText("context_inspect_object")}));
    saveScreenshot(QStringLiteral("playertrade"), QStringLiteral("playertrade_menu"));
    Q_EMIT qobject_cast<TContextMenuEntryItem*>(contextMenuControllerInstance->entries().at(0))->triggered();
    EXPECT_EQ(looks, (std::vector<std::pair<quint32, int>>{{3u, 1}}));

    click(findItem(widget.getWidgetQuickItem(), QStringLiteral("playerTradeSlot_0_1")), Qt::RightButton);
    Q_EMIT qobject_cast<TContextMenuEntryItem*>(contextMenuControllerInstance->entries().at(1))->triggered();
    // The look went out through the handler, so the inspection is the only action the manager has
    // published.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), gameactions::TGameActionInspectObject::TYPE_ID);
    const auto pContext = std::dynamic_pointer_cast<gameactions::TLocationPlayerTradeGameActionContext>(
        std::static_pointer_cast<gameactions::TGameActionInspectObject>(published[0])->getContext());
    // The dynamic cast gives null for any other kind of context, and the test stops before reading
    // side and slot from it.
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->side(), 0);
    EXPECT_EQ(pContext->slot(), 1);

    // A slot past either offer gets no menu and sends nothing.
    contextMenuControllerInstance->clearEntries();
    // The capture starts only now, so that it holds the warnings of the three calls below.
    marok::test::TMessageCapture capture;
    // Both ends of the range are tried: 4 is one past the partner's slots 0 to 3, -1 lies below
    // the first, and 2 is one past the own slots 0 and 1.
    widget.showContextMenuCounterOfferTradeSide(4);
    widget.showContextMenuOwnTradeSide(-1);
    widget.lookOwnTradeSide(2);
    EXPECT_TRUE(contextMenuControllerInstance->entries().isEmpty());
    // The one look is still the one from the partner's slot above.
    EXPECT_EQ(looks.size(), 1u);
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.gamewindow.playertrade").size(), 3);
}

}  // namespace playertrade_test

}  // namespace marok::gamewindow::test
