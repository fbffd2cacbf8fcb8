/*
 * Sends real key events to a window while the hotkey handler's event filter sits on the
 * application, then checks two results: which game actions the handler published and whether the
 * press still got through to the window. Options, chat mode, clock and handler are shared within a
 * fixture; bindings are written into the options first, and the handler has to follow them without
 * being rebuilt. Hotkey set switching is tested by handing actions straight to the handler and
 * reading the current set back from the options. Two plain tests at the side cover the repeat
 * intervals and a handler built without options.
 */
#include "chat/chatmodemanager.h"
#include "chat/hotkeychatchannelactions.h"
#include "config/clientoptions.h"
#include "game/spellinfostorage.h"
#include "gameactions/chatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/optionsactions.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardshortcuthandlereventfilter.h"
#include "main/fakeclock.h"

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace marok::input {
namespace {

using marok::config::CHAT_MODE_OFF;
using marok::config::CHAT_MODE_ON;
using marok::config::EHotkeyUseObjectType;
using marok::config::THotkeyOptions;
using marok::config::TMarokHotkeyActionSetting;

// The one set that bind() fills and makes current, so bindings from several bind() calls end up
// side by side and are all active.
const QString SET = QStringLiteral("Mine");

// PortableText keeps names such as "Ctrl+B" readable on every platform, where the native format
// could expect other modifier names or symbols.
QKeySequence key(const char* text)
{
    return QKeySequence::fromString(QLatin1String(text), QKeySequence::PortableText);
}

// Leaves the other fields at their defaults, so the binding is defined by the action name alone.
TMarokHotkeyActionSetting action(const char* name)
{
    TMarokHotkeyActionSetting setting;
    setting.gameActionName = QLatin1String(name);
    return setting;
}

// Sets no action name, which makes this a binding that writes text into the chat instead of
// triggering a named action.
TMarokHotkeyActionSetting chatText(const char* text, bool sendAutomatically)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = QLatin1String(text);
    setting.sendAutomatically = sendAutomatically;
    return setting;
}

// Counts the key presses that reach it, that is, those the filter did not consume.
class TKeyWindow : public QWindow
{
public:
    // Grows over the whole test and is not reset; press() compares the value before and after a
    // single event.
    int m_keyPresses = 0;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        ++m_keyPresses;
        pEvent->accept();
    }
};

