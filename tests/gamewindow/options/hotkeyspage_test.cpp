// The hotkeys page over a client options store: which keys its rows show, what recording and
// assigning write into its copy, the presets, the filter and the order of the rows.
#include "dialogviewfixture.h"

#include "config/clientoptions.h"
#include "gamewindow/options/hotkeyactionsettingqmlwrapper.h"
#include "gamewindow/options/hotkeysqmloptionspage.h"
#include "input/hotkeyactiontable.h"
#include "main/messagecapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace hotkeyspage_test {

using marok::config::CHAT_MODE_ON;
using marok::config::EHotkeyUseObjectType;
using marok::config::TClientOptions;
using marok::config::THotkeyOptions;
using marok::config::THotkeysQMLOptionsPage;
using marok::config::TMarokHotkeyActionSetting;
using marok::config::TMarokHotkeyActionSettingQmlWrapper;

// load binds under this set name and storedKeys reads it back, so both must use the same one.
const QString SET = QStringLiteral("Test");
const QString STATIC_ACTION = QStringLiteral("ShowOptions");

// Everything but the name keeps its default. entryWith compares whole settings, so a second call
// with the same name yields a value that finds the row loaded with the first.
TMarokHotkeyActionSetting namedAction(const QString& name)
{
    TMarokHotkeyActionSetting setting;
    setting.gameActionName = name;
    return setting;
}

// sendAutomatically is part of what makes two settings equal here, so a lookup through this helper
// finds only texts that are sent at once.
TMarokHotkeyActionSetting chatText(const QString& text)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = true;
    return setting;
}

class HotkeysPageTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // The action table is set up before the page is built, so that the page finds the static
        // actions, such as the one in STATIC_ACTION, when it makes its rows.
        marok::input::initHotkeyActionTable({});
        m_pPage = std::make_unique<THotkeysQMLOptionsPage>(&engine(), m_pDialogPlaceholder, nullptr,
                                                           m_pEventFilterManager, nullptr);
        // The mode decides which entries become visible rows. Most tests work on chat texts, so
        // custom is the starting point; a test about static rows has to switch before it asks for
        // a row.
        m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    }

    void TearDown() override
    {
        // The page holds on to the engine, placeholder and event filter manager of the base
        // fixture, so it is destroyed before them.
        m_pPage.reset();
        DialogViewTest::TearDown();
    }

    // Loads the page from options whose current set binds `bindings` with the chat on.
    void load(const std::vector<std::pair<QString, TMarokHotkeyActionSetting>>& bindings)
    {
        // Each call starts from empty hotkey options, so a second load within one test replaces
        // the earlier bindings and presets instead of adding to them.
        THotkeyOptions hotkeys;
        hotkeys.setCurrentHotkeySetName(SET);
        for (const auto& [key, setting] : bindings)
            hotkeys.addHotkey(SET, CHAT_MODE_ON, QKeySequence(key), setting);
        m_options.setHotkeyOptions(hotkeys);
        m_pPage->loadFromClientOptions(m_options);
    }

    // This searches all entries, including those the mode or the filter hides, and returns null if
    // none equals the setting. The tests look an entry up again after each change instead of
    // keeping the pointer.
    TMarokHotkeyActionSettingQmlWrapper* entryWith(const TMarokHotkeyActionSetting& setting) const
    {
        for (QObject* pObject : m_pPage->entries()) {
            auto* pEntry = static_cast<TMarokHotkeyActionSettingQmlWrapper*>(pObject);
            if (pEntry->actionSetting() == setting)
                return pEntry;
        }
        return nullptr;
    }

    // The visible row of the entry, as QML counts it.
    int rowOf(const TMarokHotkeyActionSettingQmlWrapper* pEntry) const
    {
        // The list is searched by address, and the const_cast only gives indexOf the pointer type
        // the list holds. An entry that is not visible yields -1.
        return static_cast<int>(
            m_pPage->hotkeyModel().indexOf(const_cast<TMarokHotkeyActionSettingQmlWrapper*>(pEntry)));
    }

    // The keys of the current set bound to the setting after the page stored itself.
    QStringList storedKeys(const TMarokHotkeyActionSetting& setting)
    {
        // This is more than a read: it writes the page's state into m_options first. The keys then
        // come back in stored order, which the comparisons with lists such as F1, F2 rely on.
        m_pPage->applyToClientOptions(m_options);
        QStringList keys;
        const marok::config::THotkeyBindingsPerChatMode bindings = m_options.getHotkeyOptions().getHotkeySet(SET);
        for (const auto& [key, bound] : bindings.at(CHAT_MODE_ON))
            if (bound == setting)
                keys << key.toString();
        return keys;
    }

    // Recording takes two steps: the request picks the row and the key slot, 0 for the first key
    // and 1 for the second, and then the sequence arrives as if the shortcut dialog had delivered
    // it. The entry must be visible, because a row of -1 is refused and the sequence would then
    // change nothing.
    void record(const TMarokHotkeyActionSettingQmlWrapper* pEntry, int keyIndex, const QString& key)
    {
        m_pPage->requestEnterNewHotkeyForAction(rowOf(pEntry), keyIndex);
        m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(key));
    }

    TClientOptions m_options;
    std::unique_ptr<THotkeysQMLOptionsPage> m_pPage;
};

