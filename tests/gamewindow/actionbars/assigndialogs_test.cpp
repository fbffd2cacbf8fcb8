// The dialogs that choose a button's action, with their real views: the object dialog's target
// selection and default use types over the kit's appearances, the spell and passive-ability
// dialogs' selections and the text dialog's request.
#include "actionbartexts.h"
#include "dialogviewfixture.h"

#include "appearances/appearanceinstancefactory.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gamewindow/actionbars/assignobjectactiondialogcontroller.h"
#include "gamewindow/actionbars/assignpassiveabilityactiondialogcontroller.h"
#include "gamewindow/actionbars/assignspellactiondialogcontroller.h"
#include "gamewindow/actionbars/assigntextactiondialogcontroller.h"
#include "kitappearances.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace assigndialogs_test {

using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::config::EHotkeyUseObjectType;
using marok::gameactions::IGameAction;
using marok::gamewindow::TActionButtonID;
using marok::gamewindow::TAssignObjectActionDialogController;
using marok::gamewindow::test::dialogShows;

// Type ids in the kit's appearances. The tests lean on how each object behaves there: the pebble
// cannot be taken, the flask holds a liquid, the satchel is a container, the blade has a tier,
// pelts are cumulative and the rope is used with a crosshair.
constexpr quint16 KIT_PEBBLE = 100;
constexpr quint16 KIT_FLASK = 110;
constexpr quint16 KIT_SATCHEL = 112;
constexpr quint16 KIT_BLADE = 114;
constexpr quint16 KIT_HELM = 130;
constexpr quint16 KIT_PELT = 140;
constexpr quint16 KIT_ROPE = 155;
constexpr quint16 KIT_BOLT = 165;
// Still fits the 16 bits of a type id, so it reaches the lookup unchanged and fails there.
constexpr quint16 TYPE_THE_KIT_LACKS = 60000;

// Carries nothing but the type id. Objects with a tier or a liquid need their own context classes,
// as in the table of default use types.
std::shared_ptr<marok::gameactions::IGameActionContext> plainObject(quint16 typeId)
{
    return std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(typeId);
}

// Drives the object dialog of bar 1 the way the game does, through handleGameAction and
// assignFromObjectContext, and records what leaves it: published actions in m_actions, assignments
// in m_requests. Tests that count entries in several rounds clear the vectors themselves.
class AssignObjectDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        m_pDialog = std::make_unique<TAssignObjectActionDialogController>(1, &engine(), m_pDialogPlaceholder);
        // The factory has to be set before a test hands over an object, since kind and default use
        // type depend on the object's appearance.
        m_pDialog->setAppearanceInstanceFactory(m_pFactory);
        QObject::connect(m_pDialog.get(), &TAssignObjectActionDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_actions.push_back(std::move(pAction)); });
        QObject::connect(m_pDialog.get(), &TAssignObjectActionDialogController::requestAssignObject,
                         [this](TActionButtonID button, TObjectAppearanceInstanceTypeID identity,
                                EHotkeyUseObjectType useType, bool smartMode) {
                             m_requests.push_back({button, identity, useType, smartMode});
                         });
        showWindow();
    }
    void TearDown() override
    {
        // The dialog was given the base fixture's engine and placeholder, so it goes before the
        // base class takes them down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Hands the dialog a finished pick directly, with no game window involved. Whether the dialog
    // accepts it depends on the kind of context: a creature leaves it waiting.
    void selectTarget(const std::shared_ptr<marok::gameactions::IGameActionContext>& pObject)
    {
        m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionTargetSelected>(nullptr, pObject));
    }
    // Ends the selection whether or not something was picked; afterwards the dialog no longer
    // waits for a target.
    void endSelection() { m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(79)); }

    // The fields stand in the order of the signal's arguments, because the recording lambda fills
    // them by position.
    struct TRequest
    {
        TActionButtonID button;
        TObjectAppearanceInstanceTypeID identity;
        EHotkeyUseObjectType useType;
        bool smartMode;
    };

    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            marok::test::appearances::sharedKitAppearances());
    std::unique_ptr<TAssignObjectActionDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_actions;
    std::vector<TRequest> m_requests;
};