class KeyboardShortcutHandler : public ::testing::Test
{
protected:
    // The order matters for the tests: the action table is filled before the handler is built, and
    // the signal is connected before the filter goes onto the application, so no press can publish
    // an action that m_published misses.
    void SetUp() override
    {
        marok::chat::initHotkeyActionTable();
        m_pHandler = std::make_unique<TKeyboardShortcutHandler>(m_pOptions, m_pChatMode, m_pClock, m_pSpells.get());
        QObject::connect(
            m_pHandler.get(), &TKeyboardShortcutHandler::publishGameAction,
            [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
        qApp->installEventFilter(m_pHandler->getEventFilter());
    }

    // The application object outlives the single test, so the filter is taken off before the
    // fixture destroys the handler. Qt ignores the removal of a filter that is not installed,
    // which matters for the test that has already removed it itself.
    void TearDown() override { qApp->removeEventFilter(m_pHandler->getEventFilter()); }

    // Works on a copy of the current options and writes it back, so earlier bindings are kept.
    // Binding the same key in the same chat mode again replaces the setting, which the object test
    // relies on when it reuses F8.
    void bind(uint8_t chatMode, const QKeySequence& keySequence, const TMarokHotkeyActionSetting& setting)
    {
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.setCurrentHotkeySetName(SET);
        options.addHotkey(SET, chatMode, keySequence, setting);
        m_pOptions->setHotkeyOptions(options);
    }

    // Whether the press reached the window, i.e. was not consumed.
    bool press(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        // sendEvent delivers synchronously and runs the application's event filters before the
        // window sees the event, so the counter can be compared right after the call. Mind the
        // direction: false means that a hotkey took the key, true that it passed through.
        const int before = m_window.m_keyPresses;
        QKeyEvent event(QEvent::KeyPress, keyCode, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&m_window, &event);
        return m_window.m_keyPresses > before;
    }

    // Keeps the order of publication and covers everything since m_published was last cleared, so
    // a comparison with it also catches surplus actions.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_published) {
            types.push_back(pAction->getType());
        }
        return types;
    }

    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::chat::TChatModeManager> m_pChatMode = std::make_shared<marok::chat::TChatModeManager>();
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(10'000);
    // The handler gets this as a raw pointer. It is declared before m_pHandler because members are
    // destroyed in reverse order, so the handler goes first and never holds a dangling pointer.
    std::unique_ptr<marok::game::TSpellInfoStorage> m_pSpells = std::make_unique<marok::game::TSpellInfoStorage>();
    std::unique_ptr<TKeyboardShortcutHandler> m_pHandler;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
    TKeyWindow m_window;
};

// Uses a second handler owned by a shared pointer, because the manager shares ownership while the
// fixture's handler has a single owner.
TEST_F(KeyboardShortcutHandler, TheEventFilterManagerRoutesTheApplicationsKeysToTheHandlerWhileItLives)
{
    // Without this the fixture's handler would take F1 as well, and the test could not tell
    // whether the manager installed or removed anything.
    qApp->removeEventFilter(m_pHandler->getEventFilter());
    bind(CHAT_MODE_OFF, key("F1"), action("TriggerActionButton_1.1"));
    const auto pHandler = std::make_shared<TKeyboardShortcutHandler>(m_pOptions, m_pChatMode, m_pClock,
                                                                     m_pSpells.get());
    int published = 0;
    QObject::connect(pHandler.get(), &TKeyboardShortcutHandler::publishGameAction,
                     [&published](const std::shared_ptr<gameactions::IGameAction>&) { ++published; });

    {
        // The key event handler and the recorder may be null as long as only shortcuts are used.
        // The inner scope ends the manager's life before the second press, which therefore reaches
        // the window and leaves the count at 1.
        marok::input::TEventFilterManager manager(pHandler, nullptr, nullptr);
        manager.setShortcutsEnabled(true);
        EXPECT_FALSE(press(Qt::Key_F1)) << "the bound key is taken by the hotkey";
    }
    EXPECT_TRUE(press(Qt::Key_F1)) << "without the manager the key reaches the window";
    EXPECT_EQ(published, 1);
}

// Traced from a clock at 10000: the fresh press and the first repeat both publish at 10000. The
// repeat at 10499 is 499 ms after the last accepted one and passes to the window, the one at 10500
// publishes, and a further one at the same instant passes again. The last fresh press publishes
// regardless, which makes four actions.
TEST_F(KeyboardShortcutHandler, HeldActionButtonKeyRepeatsAtMostEveryFiveHundredMilliseconds)
{
    bind(CHAT_MODE_OFF, key("F1"), action("TriggerActionButton_1.1"));

    EXPECT_FALSE(press(Qt::Key_F1));
    ASSERT_EQ(publishedTypes(), std::vector<int>({234}));
    EXPECT_FALSE(press(Qt::Key_F1, Qt::NoModifier, true)) << "the first repeat has no earlier repeat to wait for";
    m_pClock->advanceMilliseconds(499);
    EXPECT_TRUE(press(Qt::Key_F1, Qt::NoModifier, true));
    m_pClock->advanceMilliseconds(1);
    EXPECT_FALSE(press(Qt::Key_F1, Qt::NoModifier, true));
    EXPECT_TRUE(press(Qt::Key_F1, Qt::NoModifier, true));
    EXPECT_FALSE(press(Qt::Key_F1)) << "a fresh press never waits";
    EXPECT_EQ(publishedTypes(), std::vector<int>({234, 234, 234, 234}));
    // Comparing shared pointers compares addresses, so this demands the very same object and not
    // merely an equal action.
    EXPECT_EQ(m_published.front(), m_published.back()) << "the table's action is published again";
}

// Each repeat comes 5000 ms after the previous one, longer than the largest interval in the repeat
// test below, so waiting cannot be what holds the action back. It has no repeat at all, and the
// repeats go to the window unconsumed.
TEST_F(KeyboardShortcutHandler, KeysOfActionsWithoutRepeatActOnceAndLetRepeatsThrough)
{
    bind(CHAT_MODE_OFF, key("Ctrl+B"), action("ToggleBattlelist"));

    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));
    for (int repeat = 0; repeat < 3; ++repeat) {
        m_pClock->advanceMilliseconds(5000);
        EXPECT_TRUE(press(Qt::Key_B, Qt::ControlModifier, true));
    }
    EXPECT_EQ(publishedTypes(), std::vector<int>({72}));
}