// A static row has two key slots. Of F1, F2 and F3 the first two fill them, and the third is lost
// for good once the page writes itself back.
TEST_F(HotkeysPageTest, AStaticActionShowsItsFirstTwoKeysAndDropsTheThird)
{
    // The mode is switched before loading, because the row check below needs the static action to
    // be among the visible rows.
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    load({{"F1", namedAction(STATIC_ACTION)}, {"F2", namedAction(STATIC_ACTION)}, {"F3", namedAction(STATIC_ACTION)}});
    const auto* pEntry = entryWith(namedAction(STATIC_ACTION));
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->firstHotkeyText(), QStringLiteral("F1"));
    EXPECT_EQ(pEntry->secondHotkeyText(), QStringLiteral("F2"));
    EXPECT_GE(rowOf(pEntry), 0);
    EXPECT_EQ(storedKeys(namedAction(STATIC_ACTION)), (QStringList{"F1", "F2"}));
}

// Unlike a static action, a custom setting lets a later key take the second slot: after F1, F2 and
// F3 the row shows F1 and F3, and F2 is the one not shown.
TEST_F(HotkeysPageTest, ACustomSettingShowsItsFirstAndItsLastKey)
{
    load({{"F1", chatText("hi")}, {"F2", chatText("hi")}, {"F3", chatText("hi")}});
    const auto* pEntry = entryWith(chatText("hi"));
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->firstHotkeyText(), QStringLiteral("F1"));
    EXPECT_EQ(pEntry->secondHotkeyText(), QStringLiteral("F3"));
}

TEST_F(HotkeysPageTest, RecordingAKeyTakesItFromItsEntryAndAnEmptyOneClearsOnlyTheEditedKey)
{
    load({{"F1", chatText("one")}, {"F2", chatText("two")}, {"F3", chatText("two")}});
    // "two" starts with F2 and F3. Putting F1 into slot 0 replaces F2 there and takes F1 away from
    // "one", since a key can serve only one entry.
    record(entryWith(chatText("two")), 0, QStringLiteral("F1"));
    EXPECT_EQ(entryWith(chatText("one"))->firstHotkeyText(), QString());
    EXPECT_EQ(entryWith(chatText("two"))->firstHotkeyText(), QStringLiteral("F1"));

    // An empty sequence clears the slot it was recorded for. Slot 1 loses F3 while slot 0 keeps
    // F1, so F1 is the only key stored for "two".
    record(entryWith(chatText("two")), 1, QString());
    EXPECT_EQ(entryWith(chatText("two"))->firstHotkeyText(), QStringLiteral("F1"));
    EXPECT_EQ(entryWith(chatText("two"))->secondHotkeyText(), QString());
    EXPECT_EQ(storedKeys(chatText("two")), QStringList{"F1"});
}