TEST_F(AssignObjectDialogTest, AnEmptyButtonPicksItsObjectInTheGameWindow)
{
    m_pDialog->openForButton(5);
    // Without an object there is nothing to show yet, so opening publishes the start of a target
    // selection and creates no dialog item.
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "no dialog for an empty button";
    ASSERT_EQ(m_actions.size(), 1U);
    EXPECT_EQ(m_actions[0]->getType(), marok::gameactions::TGameActionStartTargetSelection::TYPE_ID);
    EXPECT_TRUE(m_pDialog->isWaitingForTarget());

    // A creature is no object: still waiting.
    selectTarget(std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(0x10000001));
    EXPECT_TRUE(m_pDialog->isWaitingForTarget());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // The end without an item shows nothing.
    endSelection();
    EXPECT_FALSE(m_pDialog->isWaitingForTarget());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);

    // Picked: the dialog opens with the object; the end of the selection leaves it open.
    m_pDialog->openForButton(5);
    // A plain object is accepted at once: the dialog is already open before the selection's end
    // arrives.
    selectTarget(plainObject(KIT_HELM));
    ASSERT_TRUE(dialogShows(*m_pDialog));
    endSelection();
    EXPECT_TRUE(dialogShows(*m_pDialog));
    EXPECT_EQ(m_pDialog->getObjectId(), uint(KIT_HELM));
    EXPECT_EQ(m_pDialog->getButtonId(), 5U);

    // Picking again from the open dialog hides it until the selection ends.
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("selectObjectButton")));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // back() is the action the click has just published; the ones from the two openings come
    // before it.
    EXPECT_EQ(m_actions.back()->getType(), 77);
    // This selection ends without a new pick, yet the dialog returns, because it was open with an
    // object before. For the empty button above the same end showed nothing.
    endSelection();
    EXPECT_TRUE(dialogShows(*m_pDialog));
}

// Each row hands one object to the dialog and compares the request it makes by itself. The blade
// of tier 2, for example, must come out as Equip with an Upgradeable identity whose tier is 2.
TEST_F(AssignObjectDialogTest, DefaultUseTypesAndIdentitiesOfTheKitsObjects)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<marok::gameactions::IGameActionContext> pContext;
        EHotkeyUseObjectType useType;
        TObjectAppearanceInstanceTypeID::EKind kind;
        // Holds the liquid type or the tier, depending on kind. For the other kinds it is 0 and is
        // not compared.
        quint8 liquidOrTier;
        // Only the cumulative pelt has a count, 1, although its context names none; the other
        // kinds expect 0.
        qint32 count;
    };
    const TCase cases[] = {
        {"helm: clothes, equipped", plainObject(KIT_HELM), EHotkeyUseObjectType::Equip,
         TObjectAppearanceInstanceTypeID::Plain, 0, 0},
        {"blade: tiered clothes",
         std::make_shared<marok::gameactions::TUpgradeableObjectApperanceTypeGameActionContext>(KIT_BLADE, 2),
         EHotkeyUseObjectType::Equip, TObjectAppearanceInstanceTypeID::Upgradeable, 2, 0},
        {"satchel: a container is used", plainObject(KIT_SATCHEL), EHotkeyUseObjectType::Use,
         TObjectAppearanceInstanceTypeID::Plain, 0, 0},
        {"rope: multi-use, with crosshair", plainObject(KIT_ROPE), EHotkeyUseObjectType::SelectUseTarget,
         TObjectAppearanceInstanceTypeID::Plain, 0, 0},
        {"flask: a liquid, with crosshair",
         std::make_shared<marok::gameactions::TLiquidObjectApperanceTypeGameActionContext>(KIT_FLASK, 2),
         EHotkeyUseObjectType::SelectUseTarget, TObjectAppearanceInstanceTypeID::Liquid, 2, 0},
        {"pelt: cumulative, one of them", plainObject(KIT_PELT), EHotkeyUseObjectType::Use,
         TObjectAppearanceInstanceTypeID::Cumulative, 0, 1},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Requests gather over the whole test, so without this the size of 1 would hold in the
        // first round only.
        m_requests.clear();
        // Applied at once: the request goes out and no dialog shows.
        m_pDialog->assignFromObjectContext(3, testCase.pContext, true);
        // With false as the last argument the same call opens the dialog instead, as the tests of
        // the view do.
        EXPECT_FALSE(m_pDialog->isDialogOpen());
        ASSERT_EQ(m_requests.size(), 1U);
        const TRequest& request = m_requests[0];
        EXPECT_EQ(request.button, 3U);
        EXPECT_EQ(request.useType, testCase.useType);
        EXPECT_FALSE(request.smartMode);
        EXPECT_EQ(request.identity.kind, testCase.kind);
        EXPECT_EQ(request.identity.count, testCase.count);
        // liquidType and tier are read only for the kind they belong to.
        if (testCase.kind == TObjectAppearanceInstanceTypeID::Liquid) {
            EXPECT_EQ(request.identity.liquidType, testCase.liquidOrTier);
        }
        if (testCase.kind == TObjectAppearanceInstanceTypeID::Upgradeable) {
            EXPECT_EQ(request.identity.tier, testCase.liquidOrTier);
        }
    }
}