// Being bound is not the same as being consumed. A movement action, an unknown action name and an
// empty setting leave the key to the window, so whoever comes after this filter can still use it.
TEST_F(KeyboardShortcutHandler, KeysWithoutAnActionAreCaughtButPassOn)
{
    bind(CHAT_MODE_OFF, key("W"), action("GoNorth"));
    bind(CHAT_MODE_OFF, key("F3"), action("NoSuchAction"));
    bind(CHAT_MODE_OFF, key("F4"), TMarokHotkeyActionSetting());
    // Built from the key code because the key here is Control itself. A press of Control carries
    // the Control modifier too, so the binding matches the event sent below exactly and the
    // handler has to reject it for being a bare modifier.
    bind(CHAT_MODE_OFF, QKeySequence(int(Qt::ControlModifier) | Qt::Key_Control), action("ToggleBattlelist"));

    // Shows that the filter knows the key sequence, so the press of W below passes on by the
    // handler's decision and not because the binding was lost.
    EXPECT_EQ(m_pHandler->getEventFilter()->getKeySequences().count(key("W")), 1u);
    EXPECT_TRUE(press(Qt::Key_W));
    EXPECT_TRUE(press(Qt::Key_F3));
    EXPECT_TRUE(press(Qt::Key_F4));
    EXPECT_TRUE(press(Qt::Key_Control, Qt::ControlModifier)) << "a modifier alone is never a hotkey";
    EXPECT_TRUE(press(Qt::Key_X)) << "an unbound key";
    EXPECT_TRUE(m_published.empty());
}

// A new chat mode manager uses the off map, giving 230 for Return and for the keypad's Enter.
// Modes 1 and 2 both use the on map, giving 63 twice, and mode 0 returns to 230.
TEST_F(KeyboardShortcutHandler, ChatModeChoosesBetweenTheTwoBindingMaps)
{
    bind(CHAT_MODE_OFF, key("Return"), action("ChatModeTemporaryOn"));
    bind(CHAT_MODE_ON, key("Return"), action("PressEnterInChat"));
    bind(CHAT_MODE_OFF, key("Num+Enter"), action("ChatModeTemporaryOn"));

    EXPECT_FALSE(press(Qt::Key_Return));
    EXPECT_FALSE(press(Qt::Key_Enter, Qt::KeypadModifier));
    m_pChatMode->setChatMode(1);
    EXPECT_FALSE(press(Qt::Key_Return));
    // The keypad's Enter is a key sequence of its own and has no binding in the on map; the
    // handler falls back neither to Return nor to the off map.
    EXPECT_TRUE(press(Qt::Key_Enter, Qt::KeypadModifier));
    m_pChatMode->setChatMode(2);
    EXPECT_FALSE(press(Qt::Key_Return));
    m_pChatMode->setChatMode(0);
    EXPECT_FALSE(press(Qt::Key_Return));
    EXPECT_EQ(publishedTypes(), std::vector<int>({230, 230, 63, 63, 230}));
}

