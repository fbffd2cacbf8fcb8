/*
 * Requests about the game window travel as small objects: a constructor stores its arguments, the
 * getters hand them back, and nothing here changes them afterwards or carries them out. Each class
 * hands its own TYPE_ID to TGameActionSimple, so the id tells these actions apart. Ids and indexes
 * are stored without a range check, so the sender has to supply values that exist.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

#include <utility>

// The game window: widgets, sidebars, battle lists, action bars, screenshots.

namespace marok::gameactions {

// The sidebar is optional. A reader has to compare getSidebarId() with NO_PARTICULAR_SIDEBAR
// before treating it as a real sidebar.
class TGameActionToggleWidget : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 72;
    TGameActionToggleWidget(int widgetType, int sidebarId = NO_PARTICULAR_SIDEBAR)
        : TGameActionSimple(TYPE_ID)
        , m_widgetType(widgetType)
        , m_sidebarId(sidebarId)
    {
    }
    int getWidgetType() const { return m_widgetType; }
    int getSidebarId() const { return m_sidebarId; }
    // Since 255 marks the missing choice, it cannot also be the id of a real sidebar.
    static constexpr int NO_PARTICULAR_SIDEBAR = 255;

private:
    int m_widgetType;
    int m_sidebarId;
};

class TGameActionOpenContainerInSpecificSidebar : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 73;
    // The container id is held in 8 bits, so a larger number loses its upper bits on the way in:
    // 300 arrives as 44. Leaving it out gives 0, which a reader cannot tell from an explicit 0.
    explicit TGameActionOpenContainerInSpecificSidebar(quint32 sidebarId, quint8 containerId = 0)
        : TGameActionSimple(TYPE_ID)
        , m_sidebarId(sidebarId)
        , m_containerId(containerId)
    {
    }
    quint32 getSidebarId() const { return m_sidebarId; }
    quint8 getContainerId() const { return m_containerId; }

private:
    quint32 m_sidebarId;
    quint8 m_containerId;
};

class TGameActionOpenSecondaryBattleListInSpecificSidebar : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 74;
    explicit TGameActionOpenSecondaryBattleListInSpecificSidebar(quint32 sidebarId, quint8 battleListId = 0)
        : TGameActionSimple(TYPE_ID)
        , m_sidebarId(sidebarId)
        , m_battleListId(battleListId)
    {
    }
    quint32 getSidebarId() const { return m_sidebarId; }
    quint8 getBattleListId() const { return m_battleListId; }

private:
    quint32 m_sidebarId;
    quint8 m_battleListId;
};

class TGameActionMakeBattleListPrimary : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 75;
    // The battle list id is 32 bits wide here, while the action that opens a secondary list keeps
    // 8, so only 0 to 255 can be named by both.
    explicit TGameActionMakeBattleListPrimary(quint32 battleListId)
        : TGameActionSimple(TYPE_ID)
        , m_battleListId(battleListId)
    {
    }
    quint32 getBattleListId() const { return m_battleListId; }

private:
    quint32 m_battleListId;
};

// Holds no wanted state, so sending it twice asks for two flips rather than repeating one setting.
class TGameActionToggleCreatureHudsVisible : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 101;
    TGameActionToggleCreatureHudsVisible()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionToggleActionBar : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 232;
    explicit TGameActionToggleActionBar(quint32 actionBarId)
        : TGameActionSimple(TYPE_ID)
        , m_actionBarId(actionBarId)
    {
    }
    quint32 getActionBarId() const { return m_actionBarId; }

private:
    quint32 m_actionBarId;
};

class TGameActionToggleActionBars : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 233;
    // Takes a group number, not an action bar id. Both are quint32, so only the choice of class
    // (232 for one bar, 233 for a group) keeps them apart.
    explicit TGameActionToggleActionBars(quint32 group)
        : TGameActionSimple(TYPE_ID)
        , m_group(group)
    {
    }
    quint32 getGroup() const { return m_group; }

private:
    quint32 m_group;
};

class TGameActionActionButtonTriggered : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 234;
    TGameActionActionButtonTriggered(quint8 actionBar, int buttonIndex)
        : TGameActionSimple(TYPE_ID)
        , m_actionBar(actionBar)
        , m_buttonIndex(buttonIndex)
    {
    }
    quint8 getActionBar() const { return m_actionBar; }
    int getButtonIndex() const { return m_buttonIndex; }

private:
    quint8 m_actionBar;
    int m_buttonIndex;
};

class TGameActionTakeManualScreenshot : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 266;
    TGameActionTakeManualScreenshot()
        : TGameActionSimple(TYPE_ID)
    {
    }
    // Replaces the inherited answer with a constant true, so this request is allowed even while
    // something else holds the keyboard focus. The automatic screenshot keeps the inherited
    // answer.
    bool isAllowedWhileKeyboardFocusTaken() const override { return true; }
};

class TGameActionTakeAutomaticScreenshot : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 267;
    explicit TGameActionTakeAutomaticScreenshot(quint32 kind)
        : TGameActionSimple(TYPE_ID)
        , m_kind(kind)
    {
    }
    quint32 getKind() const { return m_kind; }

private:
    quint32 m_kind;
};

}  // namespace marok::gameactions