TEST_F(AssignObjectDialogTest, WhatCanBeEquippedAndWhatIsRefused)
{
    for (const auto& [typeId, equipable] :
         {std::pair{KIT_BOLT, true}, std::pair{KIT_HELM, true}, std::pair{KIT_SATCHEL, false}}) {
        SCOPED_TRACE(typeId);
        // The dialog is not closed between the rounds, so canBeEquiped has to follow the new
        // object: true for the helm, then false for the satchel.
        m_pDialog->assignFromObjectContext(1, plainObject(typeId), false);
        EXPECT_EQ(m_pDialog->canBeEquiped(), equipable);
    }

    // A pebble cannot be taken; a type the appearances lack is refused the same way, logged.
    marok::test::TMessageCapture capture;
    for (const quint16 typeId : {KIT_PEBBLE, TYPE_THE_KIT_LACKS}) {
        SCOPED_TRACE(typeId);
        m_actions.clear();
        m_requests.clear();
        // The equip checks left the dialog open. Closing it first makes the last check of the
        // round tell whether the refused object opened it. As m_actions is emptied before, closing
        // must not publish an action either, or the count of 1 fails.
        m_pDialog->closeDialog();
        m_pDialog->assignFromObjectContext(1, plainObject(typeId), true);
        ASSERT_EQ(m_actions.size(), 1U);
        // Has to be an ASSERT: the static_cast below is unchecked and would be undefined behaviour
        // on another type of action.
        ASSERT_EQ(m_actions[0]->getType(), 99);
        const auto& statusLine = static_cast<const marok::gameactions::TGameActionSetStatusLine&>(*m_actions[0]);
        // Going through qtTrId keeps the comparison true with or without a translator, as it
        // returns the id when there is no translation.
        EXPECT_EQ(statusLine.getText(), qtTrId("invalid_object"));
        EXPECT_EQ(statusLine.getColour(), QColor(240, 240, 240));
        EXPECT_TRUE(m_requests.empty());
        EXPECT_FALSE(m_pDialog->isDialogOpen());
    }
    // Only the type the appearances lack is logged with its number, and once.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("60000")).size(), 1);

    // A use type from QML outside 0..4 asks for nothing.
    m_requests.clear();
    m_pDialog->onApplyClicked(7, false);
    // The dialog still has an object from the rounds above or none at all; in both cases a use
    // type of 7 must not be turned into a request.
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("use type")).size(), 1);
}