TEST_F(HotkeysPageTest, TwoCustomEntriesWithoutKeysKeepOnlyTheLaterOne)
{
    // No bindings at all, but the set name is still current, so the texts assigned below have a
    // set to go into.
    load({});
    m_pPage->onTextAssignedToHotkeyAction(static_cast<marok::gamewindow::TActionButtonID>(-1), QStringLiteral("first"),
                                          false);
    m_pPage->onTextAssignedToHotkeyAction(static_cast<marok::gamewindow::TActionButtonID>(-1), QStringLiteral("second"),
                                          false);
    // This reads the page's own copy of the hotkeys; nothing has been applied to m_options yet.
    const auto unbound = m_pPage->hotkeyOptions().getHotkeySet(SET).at(CHAT_MODE_ON);
    // An entry without a key is kept under the empty key sequence. The second text lands on that
    // same sequence and pushes out the first, so one binding is left, holding "second".
    ASSERT_EQ(unbound.size(), 1u);
    EXPECT_EQ(unbound.front().second.chatText, QStringLiteral("second"));
    EXPECT_TRUE(unbound.front().first.isEmpty());
}

TEST_F(HotkeysPageTest, RemovingTheLastPresetLeavesNoneCurrent)
{
    load({{"F1", chatText("hi")}});
    // The spy is in place before the request, so the single signal expected at the end covers both
    // asking and confirming.
    QSignalSpy sets(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeySetsChanged);
    // The request only opens the question with its two buttons. The preset goes when the
    // confirmation arrives.
    m_pPage->requestRemoveCurrentPreset();
    EXPECT_TRUE(m_pPage->messageDialog().buttons().size() == 2);
    m_pPage->onMessageDialogConfirmed();
    // With no preset left the index is -1, so code that uses it to look into the names must check
    // it first.
    EXPECT_EQ(m_pPage->hotkeySetNamesIndex(), -1);
    EXPECT_TRUE(m_pPage->hotkeySetNamesModel().isEmpty());
    EXPECT_EQ(sets.count(), 1);
}

TEST_F(HotkeysPageTest, PresetsAreAddedCopiedAndRenamed)
{
    load({{"F1", chatText("hi")}});
    // The three requests share one name dialog. The request made last decides what
    // onPresetTextEntered does with the name.
    m_pPage->requestCloneCurrentPreset();
    EXPECT_EQ(m_pPage->enterTextDialog().caption(), qtTrId("copy_hokey_preset_caption"));
    m_pPage->onPresetTextEntered(QStringLiteral("Copy"));
    // The names are in alphabetical order, not in order of creation, so "Copy" comes before
    // "Test". The index has to follow the new preset to its place, which the next check confirms.
    EXPECT_EQ(m_pPage->hotkeySetNamesModel(), (QStringList{"Copy", SET}));
    EXPECT_EQ(m_pPage->hotkeySetNamesModel().at(m_pPage->hotkeySetNamesIndex()), QStringLiteral("Copy"));
    // The copy is current now, so finding the text here shows that the bindings were copied along
    // with the preset.
    EXPECT_NE(entryWith(chatText("hi")), nullptr);

    m_pPage->requestRenameCurrentPreset();
    m_pPage->onPresetTextEntered(QStringLiteral("Renamed"));
    EXPECT_EQ(m_pPage->hotkeySetNamesModel(), (QStringList{"Renamed", SET}));

    m_pPage->requestAddPreset();
    // An empty name creates nothing, and the two presets stay as they were.
    m_pPage->onPresetTextEntered(QString());
    EXPECT_EQ(m_pPage->hotkeySetNamesModel().size(), 2);
    // The add request still stands after the refused empty name, so a second name completes it
    // without asking again.
    m_pPage->onPresetTextEntered(QStringLiteral("New"));
    EXPECT_EQ(m_pPage->hotkeySetNamesModel(), (QStringList{"New", "Renamed", SET}));
    // An added preset starts without the custom texts of the one that was current before, unlike a
    // copy.
    EXPECT_EQ(entryWith(chatText("hi")), nullptr);
}

