#pragma once

#include <QString>

#include <cstdint>

namespace marok::config {

class IHotkeyActionCatalogue;

enum class EHotkeyUseObjectType : int {
    Use = 0,
    UseOnYourself = 1,
    UseOnTarget = 2,
    SelectUseTarget = 3,
    Equip = 4,
};

// What a hotkey or an action-bar button triggers: a chat text, a named game action, the use
// of an object or a passive ability. A setting with none of them is empty.
class TMarokHotkeyActionSetting
{
public:
    QString chatText;
    bool sendAutomatically = false;
    QString gameActionName;
    EHotkeyUseObjectType useType = EHotkeyUseObjectType::Use;
    uint16_t objectTypeId = 0;
    bool liquidTypePresent = false;
    uint8_t liquidType = 0;
    bool upgradeTierPresent = false;
    uint8_t upgradeTier = 0;
    bool smartMode = false;
    uint8_t passiveAbility = 0;

    // An object other than 0 replaces a chat text: one setting never does both.
    void setObject(uint16_t objectTypeId);
    void setObjectWithLiquidType(uint16_t objectTypeId, uint8_t liquidType);
    void setObjectWithUpgradeTier(uint16_t objectTypeId, uint8_t upgradeTier);

    bool hasLiquid() const;
    bool hasUpgradeTier() const;
    bool isEmpty() const;
    bool isPlayerMovementAction() const;

    // The text shown for the setting on the hotkeys page, the action bars and their tooltips.
    QString descriptionText() const;
    QString descriptionText(const IHotkeyActionCatalogue& catalogue) const;

    bool operator==(const TMarokHotkeyActionSetting& other) const;
    bool operator!=(const TMarokHotkeyActionSetting& other) const { return !(*this == other); }
};

}  // namespace marok::config
