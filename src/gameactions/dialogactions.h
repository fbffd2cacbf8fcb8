#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <array>
#include <utility>
#include <vector>

// The dialogs of the smaller features: prey, tournaments, exaltation, the skill wheel, the daily
// reward, news and highscores.

// The outcome of a fusion or transfer, as the forge's result dialog shows it. It belongs to the
// forge, but lives here so that the action carrying it needs nothing above this component.
namespace marok::exaltation {

struct TExaltationResultInfo
{
    bool isFusion = false;
    bool wasSuccessful = false;
    quint16 inputObjectTypeId = 0;
    quint8 inputObjectUpgradeTier = 0;
    quint16 resultObjectTypeId = 0;
    quint8 resultObjectUpgradeTier = 0;
    // One of the fusion-bonus effects, 0 (none) to 8.
    int fusionBonus = 0;
    quint16 coreCount = 0;
    quint16 bonusObjectTypeId = 0;
    quint8 bonusObjectUpgradeTier = 0;
};

}  // namespace marok::exaltation

namespace marok::gameactions {

// Points per tile of the skill wheel, in tile order. Values from the server are kept as sent,
// even above a tile's maximum; the dialog's model judges them.
constexpr int SKILL_WHEEL_TILE_COUNT = 36;
using TSkillWheelTilePoints = std::array<int, SKILL_WHEEL_TILE_COUNT>;

// The skill wheel's plain actions: no wheel is available (the dialog warns), none is available
// but a preview is offered, and the player asks for the own wheel. 308, a creature's wheel, is a
// TGameActionCreature.
constexpr int NO_SKILL_WHEEL_ACTION_ID = 306;
constexpr int NO_SKILL_WHEEL_PREVIEW_OFFERED_ACTION_ID = 307;
constexpr int REQUEST_CREATURE_SKILL_WHEEL_ACTION_ID = 308;
constexpr int REQUEST_OWN_SKILL_WHEEL_ACTION_ID = 309;

// A wheel as the server shows it, for the skill-wheel dialog to open or refresh.
struct TSkillWheelDialogData
{
    // 0 read only, 1 edit, 2 add points.
    int openMode = 0;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    quint8 vocation = 0;
    quint32 creatureId = 0;
    quint32 totalPoints = 0;
    TSkillWheelTilePoints tilePoints{};
};

class TGameActionPreySystem : public TGameActionSimple
{
public:
    TGameActionPreySystem(int typeId, quint32 slot)
        : TGameActionSimple(typeId)
        , m_slot(slot)
    {
    }
    quint32 getSlot() const { return m_slot; }

private:
    quint32 m_slot;
};

class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem
{
public:
    static constexpr int TYPE_ID = 205;
    TGameActionSelectPreyMonsterFromList(quint32 slot, quint32 raceId)
        : TGameActionPreySystem(TYPE_ID, slot)
        , m_raceId(raceId)
    {
    }
    quint32 getRaceId() const { return m_raceId; }

private:
    quint32 m_raceId;
};

class TGameActionChangeAutoPreyExtendType : public TGameActionPreySystem
{
public:
    static constexpr int TYPE_ID = 207;
    TGameActionChangeAutoPreyExtendType(quint32 slot, quint32 extendType)
        : TGameActionPreySystem(TYPE_ID, slot)
        , m_extendType(extendType)
    {
    }
    quint32 getExtendType() const { return m_extendType; }

private:
    quint32 m_extendType;
};

class TGameActionSelectPreyMonsterFromBestiary : public TGameActionPreySystem
{
public:
    static constexpr int TYPE_ID = 209;
    TGameActionSelectPreyMonsterFromBestiary(quint32 slot, quint32 raceId)
        : TGameActionPreySystem(TYPE_ID, slot)
        , m_raceId(raceId)
    {
    }
    quint32 getRaceId() const { return m_raceId; }

private:
    quint32 m_raceId;
};

class TGameActionOpenPreyDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 82;
    explicit TGameActionOpenPreyDialog(quint32 page)
        : TGameActionSimple(TYPE_ID)
        , m_page(page)
    {
    }
    quint32 getPage() const { return m_page; }

private:
    quint32 m_page;
};

class TGameActionOpenNewsDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 226;
    explicit TGameActionOpenNewsDialog(quint32 category)
        : TGameActionSimple(TYPE_ID)
        , m_category(category)
    {
    }
    quint32 getCategory() const { return m_category; }

private:
    quint32 m_category;
};

class TGameActionOpenNewsDialogWithCategory : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 227;
    explicit TGameActionOpenNewsDialogWithCategory(quint32 category)
        : TGameActionSimple(TYPE_ID)
        , m_category(category)
    {
    }
    quint32 getCategory() const { return m_category; }

private:
    quint32 m_category;
};

// The news of the compendium are out of date (a returning player logged in).
class TGameActionRefreshCompendiumNews : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 228;
    TGameActionRefreshCompendiumNews()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// One object the player picked from a pick-items daily reward: its appearance type and how many.
struct TDailyRewardPickedObject
{
    quint16 appearanceTypeId = 0;
    int count = 0;

    bool operator==(const TDailyRewardPickedObject& other) const
    {
        return appearanceTypeId == other.appearanceTypeId && count == other.count;
    }
};