// A name of nothing but spaces reads as none in the preset box: the name dialog's Return takes it
// as it takes an empty one, whichever button asked for the name.
TEST_F(HotkeysPageTest, ANameOfOnlySpacesTypedIntoTheNameDialogMakesNoPreset)
{
    // The requests are kept as member function pointers, so the same typing runs through each of
    // them and a failure can name the one concerned.
    struct TRequestCase
    {
        const char* name;
        void (THotkeysQMLOptionsPage::*request)();
    };
    const TRequestCase requests[] = {
        {"add", &THotkeysQMLOptionsPage::requestAddPreset},
        {"copy", &THotkeysQMLOptionsPage::requestCloneCurrentPreset},
        {"rename", &THotkeysQMLOptionsPage::requestRenameCurrentPreset},
    };
    // Real key events need a shown window with a focused field; the other preset tests call the
    // page's slots directly.
    showWindow();
    for (const TRequestCase& requestCase : requests) {
        // Reloading in each round brings back the single preset "Test", so that a preset wrongly
        // made in one case cannot affect the next.
        load({{"F1", chatText("hi")}});
        (m_pPage.get()->*requestCase.request)();
        QQuickItem* pField = findItem(m_pPage->enterTextDialog().dialogItem(), QStringLiteral("textField"));
        ASSERT_NE(pField, nullptr) << requestCase.name;
        // Focus arrives through the event loop, some time after the request. Keys sent earlier
        // could miss the field.
        ASSERT_TRUE(QTest::qWaitFor([pField] { return pField->hasActiveFocus(); })) << requestCase.name;
        // Selecting everything first makes the spaces replace whatever the field already holds, so
        // the name really consists of spaces alone.
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(QStringLiteral("   "));
        QTest::keyClick(&window(), Qt::Key_Return);
        EXPECT_FALSE(m_pPage->enterTextDialog().isDialogOpen()) << requestCase.name;
        EXPECT_EQ(m_pPage->hotkeySetNamesModel(), QStringList{SET}) << requestCase.name;
        // value() gives an empty string for an index outside the list, so a wrong index fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(m_pPage->hotkeySetNamesModel().value(m_pPage->hotkeySetNamesIndex()), SET) << requestCase.name;
    }
}

TEST_F(HotkeysPageTest, ALowerCaseFilterMatchesAnUpperCaseKeyText)
{
    load({{"F7", chatText("alpha")}, {"F8", chatText("beta")}});
    // "f7" matches only through the key text, as neither chat text contains it, and so leaves the
    // row of "alpha".
    m_pPage->setNameFilter(QStringLiteral("f7"));
    ASSERT_EQ(m_pPage->hotkeyModel().size(), 1);
    EXPECT_EQ(static_cast<TMarokHotkeyActionSettingQmlWrapper*>(m_pPage->hotkeyModel().front())->chatText(),
              QStringLiteral("alpha"));
    // The new filter replaces the old one. "BET" matches the chat text "beta" regardless of case;
    // if the two filters were combined, no row would be left.
    m_pPage->setNameFilter(QStringLiteral("BET"));
    ASSERT_EQ(m_pPage->hotkeyModel().size(), 1);
}

TEST_F(HotkeysPageTest, AnActionNameTheTableLacksIsShownNowhereAndDroppedAtTheNextWrite)
{
    load({{"F1", namedAction(QStringLiteral("NoSuchAction"))}, {"F2", chatText("hi")}});
    // Each mode is tried, so the unknown action is shown to be absent from the entries altogether
    // and not just hidden by the current mode.
    for (auto mode : {THotkeysQMLOptionsPage::DefaultHotkeys, THotkeysQMLOptionsPage::ActionButtons,
                      THotkeysQMLOptionsPage::CustomHotkeys}) {
        m_pPage->setHotkeyMode(mode);
        EXPECT_EQ(entryWith(namedAction(QStringLiteral("NoSuchAction"))), nullptr);
    }
    // storedKeys applies the page to m_options, and that write is what drops the unknown binding.
    // The binding on F2 next to it must survive.
    EXPECT_TRUE(storedKeys(namedAction(QStringLiteral("NoSuchAction"))).isEmpty());
    EXPECT_EQ(storedKeys(chatText("hi")), QStringList{"F2"});
}