TEST_F(AssignObjectDialogTest, TheViewOffersTheUseTypesTheObjectAllows)
{
    marok::test::TActionBarTexts texts;
    // Installed before the dialog opens, so that the caption is already built from these texts.
    QCoreApplication::installTranslator(&texts);
    m_pDialog->assignFromObjectContext(4, plainObject(KIT_ROPE), false);
    ASSERT_TRUE(dialogShows(*m_pDialog));
    QQuickItem* pItem = m_pDialog->dialogItem();
    // The button number is padded to two digits: 4 becomes "04".
    EXPECT_EQ(pItem->property("caption").toString(), QStringLiteral("[object for Bar 1 button 04]"));
    // The radio buttons are numbered by use type: 3 is SelectUseTarget, the rope's default, 1 is
    // UseOnYourself and 4 is Equip.
    EXPECT_TRUE(findItem(pItem, QStringLiteral("useTypeRadioButton3"))->property("checked").toBool());
    EXPECT_FALSE(findItem(pItem, QStringLiteral("useTypeRadioButton4"))->isEnabled()) << "a rope is not worn";
    clickItem(findItem(pItem, QStringLiteral("useTypeRadioButton1")));
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-object"));
    clickItem(findItem(pItem, QStringLiteral("okButton")));
    QCoreApplication::removeTranslator(&texts);
    ASSERT_EQ(m_requests.size(), 1U);
    // The click on radio button 1 must have replaced the default that was checked when the dialog
    // opened.
    EXPECT_EQ(m_requests[0].useType, EHotkeyUseObjectType::UseOnYourself);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// Tab enters the object dialog at "Select object" and goes once round the use types the object
// allows and the buttons that can act; Space picks the use type Return assigns.
TEST_F(AssignObjectDialogTest, TabGoesRoundTheUseTypesTheObjectAllowsAndSpacePicksWhatReturnAssigns)
{
    struct TObjectCase
    {
        const char* name;
        quint16 typeId;
        // The stops that follow "Select object", in Tab order. The round ends where it began, so
        // that button comes last.
        QStringList stops;
    };
    // The use types an object does not allow are left out of its list: 4 for the rope, and 1 to 3
    // for the helm.
    const TObjectCase cases[] = {
        {"a rope, used in every way but worn",
         KIT_ROPE,
         {"useTypeRadioButton0", "useTypeRadioButton1", "useTypeRadioButton2", "useTypeRadioButton3", "okButton",
          "applyButton", "closeButton", "selectObjectButton"}},
        {"a helm, used or worn",
         KIT_HELM,
         {"useTypeRadioButton0", "useTypeRadioButton4", "okButton", "applyButton", "closeButton",
          "selectObjectButton"}},
    };
    for (const TObjectCase& objectCase : cases) {
        SCOPED_TRACE(objectCase.name);
        m_pDialog->assignFromObjectContext(4, plainObject(objectCase.typeId), false);
        ASSERT_TRUE(dialogShows(*m_pDialog));
        // The first Tab only brings the focus into the dialog; the round is counted from there.
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(findItem(m_pDialog->dialogItem(), QStringLiteral("selectObjectButton"))->hasActiveFocus());
        expectTabRoundBothWays(objectCase.stops);
        // Closing makes the next case start without focus in the dialog, and it must request
        // nothing: the single request expected at the end is the one made by Return.
        m_pDialog->onCloseClicked();
    }

    m_pDialog->assignFromObjectContext(4, plainObject(KIT_ROPE), false);
    // The three Tabs go to "Select object", to use type 0 and to use type 1. Space then picks type
    // 1, UseOnYourself, in place of the rope's default.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Space);
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-object-use-type-focus"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_requests.size(), 1U);
    EXPECT_EQ(m_requests[0].useType, EHotkeyUseObjectType::UseOnYourself);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// Shared by the spell, passive-ability and text dialogs. Each test creates its dialog as a local,
// so it is gone before TearDown, while the storages it points to are members and outlive it.
class AssignSpellAndTextDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        provideDialogImages(marok::test::graphicsResourcesFile());
        // The names and captions the tests compare, such as "Bar 2 button 05", come from this
        // translator, so it goes in before a dialog is created.
        QCoreApplication::installTranslator(&m_texts);
        showWindow();
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_texts);
        DialogViewTest::TearDown();
    }

    using TSpellRequest = std::tuple<TActionButtonID, quint16, QString>;
    using TTextRequest = std::tuple<TActionButtonID, QString, bool>;

    // The requests the dialog makes from now on, for as long as the test runs.
    const std::vector<TSpellRequest>& recordRequests(marok::gamewindow::TAssignSpellActionDialogController& dialog)
    {
        // The connection lasts as long as the dialog. The returned reference is to the fixture's
        // own vector, so a test sees later requests in it without asking again.
        QObject::connect(&dialog, &marok::gamewindow::TAssignSpellActionDialogController::requestAssignSpell,
                         [this](TActionButtonID button, quint16 spell, QString parameters) {
                             m_spellRequests.emplace_back(button, spell, parameters);
                         });
        return m_spellRequests;
    }
    const std::vector<TTextRequest>& recordRequests(marok::gamewindow::TAssignTextActionDialogController& dialog)
    {
        QObject::connect(&dialog, &marok::gamewindow::TAssignTextActionDialogController::requestAssignText,
                         [this](TActionButtonID button, QString text, bool send) {
                             m_textRequests.emplace_back(button, text, send);
                         });
        return m_textRequests;
    }

    marok::game::TSpellInfoStorage m_spells;
    marok::game::TPassiveAbilityInfoStorage m_passives;
    marok::test::TActionBarTexts m_texts;
    std::vector<TSpellRequest> m_spellRequests;
    std::vector<TTextRequest> m_textRequests;
};