// The blanks around " exura gran " do not matter for recognising the spell but stay in the
// published text. Sending automatically and being a spell are independent: F6 is a spell that is
// not sent, F7 is sent but is no spell.
TEST_F(KeyboardShortcutHandler, ChatTextsKnowWhetherTheyAreSpellWords)
{
    bind(CHAT_MODE_OFF, key("F5"), chatText("exura gran", true));
    bind(CHAT_MODE_OFF, key("F6"), chatText(" exura gran ", false));
    bind(CHAT_MODE_OFF, key("F7"), chatText("alpha", true));

    for (int keyCode : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
        EXPECT_FALSE(press(keyCode));
    }
    // Has to stop the test on a mismatch, because the loop below indexes m_published by the length
    // of the expected list.
    ASSERT_EQ(m_published.size(), 3u);
    // Each tuple holds the text, whether it is sent automatically and whether it is a spell, in
    // the order of the presses.
    const std::vector<std::tuple<QString, bool, bool>> expected = {
        {QStringLiteral("exura gran"), true, true},
        {QStringLiteral(" exura gran "), false, true},
        {QStringLiteral("alpha"), true, false},
    };
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto pText = std::dynamic_pointer_cast<gameactions::TGameActionSetCurrentChatChannelInputText>(
            m_published[index]);
        ASSERT_TRUE(pText);
        EXPECT_EQ(pText->getText(), std::get<0>(expected[index]));
        EXPECT_EQ(pText->isSendAutomatically(), std::get<1>(expected[index]));
        EXPECT_EQ(pText->isSpell(), std::get<2>(expected[index]));
    }
}

// Pairs a use type with the type number of the action it must publish; caseName only labels
// failures through SCOPED_TRACE.
struct TObjectCase
{
    const char* caseName;
    EHotkeyUseObjectType useType;
    int typeId;
};

// Tries the four action classes in turn, as the one with a separate target names its getter
// differently. Any other class gives null, which the caller's assertion reports.
std::shared_ptr<gameactions::IGameActionContext> sourceObjectOf(const gameactions::IGameAction& action)
{
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUse*>(&action))
        return pUse->getObject();
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUseOnYourself*>(&action))
        return pUse->getObject();
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUseOnTarget*>(&action))
        return pUse->getObject();
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUseWith*>(&action)) {
        // The binding supplies only the object to use; the target is still open when the action is
        // published.
        EXPECT_FALSE(pUse->getTargetObject());
        return pUse->getSourceObject();
    }
    return nullptr;
}

// The counterpart of sourceObjectOf for the place of the object, with the same null result for
// other classes.
std::shared_ptr<gameactions::IGameActionContext> sourceLocationOf(const gameactions::IGameAction& action)
{
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUse*>(&action))
        return pUse->getLocation();
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUseOnYourself*>(&action))
        return pUse->getLocation();
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUseOnTarget*>(&action))
        return pUse->getLocation();
    if (const auto* pUse = dynamic_cast<const gameactions::TGameActionUseWith*>(&action))
        return pUse->getSourceLocation();
    return nullptr;
}

