// Action-bar buttons: the assignment of the current hotkey set becomes the published action.
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "gameactions/chatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/objectactions.h"
#include "input/actionbuttongameactionhandler.h"
#include "input/keyboardshortcuthandler.h"
#include "input/spellwordslookup.h"

#include <gtest/gtest.h>

using marok::config::TMarokHotkeyActionSetting;
using namespace marok::gameactions;
using namespace marok::input;

namespace {

const QString CURRENT_SET = QStringLiteral("Knight");
const QString OTHER_SET = QStringLiteral("Druid");

// Knows a single spell: "exura", with surrounding spaces ignored, has id 1. The id 0 means that
// the text casts nothing.
class TFakeSpellWords : public ISpellWordsLookup
{
public:
    quint16 spellIdByWords(const QString& text) const override { return text.trimmed() == "exura" ? 1 : 0; }
};

TMarokHotkeyActionSetting objectSetting(quint16 typeId)
{
    TMarokHotkeyActionSetting setting;
    setting.setObject(typeId);
    return setting;
}

// Sending automatically is switched on here, which is what the spell test later expects to find in
// the published action.
TMarokHotkeyActionSetting chatSetting(const QString& text)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = true;
    return setting;
}

class ActionButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        marok::config::THotkeyOptions options;
        // Keyed by bar, then by button: bar 1 has an object on button 1 and a spell on button 2,
        // bar 2 has plain chat on button 5.
        options.setActionBarMappings(
            CURRENT_SET,
            {{1, {{1, objectSetting(3000)}, {2, chatSetting("exura")}}}, {2, {{5, chatSetting("hello")}}}});
        // Bar 3 exists only in this set, so a press on it shows whether the current set alone is
        // consulted.
        options.setActionBarMappings(OTHER_SET, {{3, {{1, objectSetting(3001)}}}});
        options.setCurrentHotkeySetName(CURRENT_SET);
        // The handler was already built with the options in their first state, so it has to work
        // from what is stored here later and not from a copy taken at construction.
        m_pOptions->setHotkeyOptions(options);
        QObject::connect(&m_handler, &TActionButtonGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction); });
    }

    void press(quint8 bar, int button)
    {
        m_handler.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(bar, button));
    }

    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    TFakeSpellWords m_spellWords;
    // Takes the options and a raw pointer to the spell words, so both must be declared above it;
    // that also keeps the lookup alive until the handler is gone.
    TActionButtonGameActionHandler m_handler{m_pOptions, std::make_shared<TKeyboardShortcutHandler>(), &m_spellWords};
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(ActionButtons, AnObjectUseAssignmentPublishesAUseOfThatObject)
{
    press(1, 1);
    ASSERT_EQ(m_published.size(), 1u);
    // The static_cast below is only valid for this type, so a mismatch must end the test here.
    ASSERT_EQ(m_published[0]->getType(), TGameActionUse::TYPE_ID);
    const auto pObject = std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(
        static_cast<const TGameActionUse&>(*m_published[0]).getObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->getAppearanceTypeId(), 3000);
}

TEST_F(ActionButtons, ChatTextsAreMarkedAsSpellsOnlyWhenTheyCastOne)
{
    press(1, 2);
    press(2, 5);
    ASSERT_EQ(m_published.size(), 2u);
    for (const auto& pAction : m_published)
        ASSERT_EQ(pAction->getType(), TGameActionSetCurrentChatChannelInputText::TYPE_ID);
    const auto& spell = static_cast<const TGameActionSetCurrentChatChannelInputText&>(*m_published[0]);
    EXPECT_EQ(spell.getText(), "exura");
    EXPECT_TRUE(spell.isSpell());
    EXPECT_TRUE(spell.isSendAutomatically());
    EXPECT_FALSE(static_cast<const TGameActionSetCurrentChatChannelInputText&>(*m_published[1]).isSpell());
}

TEST_F(ActionButtons, MissingBarsButtonsAndOtherSetsPublishNothing)
{
    // In turn: a free button on a known bar, a bar that no set has, and a bar of the other set.
    press(1, 3);
    press(4, 1);
    press(3, 1);
    press(1, -1);
    // 257 cut to one byte would be 1, the button holding object 3000, so the number has to be
    // rejected or looked up at full width.
    press(1, 257);
    // An action of another type and a null action must both be passed over without publishing or
    // crashing.
    m_handler.handleGameAction(std::make_shared<TGameActionSimple>(233));
    m_handler.handleGameAction(nullptr);
    EXPECT_TRUE(m_published.empty());
}

}  // namespace