TEST_F(AssignSpellAndTextDialogTest, SpellSelectionParametersAndRequests)
{
    marok::gamewindow::TAssignSpellActionDialogController dialog(&m_spells, 2, &engine(), m_pDialogPlaceholder);
    const std::vector<TSpellRequest>& requests = recordRequests(dialog);
    dialog.openWithAction(5, 9, QStringLiteral("Rat"));
    ASSERT_TRUE(dialogShows(dialog));
    // The bar number comes from the constructor, the button from the call that opened the dialog.
    EXPECT_EQ(dialog.getButtonName(), QStringLiteral("Bar 2 button 05"));
    EXPECT_EQ(dialog.dialogItem()->property("caption").toString(), QStringLiteral("[spell for Bar 2 button 05]"));
    // The caption has to change while the dialog is open, without opening it again. The short one
    // has no text here and so appears as its id.
    dialog.setShowActionBarTarget(false);
    EXPECT_EQ(dialog.dialogItem()->property("caption").toString(),
              QStringLiteral("actionbar_assign_spell_dialog_caption_short"));
    dialog.setShowActionBarTarget(true);

    // Spell 9 is the one the dialog was opened with, so selecting it again is no change and "Rat"
    // stays.
    dialog.spellSelected(9);
    EXPECT_EQ(dialog.getSpellParameters(), QStringLiteral("Rat")) << "the selected spell keeps its parameters";
    dialog.spellSelected(1);
    EXPECT_EQ(dialog.getSpellParameters(), QString()) << "another spell empties them";

    QSignalSpy filterChanges(&dialog, &marok::gamewindow::TAssignSpellActionDialogController::spellFilterChanged);
    // The filter starts switched on, so this writes the value it already has.
    dialog.setShowOnlyKnownSpells(true);
    EXPECT_EQ(filterChanges.count(), 0) << "writing the current value emits nothing";
    dialog.setShowOnlyKnownSpells(false);
    EXPECT_EQ(filterChanges.count(), 1);
    EXPECT_GT(dialog.spellListProxy().rowCount(), 100) << "the unknown spells are listed too";
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-spell"));

    // Ids from QML that are no spell change nothing.
    marok::test::TMessageCapture capture;
    dialog.spellSelected(9999);
    // 9999 fits a 16-bit spell id but is no spell. 70000 does not fit: cut to 16 bits it would
    // become 4464, so the range has to be checked before the conversion.
    dialog.spellSelected(70000);
    // Both ids are refused with a warning each, and the earlier choice of spell 1 remains.
    EXPECT_EQ(dialog.getSelectedSpell(), 1);
    EXPECT_EQ(capture.warnings().size(), 2);

    dialog.onApplyClicked(QString());
    ASSERT_EQ(requests.size(), 1U);
    // Spell 1 goes out for button 5 with empty parameters; the "Rat" of the spell before must not
    // come back.
    EXPECT_EQ(requests[0], std::make_tuple(5U, quint16(1), QString()));

    // Without a selection nothing is requested, and OK still closes.
    dialog.onCloseClicked();
    dialog.openWithAction(6, 0, QString());
    // Spell 0 stands for no selection, and a parameter text alone does not make a request.
    dialog.onOkClicked(QStringLiteral("x"));
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_FALSE(dialog.isDialogOpen());
}