// Runs four use types against three kinds of object, twelve combinations in all: the use type
// decides the action's type, the way the object was set decides the context's kind.
TEST_F(KeyboardShortcutHandler, ObjectBindingsUseTheObjectAsTheirUseTypeSays)
{
    const TObjectCase cases[] = {
        {"Use", EHotkeyUseObjectType::Use, 3},
        {"UseOnYourself", EHotkeyUseObjectType::UseOnYourself, 7},
        {"UseOnTarget", EHotkeyUseObjectType::UseOnTarget, 6},
        {"SelectUseTarget", EHotkeyUseObjectType::SelectUseTarget, 4},
    };
    using TContext = gameactions::TObjectApperanceTypeGameActionContext;
    for (const TObjectCase& objectCase : cases) {
        SCOPED_TRACE(objectCase.caseName);
        TMarokHotkeyActionSetting plain;
        plain.useType = objectCase.useType;
        plain.setObject(300);
        // Copying plain carries the use type over; the setter that follows replaces object 300 and
        // changes the kind.
        TMarokHotkeyActionSetting liquid = plain;
        liquid.setObjectWithLiquidType(301, 5);
        TMarokHotkeyActionSetting upgradeable = plain;
        upgradeable.setObjectWithUpgradeTier(302, 2);
        const std::tuple<TMarokHotkeyActionSetting, int, int> settings[] = {
            {plain, TContext::Plain, 300}, {liquid, TContext::Liquid, 301}, {upgradeable, TContext::Upgradeable, 302}};
        for (const auto& [setting, kind, objectTypeId] : settings) {
            // The list is compared as a whole below, so the action of the previous round has to go
            // first.
            m_published.clear();
            bind(CHAT_MODE_OFF, key("F8"), setting);
            EXPECT_FALSE(press(Qt::Key_F8));
            // Also guards the front() calls below, which need a non-empty list.
            ASSERT_EQ(publishedTypes(), std::vector<int>({objectCase.typeId}));
            const auto pObject = std::dynamic_pointer_cast<TContext>(sourceObjectOf(*m_published.front()));
            ASSERT_TRUE(pObject);
            EXPECT_EQ(pObject->getObjectKind(), kind);
            EXPECT_EQ(pObject->getAppearanceTypeId(), objectTypeId);
            if (kind == TContext::Liquid) {
                EXPECT_EQ(std::dynamic_pointer_cast<gameactions::TLiquidObjectApperanceTypeGameActionContext>(pObject)
                              ->getExtra(),
                          5);
            }
            if (kind == TContext::Upgradeable) {
                EXPECT_EQ(
                    std::dynamic_pointer_cast<gameactions::TUpgradeableObjectApperanceTypeGameActionContext>(pObject)
                        ->getExtra(),
                    2);
            }
            // The location context is there but of type Unknown, since a binding names a type of
            // object and no place where it lies.
            const auto pLocation = sourceLocationOf(*m_published.front());
            ASSERT_TRUE(pLocation);
            EXPECT_EQ(pLocation->getType(), gameactions::IGameActionContext::Unknown);
        }
    }

    // Equipping is checked apart from the table because its action carries the object's type
    // number directly instead of an object context. Smart mode arrives as the value 1 in the
    // options.
    TMarokHotkeyActionSetting equip;
    equip.useType = EHotkeyUseObjectType::Equip;
    equip.setObject(310);
    equip.smartMode = true;
    m_published.clear();
    bind(CHAT_MODE_OFF, key("F8"), equip);
    EXPECT_FALSE(press(Qt::Key_F8));
    // at() throws when nothing was published, so a missing action fails the test instead of
    // reading past the end.
    const auto pEquip = std::dynamic_pointer_cast<gameactions::TGameActionTryToEquip>(m_published.at(0));
    ASSERT_TRUE(pEquip);
    EXPECT_EQ(pEquip->getType(), 8);
    EXPECT_EQ(pEquip->getObjectTypeId(), 310);
    EXPECT_EQ(pEquip->getOptions(), 1);
}

// While restricted, the handler leaves the keys of other bindings to whoever holds the focus, so
// they reach the window. Lifting the restriction brings them back without binding anew.
TEST_F(KeyboardShortcutHandler, WithTheFocusTakenOnlyTheScreenshotActs)
{
    bind(CHAT_MODE_OFF, key("Ctrl+B"), action("ToggleBattlelist"));
    bind(CHAT_MODE_OFF, key("F12"), action("TakeScreenshot"));
    bind(CHAT_MODE_OFF, key("F1"), action("TriggerActionButton_1.1"));
    m_pHandler->setRestricted(true);

    EXPECT_TRUE(press(Qt::Key_B, Qt::ControlModifier));
    EXPECT_TRUE(press(Qt::Key_F1));
    EXPECT_FALSE(press(Qt::Key_F12));
    EXPECT_EQ(publishedTypes(), std::vector<int>({266}));

    m_pHandler->setRestricted(false);
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));
}

TEST(KeyboardShortcutRepeat, IntervalsFollowTheActionType)
{
    // No value means that the action does not repeat while the key is held. Types 234 and 72 are
    // the ones whose behaviour the two held-key tests above check with real events.
    const std::pair<int, std::optional<qint64>> cases[] = {
        {3, 100},   {8, 100}, {4, 500}, {5, 500},           {6, 500},           {7, 500},           {234, 500},
        {69, 1000}, {94, 1},  {97, 1},  {93, std::nullopt}, {98, std::nullopt}, {72, std::nullopt}, {2, std::nullopt},
    };
    for (const auto& [typeId, interval] : cases) {
        EXPECT_EQ(TKeyboardShortcutHandler::repeatIntervalMilliseconds(typeId), interval) << typeId;
    }
}

