/*
 * Fills the shared context menu with the status bar's positions, styles, shown values and two
 * client options, then opens it. What the entries show is read while the menu is built, but a
 * chosen entry works on the storage or option value of that later moment. For this,
 * statusBarStorageChange wraps each storage change in a callback that fetches the storage anew.
 * The table behind statusBarSlot ties a display index to its flag and menu text.
 */
#include "gamewindow/statusbar/statusbarcontextmenu.h"

#include "config/clientoptions.h"
#include "game/statusbarstorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "gamewindow/statusbar/statusbarslots.h"

namespace marok::gamewindow {

namespace {

using game::TStatusbarStorage;

// A choice among values of the storage (a position, a style) and the text of its entry.
template <typename TValue>
struct TStatusBarChoiceEntry
{
    TValue value;
    // A translation id, looked up when the menu is built and not when the table is.
    const char* textId;
};

using TStatusBarPositionEntry = TStatusBarChoiceEntry<TStatusbarStorage::EPosition>;
using TStatusBarStyleEntry = TStatusBarChoiceEntry<TStatusbarStorage::EStyle>;

// The order here is the order in the menu; the entry for the current position is left out there.
constexpr TStatusBarPositionEntry STATUSBAR_POSITION_ENTRIES[] = {
    {TStatusbarStorage::TOP, "statusbar_position_top"},
    {TStatusbarStorage::LEFT, "statusbar_position_left"},
    {TStatusbarStorage::RIGHT, "statusbar_position_right"},
    {TStatusbarStorage::BOTTOM, "statusbar_position_bottom"},
};

constexpr TStatusBarStyleEntry STATUSBAR_STYLE_ENTRIES[] = {
    {TStatusbarStorage::DEFAULT, "statusbar_style_default"},
    {TStatusbarStorage::COMPACT, "statusbar_style_compact"},
    {TStatusbarStorage::LARGE, "statusbar_style_large"},
    {TStatusbarStorage::PARALLEL, "statusbar_style_parallel"},
};

// Runs the change on the storage of the moment, which announces it as the user's.
std::function<void()> statusBarStorageChange(const TStatusBarStorageSource& currentStorage,
                                             std::function<void(TStatusbarStorage&)> change)
{
    // The callback runs after this function has returned, so it holds its own copies of the source
    // and the change. If no storage exists by then, the choice has no effect.
    return [currentStorage, change = std::move(change)] {
        const auto pStorage = currentStorage();
        if (!pStorage)
            return;
        change(*pStorage);
    };
}

// One entry per choice but the current one; choosing it stores its value with `store`.
template <typename TValue, std::size_t COUNT>
void addStatusBarChoiceEntries(TContextMenuController& menu, const TStatusBarChoiceEntry<TValue> (&entries)[COUNT],
                               TValue current, QObject* pContext, const TStatusBarStorageSource& currentStorage,
                               void (TStatusbarStorage::*store)(TValue))
{
    for (const TStatusBarChoiceEntry<TValue>& entry : entries) {
        // With LEFT as the current position, the menu offers top, right and bottom.
        if (entry.value == current)
            continue;
        // A copy of its own, so the callback carries the bare value together with the setter to
        // call.
        const TValue value = entry.value;
        addMenuEntry(menu, qtTrId(entry.textId), pContext,
                     statusBarStorageChange(currentStorage,
                                            [value, store](TStatusbarStorage& changed) { (changed.*store)(value); }));
    }
}

void addStatusBarOptionEntry(TContextMenuController& menu, const char* textId, config::EClientOption option,
                             const std::shared_ptr<config::TClientOptions>& pClientOptions, QObject* pContext)
{
    // This value is just for the check mark. The callback reads the option again and flips what it
    // finds then, and its shared pointer keeps the options alive until the entry is gone.
    const bool checked = pClientOptions && pClientOptions->getBoolOption(option);
    addCheckableMenuEntry(menu, textId, checked, pContext, [pClientOptions, option] {
        if (pClientOptions)
            pClientOptions->setBoolOption(option, !pClientOptions->getBoolOption(option));
    });
}

}  // namespace

const TStatusBarSlot* statusBarSlot(int displayIndex)
{
    // Rows are found by position, so their order is the order of the display indexes and of the
    // menu. More rows than DISPLAY_SLOT_COUNT do not compile. The table is static, so returned
    // pointers stay valid and are not to be freed.
    static constexpr TStatusBarSlot SLOTS[TStatusBarController::DISPLAY_SLOT_COUNT] = {
        {TStatusbarStorage::SHOW_EXPERIENCE, 1, "statusbar_show_level"},
        {TStatusbarStorage::SHOW_MAGIC_LEVEL, 4, "statusbar_show_magic_level"},
        {TStatusbarStorage::SHOW_AXE_FIGHTING, 14, "statusbar_show_axe_fighting"},
        {TStatusbarStorage::SHOW_CLUB_FIGHTING, 12, "statusbar_show_club_fighting"},
        {TStatusbarStorage::SHOW_DISTANCE_FIGHTING, 11, "statusbar_show_distance_fighting"},
        {TStatusbarStorage::SHOW_FIST_FIGHTING, 15, "statusbar_show_fist_fighting"},
        {TStatusbarStorage::SHOW_SHIELDING, 10, "statusbar_show_shielding"},
        {TStatusbarStorage::SHOW_SWORD_FIGHTING, 13, "statusbar_show_sword_fighting"},
        {TStatusbarStorage::SHOW_FISHING, 16, "statusbar_show_fishing"},
    };
    // With nine slots, 0 to 8 would be valid; -1 or 9 gives null, which callers with an unchecked
    // index must expect.
    if (displayIndex < 0 || displayIndex >= TStatusBarController::DISPLAY_SLOT_COUNT)
        return nullptr;
    return &SLOTS[displayIndex];
}

void showStatusBarContextMenu(const TStatusbarStorage& storage,
                              const std::shared_ptr<config::TClientOptions>& pClientOptions, QObject* pContext,
                              TStatusBarStorageSource currentStorage)
{
    // The menu is shared, so it is taken over emptied of earlier entries. Without one there is
    // nothing to fill and the call ends quietly.
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    TContextMenuController& menu = *pMenu;
    // `storage` is read during this call alone and is not captured; the callbacks get
    // `currentStorage` instead, so they do not depend on this object living on.
    addStatusBarChoiceEntries(menu, STATUSBAR_POSITION_ENTRIES, storage.position(), pContext, currentStorage,
                              &TStatusbarStorage::setPosition);
    menu.addSeparator();
    addStatusBarChoiceEntries(menu, STATUSBAR_STYLE_ENTRIES, storage.style(), pContext, currentStorage,
                              &TStatusbarStorage::setStyle);
    menu.addSeparator();
    for (int index = 0; index < TStatusBarController::DISPLAY_SLOT_COUNT; ++index) {
        // The loop stays within the table's bounds, so the pointer is not null here.
        const TStatusBarSlot& slot = *statusBarSlot(index);
        const TStatusbarStorage::EShowFlag flag = slot.showFlag;
        addCheckableMenuEntry(menu, slot.menuTextId, storage.showFlag(flag), pContext,
                              statusBarStorageChange(currentStorage, [flag](TStatusbarStorage& changed) {
                                  // Flips the flag as it stands when the entry is chosen, which
                                  // may differ from the check mark if it changed while the menu
                                  // was open.
                                  changed.setShowFlag(flag, !changed.showFlag(flag));
                              }));
    }
    menu.addSeparator();
    addStatusBarOptionEntry(menu, "optionsmenu_statusbar_enabled", config::EClientOption::StatusBarEnabled,
                            pClientOptions, pContext);
    addStatusBarOptionEntry(menu, "optionsmenu_statuspanel_enabled", config::EClientOption::StatusPanelEnabled,
                            pClientOptions, pContext);
    // Comes last, once all entries and separators are in place.
    menu.showContextMenu();
}

}  // namespace marok::gamewindow