TEST_F(AssignSpellAndTextDialogTest, PassiveAbilitySelectionAndRequests)
{
    marok::gamewindow::TAssignPassiveAbilityActionDialogController dialog(3, &engine(), m_pDialogPlaceholder,
                                                                          &m_passives);
    std::vector<std::pair<TActionButtonID, quint8>> requests;
    QObject::connect(&dialog,
                     &marok::gamewindow::TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility,
                     [&](TActionButtonID button, quint8 ability) { requests.emplace_back(button, ability); });
    dialog.openForButton(12);
    ASSERT_TRUE(dialogShows(dialog));
    // openForButton selects the first row by itself, so OK can assign without a click in the list.
    EXPECT_EQ(dialog.getSelectedPassiveAbility(), marok::game::PassiveAbilityGiftOfLife) << "the list's first row";
    EXPECT_EQ(dialog.getPassiveAbilityListIndex(), 0U);
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-passive-ability"));

    marok::test::TMessageCapture capture;
    // 300 is beyond the 8 bits of an ability id and would become 44 if it were cut; 77 fits but is
    // no ability. Each leaves the selection alone and logs one warning.
    dialog.passiveAbilitySelected(300);
    dialog.passiveAbilitySelected(77);
    EXPECT_EQ(dialog.getSelectedPassiveAbility(), marok::game::PassiveAbilityGiftOfLife);
    EXPECT_EQ(capture.warnings().size(), 2);

    dialog.onOkClicked();
    EXPECT_EQ(requests,
              (std::vector<std::pair<TActionButtonID, quint8>>{{12U, marok::game::PassiveAbilityGiftOfLife}}));
    EXPECT_FALSE(dialog.isDialogOpen());
    // The request above still carried the ability, so the selection is reset only after it was
    // sent.
    EXPECT_EQ(dialog.getSelectedPassiveAbility(), 0) << "closing resets the selection";
    // Unlike openForButton, opening with ability 0 selects no first row, which leaves Apply
    // nothing to request.
    dialog.openWithAction(12, 0);
    dialog.onApplyClicked();
    EXPECT_EQ(requests.size(), 1U) << "no selection, no request";
}

TEST_F(AssignSpellAndTextDialogTest, TextDialogRequestsWhatTheViewHolds)
{
    marok::gamewindow::TAssignTextActionDialogController dialog(1, &engine(), m_pDialogPlaceholder);
    const std::vector<TTextRequest>& requests = recordRequests(dialog);
    dialog.openForButton(6);
    ASSERT_TRUE(dialogShows(dialog));
    EXPECT_TRUE(
        findItem(dialog.dialogItem(), QStringLiteral("sendAutomaticallyCheckBox"))->property("checked").toBool());
    // Typed without a click first: the dialog opens with the focus in its text field.
    typeLatin1(QStringLiteral("hello"));
    // The box starts checked, so one click clears it and the request below carries false.
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("sendAutomaticallyCheckBox")));
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-text"));
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("okButton")));
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0], std::make_tuple(6U, QStringLiteral("hello"), false));
    EXPECT_FALSE(dialog.isDialogOpen());
}

// Spaces alone say nothing: Ok asks for the button's text to be cleared, as with an empty field,
// instead of a text that the chat would never send and the button's row could not show.
TEST_F(AssignSpellAndTextDialogTest, TextDialogTakesATextOfOnlySpacesAsNoText)
{
    marok::gamewindow::TAssignTextActionDialogController dialog(1, &engine(), m_pDialogPlaceholder);
    const std::vector<TTextRequest>& requests = recordRequests(dialog);
    dialog.openForButton(6);
    ASSERT_TRUE(dialogShows(dialog));
    typeLatin1(QStringLiteral("   "));
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("okButton")));
    ASSERT_EQ(requests.size(), 1U);
    // The text arrives empty and not as three spaces. The flag stays true, because the box was not
    // touched.
    EXPECT_EQ(requests[0], std::make_tuple(6U, QString(), true));
}