// A handler built without arguments must survive each entry point: a shortcut is reported as not
// handled, and a set change, a switch request and a null action are dropped without a signal.
TEST(KeyboardShortcutHandlerWithoutOptions, HasNoBindingsAndIgnoresEverything)
{
    TKeyboardShortcutHandler handler;
    int published = 0;
    QObject::connect(&handler, &TKeyboardShortcutHandler::publishGameAction, [&] { ++published; });
    EXPECT_TRUE(handler.getBindings().empty());
    EXPECT_FALSE(handler.onShortcutPressed(key("F1"), false));
    handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(190));
    handler.handleGameAction(std::make_shared<gameactions::TGameActionTryToSwitchHotkeySet>(SET, 1));
    handler.handleGameAction(nullptr);
    EXPECT_EQ(published, 0);
}

// Hotkey set switching: the options are written back, the bindings follow and the switch is
// announced.
class HotkeySetSwitching : public KeyboardShortcutHandler
{
protected:
    // Starts from empty options rather than the fixture's. The sets are added out of alphabetical
    // order, so stepping in insertion order would go from Beta to Alpha where sorted order goes to
    // Gamma. Each set binds F9 to its own name, which lets boundChatText() tell whose bindings are
    // active.
    void SetUp() override
    {
        KeyboardShortcutHandler::SetUp();
        THotkeyOptions options;
        for (const char* name : {"Beta", "Alpha", "Gamma"}) {
            options.addHotkey(QLatin1String(name), CHAT_MODE_OFF, key("F9"), chatText(name, false));
        }
        options.setCurrentHotkeySetName(QStringLiteral("Beta"));
        m_pOptions->setHotkeyOptions(options);
    }

    // Reads from the options and not from the handler, so it proves that a switch was written
    // back.
    QString currentSet() const { return m_pOptions->getHotkeyOptions().currentHotkeySetName(); }

    // Plays the part of the server's request; toStatusLine is 1 or 0, as the action takes a number
    // and not a bool.
    void switchTo(const char* name, int toStatusLine)
    {
        m_pHandler->handleGameAction(
            std::make_shared<gameactions::TGameActionTryToSwitchHotkeySet>(QLatin1String(name), toStatusLine));
    }

    // The text message comes last in either case; the status line, when wanted, comes before it.
    // Clearing at the end lets the next step count from zero, so a test that switches several
    // times has to call this after each switch.
    void expectAnnounced(const QString& setName, bool toStatusLine)
    {
        const QString text = qtTrId("hotkey_preset_switched").arg(setName);
        ASSERT_EQ(m_published.size(), toStatusLine ? 2u : 1u);
        if (toStatusLine) {
            const auto pStatus = std::dynamic_pointer_cast<gameactions::TGameActionSetStatusLine>(m_published.front());
            ASSERT_TRUE(pStatus);
            EXPECT_EQ(pStatus->getText(), text);
            EXPECT_EQ(pStatus->getColour(), QColor(240, 240, 240));
        }
        const auto pMessage = std::dynamic_pointer_cast<gameactions::TGameActionAddTextMessage>(m_published.back());
        ASSERT_TRUE(pMessage);
        EXPECT_EQ(pMessage->getType(), 157);
        EXPECT_EQ(pMessage->getText(), text);
        EXPECT_EQ(pMessage->getColour(), QColor(240, 240, 240));
        m_published.clear();
    }

    // Presses F9 and returns the text it publishes, or an empty string when there is none. It
    // discards the published actions before and after, so call it after expectAnnounced(), never
    // before.
    QString boundChatText()
    {
        m_published.clear();
        const bool passed = press(Qt::Key_F9);
        EXPECT_FALSE(passed);
        const auto pText = m_published.empty()
            ? nullptr
            : std::dynamic_pointer_cast<gameactions::TGameActionSetCurrentChatChannelInputText>(m_published[0]);
        m_published.clear();
        return pText ? pText->getText() : QString();
    }
};