class TGameActionCollectPickItemsDailyReward : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 243;
    explicit TGameActionCollectPickItemsDailyReward(std::vector<TDailyRewardPickedObject> items)
        : TGameActionSimple(TYPE_ID)
        , m_items(std::move(items))
    {
    }
    std::vector<TDailyRewardPickedObject> getItems() const { return m_items; }

private:
    std::vector<TDailyRewardPickedObject> m_items;
};

class TGameActionOpenTournamentDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 248;
    explicit TGameActionOpenTournamentDialog(quint32 page)
        : TGameActionSimple(TYPE_ID)
        , m_page(page)
    {
    }
    quint32 getPage() const { return m_page; }

private:
    quint32 m_page;
};

// Opens the ticket configuration for a tournament server type (1 regular, 2 restricted store),
// either to configure the ticket the account holds or to buy or redeem one.
class TGameActionOpenTournamentTicketConfigurationDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 249;
    TGameActionOpenTournamentTicketConfigurationDialog(quint32 serverType, quint32 configure)
        : TGameActionSimple(TYPE_ID)
        , m_serverType(serverType)
        , m_configure(configure)
    {
    }
    quint32 getServerType() const { return m_serverType; }
    bool isConfigure() const { return m_configure != 0; }

private:
    quint32 m_serverType;
    quint32 m_configure;
};

// The account's tournament ticket purchase state changed.
class TGameActionTournamentTicketPurchaseStateChanged : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 250;
    explicit TGameActionTournamentTicketPurchaseStateChanged(qint32 state)
        : TGameActionSimple(TYPE_ID)
        , m_state(state)
    {
    }
    qint32 getState() const { return m_state; }

private:
    qint32 m_state;
};

class TGameActionHighlightTournamentButton : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 284;
    explicit TGameActionHighlightTournamentButton(quint32 highlight)
        : TGameActionSimple(TYPE_ID)
        , m_highlight(highlight)
    {
    }
    quint32 getHighlight() const { return m_highlight; }

private:
    quint32 m_highlight;
};

class TGameActionOpenHighscoresDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 285;
    TGameActionOpenHighscoresDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionExaltationForgeFusion : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 293;
    TGameActionExaltationForgeFusion(quint16 objectTypeId, quint8 tier, quint16 resourceObjectTypeId,
                                     bool increaseSuccessChance, bool improveTierLoss)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier)
        , m_resourceObjectTypeId(resourceObjectTypeId)
        , m_increaseSuccessChance(increaseSuccessChance)
        , m_improveTierLoss(improveTierLoss)
    {
    }
    quint16 getObjectTypeId() const { return m_objectTypeId; }
    quint8 getTier() const { return m_tier; }
    quint16 getResourceObjectTypeId() const { return m_resourceObjectTypeId; }
    bool getIncreaseSuccessChance() const { return m_increaseSuccessChance; }
    bool getImproveTierLoss() const { return m_improveTierLoss; }

private:
    quint16 m_objectTypeId;
    quint8 m_tier;
    quint16 m_resourceObjectTypeId;
    bool m_increaseSuccessChance;
    bool m_improveTierLoss;
};

class TGameActionExaltationForgeTransfer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 294;
    TGameActionExaltationForgeTransfer(quint16 sourceObjectTypeId, quint8 sourceTier, quint16 targetObjectTypeId)
        : TGameActionSimple(TYPE_ID)
        , m_sourceObjectTypeId(sourceObjectTypeId)
        , m_sourceTier(sourceTier)
        , m_targetObjectTypeId(targetObjectTypeId)
    {
    }
    quint16 getSourceObjectTypeId() const { return m_sourceObjectTypeId; }
    quint8 getSourceTier() const { return m_sourceTier; }
    quint16 getTargetObjectTypeId() const { return m_targetObjectTypeId; }

private:
    quint16 m_sourceObjectTypeId;
    quint8 m_sourceTier;
    quint16 m_targetObjectTypeId;
};

class TGameActionShowExaltationResultDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 298;
    explicit TGameActionShowExaltationResultDialog(marok::exaltation::TExaltationResultInfo result)
        : TGameActionSimple(TYPE_ID)
        , m_result(std::move(result))
    {
    }
    marok::exaltation::TExaltationResultInfo getResult() const { return m_result; }

private:
    marok::exaltation::TExaltationResultInfo m_result;
};

class TGameActionOpenOrUpdateSkillWheelDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 305;
    explicit TGameActionOpenOrUpdateSkillWheelDialog(const TSkillWheelDialogData& data)
        : TGameActionSimple(TYPE_ID)
        , m_data(data)
    {
    }
    const TSkillWheelDialogData& getDialogData() const { return m_data; }

private:
    TSkillWheelDialogData m_data;
};

class TGameActionSaveSkillWheel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 310;
    explicit TGameActionSaveSkillWheel(const TSkillWheelTilePoints& tilePoints)
        : TGameActionSimple(TYPE_ID)
        , m_tilePoints(tilePoints)
    {
    }
    const TSkillWheelTilePoints& getTilePoints() const { return m_tilePoints; }

private:
    TSkillWheelTilePoints m_tilePoints;
};

}  // namespace marok::gameactions
