#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// The dialogs of the smaller features: prey, tournaments, exaltation, the skill wheel, the daily
// reward, news and highscores.

namespace marok::gameactions {

struct TExaltationResult
{
    quint8 kind = 0;
    quint16 leftObjectTypeId = 0;
    quint16 rightObjectTypeId = 0;
    quint8 tier = 0;
    bool success = false;
};

struct TSkillWheel
{
    quint32 vocation = 0;
    std::vector<quint16> points;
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

class TGameActionCollectPickItemsDailyReward : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 243;
    explicit TGameActionCollectPickItemsDailyReward(std::vector<quint32> items)
        : TGameActionSimple(TYPE_ID)
        , m_items(std::move(items))
    {
    }
    std::vector<quint32> getItems() const { return m_items; }

private:
    std::vector<quint32> m_items;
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

class TGameActionOpenTournamentTicketConfigurationDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 249;
    TGameActionOpenTournamentTicketConfigurationDialog(quint32 tournamentId, quint32 ticketType)
        : TGameActionSimple(TYPE_ID)
        , m_tournamentId(tournamentId)
        , m_ticketType(ticketType)
    {
    }
    quint32 getTournamentId() const { return m_tournamentId; }
    quint32 getTicketType() const { return m_ticketType; }

private:
    quint32 m_tournamentId;
    quint32 m_ticketType;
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
    TGameActionExaltationForgeFusion(quint32 objectTypeId, quint32 tier)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    quint32 getTier() const { return m_tier; }

private:
    quint32 m_objectTypeId;
    quint32 m_tier;
};

class TGameActionExaltationForgeTransfer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 294;
    TGameActionExaltationForgeTransfer(quint32 sourceObjectTypeId, quint32 targetObjectTypeId)
        : TGameActionSimple(TYPE_ID)
        , m_sourceObjectTypeId(sourceObjectTypeId)
        , m_targetObjectTypeId(targetObjectTypeId)
    {
    }
    quint32 getSourceObjectTypeId() const { return m_sourceObjectTypeId; }
    quint32 getTargetObjectTypeId() const { return m_targetObjectTypeId; }

private:
    quint32 m_sourceObjectTypeId;
    quint32 m_targetObjectTypeId;
};

class TGameActionShowExaltationResultDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 298;
    explicit TGameActionShowExaltationResultDialog(TExaltationResult result)
        : TGameActionSimple(TYPE_ID)
        , m_result(std::move(result))
    {
    }
    TExaltationResult getResult() const { return m_result; }

private:
    TExaltationResult m_result;
};

class TGameActionOpenOrUpdateSkillWheelDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 305;
    explicit TGameActionOpenOrUpdateSkillWheelDialog(TSkillWheel skillWheel)
        : TGameActionSimple(TYPE_ID)
        , m_skillWheel(std::move(skillWheel))
    {
    }
    TSkillWheel getSkillWheel() const { return m_skillWheel; }

private:
    TSkillWheel m_skillWheel;
};

class TGameActionSaveSkillWheel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 310;
    explicit TGameActionSaveSkillWheel(TSkillWheel skillWheel)
        : TGameActionSimple(TYPE_ID)
        , m_skillWheel(std::move(skillWheel))
    {
    }
    TSkillWheel getSkillWheel() const { return m_skillWheel; }

private:
    TSkillWheel m_skillWheel;
};

}  // namespace marok::gameactions