// A request for the set already in use, for an unknown name or for a name in other case does
// nothing at all, not even an announcement. Names are therefore compared case-sensitively.
TEST_F(HotkeySetSwitching, ServerRequestSwitchesOnlyToAnotherExistingSet)
{
    switchTo("Gamma", 0);
    EXPECT_EQ(currentSet(), QStringLiteral("Gamma"));
    expectAnnounced(QStringLiteral("Gamma"), false);
    EXPECT_EQ(boundChatText(), QStringLiteral("Gamma"));

    switchTo("Alpha", 1);
    expectAnnounced(QStringLiteral("Alpha"), true);

    for (const char* ignored : {"Alpha", "Missing", "alpha"}) {
        switchTo(ignored, 1);
        EXPECT_TRUE(m_published.empty()) << ignored;
    }
    EXPECT_EQ(currentSet(), QStringLiteral("Alpha"));
    EXPECT_EQ(m_pOptions->getHotkeyOptions().hotkeySetNameList().size(), 3) << "no set is made up";
}

// With the option off, the request for Gamma leaves Beta current, yet action 190 from the same
// state still moves to Gamma and announces it.
TEST_F(HotkeySetSwitching, AutomaticSwitchingOffGatesOnlyTheServerRequest)
{
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.setAutoSwitchHotkeyPreset(false);
    m_pOptions->setHotkeyOptions(options);

    switchTo("Gamma", 1);
    EXPECT_TRUE(m_published.empty());
    EXPECT_EQ(currentSet(), QStringLiteral("Beta"));

    m_pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(190));
    EXPECT_EQ(currentSet(), QStringLiteral("Gamma"));
    expectAnnounced(QStringLiteral("Gamma"), true);
}

// In sorted order Alpha, Beta, Gamma, starting at Beta: 190 goes forward to Gamma and then wraps
// to Alpha; 191 goes back, wrapping to Gamma, then Beta, then Alpha; a final 190 gives Beta.
TEST_F(HotkeySetSwitching, NextAndPreviousWrapAroundTheSortedNames)
{
    const std::pair<int, const char*> steps[] = {{190, "Gamma"}, {190, "Alpha"}, {191, "Gamma"},
                                                 {191, "Beta"},  {191, "Alpha"}, {190, "Beta"}};
    for (const auto& [typeId, expected] : steps) {
        m_pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(typeId));
        EXPECT_EQ(currentSet(), QLatin1String(expected));
        expectAnnounced(QLatin1String(expected), true);
        EXPECT_EQ(boundChatText(), QLatin1String(expected)) << "the bindings follow the current set";
    }
    // A neighbouring type number that is no set change must be ignored, so nothing is announced.
    m_pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(192));
    EXPECT_TRUE(m_published.empty());
}

// Renaming Beta leaves the current name behind, so it names no set and its index is -1. The next
// set is then index 0, Alpha, from the sorted names Alpha, Gamma and Zeta.
TEST_F(HotkeySetSwitching, NextStartsAtTheFirstSetWhenTheCurrentNameNamesNoSet)
{
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.renameHotkeySet(QStringLiteral("Beta"), QStringLiteral("Zeta"));
    m_pOptions->setHotkeyOptions(options);
    ASSERT_EQ(m_pOptions->getHotkeyOptions().currentHotkeySetIndex(), -1);

    m_pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(190));
    EXPECT_EQ(currentSet(), QStringLiteral("Alpha"));
    expectAnnounced(QStringLiteral("Alpha"), true);
}

// With no names to step through, neither direction may announce anything, and the bindings of the
// former sets must be gone as well.
TEST_F(HotkeySetSwitching, WithoutSetsNothingHappens)
{
    m_pOptions->setHotkeyOptions(THotkeyOptions());
    for (int typeId : {190, 191}) {
        m_pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(typeId));
    }
    EXPECT_TRUE(m_published.empty());
    EXPECT_TRUE(m_pHandler->getBindings().empty());
}

}  // namespace
}  // namespace marok::input