TEST_F(HotkeysPageTest, RowsComeCustomFirstThenActionButtonsThenTheOtherStaticActions)
{
    // The bindings go in as b, a, c and have to come out as a, b, c, so the rows do not simply
    // keep the order of loading.
    load({{"F2", chatText("b")}, {"F1", chatText("a")}, {"Shift+F1", chatText("c")}});
    const QList<QObject*>& entries = m_pPage->entries();
    // Three custom rows plus at least one action button and one other static action make five. The
    // fixed positions used below need this check first.
    ASSERT_GE(entries.size(), 5);
    auto entry = [&entries](int position) {
        return static_cast<TMarokHotkeyActionSettingQmlWrapper*>(entries.at(position));
    };
    EXPECT_EQ(entry(0)->chatText(), QStringLiteral("a"));
    EXPECT_EQ(entry(1)->chatText(), QStringLiteral("b"));
    EXPECT_EQ(entry(2)->chatText(), QStringLiteral("c"));
    // -1 stands for "not found". If no static action turned up, firstStatic would stay -1 and the
    // comparison after the loop would fail.
    int firstStatic = -1;
    int lastActionButton = -1;
    for (int position = 3; position < entries.size(); ++position) {
        const QString name = entry(position)->actionSetting().gameActionName;
        // Past the three custom rows each entry must name an action; an empty name would mean a
        // custom row in the wrong place.
        ASSERT_FALSE(name.isEmpty());
        if (name.startsWith(QLatin1String("TriggerActionButton_")))
            lastActionButton = position;
        else if (firstStatic < 0)
            firstStatic = position;
    }
    EXPECT_LT(lastActionButton, firstStatic);
    // entries() holds the rows of all modes, while the model holds only those of the current one,
    // here the three custom texts.
    EXPECT_EQ(m_pPage->hotkeyModel().size(), 3);
}

TEST_F(HotkeysPageTest, AVisibleIndexBeyondTheRowsIsLoggedAndOpensNothing)
{
    load({{"F1", chatText("hi")}});
    marok::test::TMessageCapture capture;
    // One row is loaded, so 0 is the only valid index: 1 is the first one past the end, and the
    // next call tries the negative side. Each call must log its own warning.
    m_pPage->requestEnterNewHotkeyForAction(1, 0);
    m_pPage->requestEditActionForHotkey(-3);
    EXPECT_FALSE(m_pPage->recordShortcutDialog().isDialogOpen());
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("beyond the list")).size(), 2);
    // The refused requests left no entry selected, so a key arriving now has nowhere to go and the
    // binding stays on F1.
    m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(QStringLiteral("F5")));
    EXPECT_EQ(storedKeys(chatText("hi")), QStringList{"F1"});
}

struct ColourCase
{
    const char* name;
    TMarokHotkeyActionSetting setting;
    QColor colour;
};

// The plain int lets the colour table also pass 9, which stands for a use without a colour of its
// own. The object id is only there to make this an object setting.
TMarokHotkeyActionSetting objectUsedAs(int useType)
{
    TMarokHotkeyActionSetting setting;
    setting.setObject(3031);
    setting.useType = static_cast<EHotkeyUseObjectType>(useType);
    return setting;
}

// descriptionColorOf is static and looks at nothing but the setting, so this test needs neither a
// page nor a window.
TEST(HotkeyDescriptionColour, FollowsTheKindOfTheSetting)
{
    TMarokHotkeyActionSetting notSent = chatText("hi");
    notSent.sendAutomatically = false;
    // Only passiveAbility is set, and the expected QColor() is an invalid colour. That is
    // different from black, and from the red an empty setting gets.
    TMarokHotkeyActionSetting passive;
    passive.passiveAbility = 2;
    const ColourCase cases[] = {
        {"sent text", chatText("hi"), QColor(255, 255, 255)},
        {"unsent text", notSent, QColor(175, 175, 175)},
        {"static action", namedAction(STATIC_ACTION), QColor(192, 192, 192)},
        {"use", objectUsedAs(0), QColor(176, 176, 255)},
        {"use on yourself", objectUsedAs(1), QColor(176, 255, 176)},
        {"use on target", objectUsedAs(2), QColor(255, 176, 176)},
        {"use with crosshair", objectUsedAs(3), QColor(200, 125, 125)},
        {"equip", objectUsedAs(4), QColor(191, 191, 0)},
        {"other use", objectUsedAs(9), QColor(255, 0, 0)},
        {"empty", TMarokHotkeyActionSetting(), QColor(255, 0, 0)},
        {"passive ability alone", passive, QColor()},
    };
    for (const ColourCase& colourCase : cases)
        EXPECT_EQ(TMarokHotkeyActionSettingQmlWrapper::descriptionColorOf(colourCase.setting), colourCase.colour)
            << colourCase.name;
}

}  // namespace hotkeyspage_test
