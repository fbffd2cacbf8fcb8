#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace marok::config {

struct TActionButtonTrigger
{
    uint8_t actionBar = 0;
    int buttonIndex = 0;
};

enum class EActionBarSide { None, Bottom, Left, Right };

// What describing a hotkey action needs from the input subsystem (which named actions trigger
// an action-bar button) and from the action-bar manager (where each bar sits). The input
// subsystem installs its own catalogue once its action table exists.
class IHotkeyActionCatalogue
{
public:
    virtual ~IHotkeyActionCatalogue() = default;

    virtual std::optional<TActionButtonTrigger> actionButtonTrigger(const QString& actionName) const = 0;
    virtual EActionBarSide actionBarSide(uint8_t actionBar) const = 0;
};

// Recognises "TriggerActionButton_<bar>.<button>" names for bars 1 to 9 and buttons 1 to 50,
// the button triggers of the hotkey action table, and places bars 1 to 3 at the bottom, 4 to 6 left and 7 to 9
// right.
class TStandardHotkeyActionCatalogue : public IHotkeyActionCatalogue
{
public:
    std::optional<TActionButtonTrigger> actionButtonTrigger(const QString& actionName) const override;
    EActionBarSide actionBarSide(uint8_t actionBar) const override;
};

// The catalogue that TMarokHotkeyActionSetting::descriptionText() uses. GUI thread only.
const IHotkeyActionCatalogue& hotkeyActionCatalogue();
// An empty pointer restores the standard catalogue.
void setHotkeyActionCatalogue(std::shared_ptr<const IHotkeyActionCatalogue> catalogue);

}  // namespace marok::config