// The spell dialog as the player opens it for a spell: Tab from its first control, the spell
// list, goes once through the list, the filter, the parameters where the spell takes some and the
// buttons that can act, each drawing its focus; the arrows then choose the spell Return assigns.
TEST_F(AssignSpellAndTextDialogTest, TabGoesRoundTheSpellDialogAndTheArrowsChooseTheSpellReturnAssigns)
{
    marok::gamewindow::TAssignSpellActionDialogController dialog(&m_spells, 2, &engine(), m_pDialogPlaceholder);
    const std::vector<TSpellRequest>& requests = recordRequests(dialog);
    // Lists the unknown spells too, so the rows do not depend on which spells count as known.
    dialog.setShowOnlyKnownSpells(false);
    struct TSpellCase
    {
        const char* name;
        quint16 spell;
        QStringList stops;
    };
    // The stops after the list, which comes last because the round ends there. The parameters
    // field is a stop only for spell 9, and without a spell OK and Apply drop out because they
    // have nothing to assign.
    const TSpellCase cases[] = {
        {"a spell with parameters",
         9,
         {"showOnlyKnownSpellsCheckBox", "parametersField", "okButton", "applyButton", "closeButton", "spellList"}},
        {"a spell without", 1, {"showOnlyKnownSpellsCheckBox", "okButton", "applyButton", "closeButton", "spellList"}},
        {"no spell chosen", 0, {"showOnlyKnownSpellsCheckBox", "closeButton", "spellList"}},
    };
    for (const TSpellCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        dialog.openWithAction(5, testCase.spell, QString());
        ASSERT_TRUE(dialogShows(dialog));
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(findItem(dialog.dialogItem(), QStringLiteral("spellList"))->hasActiveFocus())
            << "Tab enters the dialog at its list";
        expectTabRoundBothWays(testCase.stops);
        // Leaves each case without a request; the count of 1 at the end relies on it.
        dialog.onCloseClicked();
    }

    // The arrows go down and up the list, Return assigns what it shows chosen.
    dialog.openWithAction(5, 0, QString());
    QTest::keyClick(&window(), Qt::Key_Tab);
    // Reads the id through the proxy, so a row number means the row as the view shows it and not
    // its place in the model underneath.
    const auto spellAtRow = [&](int row) {
        return quint16(
            dialog.spellListProxy().index(row, 0).data(marok::gamewindow::TSpellListDataModel::SpellIdRole).toUInt());
    };
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(dialog.getSelectedSpell(), spellAtRow(0)) << "the first row, from no choice";
    // From row 0, two steps down lead to row 2 and one up back to row 1, the row expected below.
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Up);
    EXPECT_EQ(dialog.getSelectedSpell(), spellAtRow(1));
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-spell-list-focus"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 1U);
    // Element 1 of the recorded tuple is the spell id. It is the highlighted row that Return
    // assigns, with the focus still in the list.
    EXPECT_EQ(std::get<1>(requests[0]), spellAtRow(1));
    EXPECT_FALSE(dialog.isDialogOpen());
}

// The text dialog opens in its field; Tab goes once round it, the check box and the buttons, and
// Space on the box changes what Return sends.
TEST_F(AssignSpellAndTextDialogTest, TabGoesRoundTheTextDialogAndSpaceSetsTheBoxReturnSends)
{
    marok::gamewindow::TAssignTextActionDialogController dialog(1, &engine(), m_pDialogPlaceholder);
    const std::vector<TTextRequest>& requests = recordRequests(dialog);
    dialog.openForButton(6);
    ASSERT_TRUE(dialogShows(dialog));
    // The focus may arrive only after the dialog shows; keys typed before that would miss the
    // field.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return findItem(dialog.dialogItem(), QStringLiteral("textField"))->hasActiveFocus(); }));
    typeLatin1(QStringLiteral("hi"));
    // The round starts and ends in the text field, so the single Tab that follows lands on the
    // check box.
    expectTabRoundBothWays({"sendAutomaticallyCheckBox", "okButton", "applyButton", "closeButton", "textField"});
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("assign-text-checkbox-focus"));
    QTest::keyClick(&window(), Qt::Key_Space);
    // Return works as OK with the focus still on the check box, after Space has switched the box
    // from checked to unchecked.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 1U);
    // "hi" must have survived the rounds of Tab: the keys moved the focus and put nothing into the
    // field.
    EXPECT_EQ(requests[0], std::make_tuple(6U, QStringLiteral("hi"), false));
}

}  // namespace assigndialogs_test
