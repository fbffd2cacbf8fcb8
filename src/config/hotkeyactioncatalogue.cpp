/*
 * Maps action names to action-bar buttons and bars to screen sides, and holds the one catalogue
 * the program currently uses. hotkeyActionCatalogue() and setHotkeyActionCatalogue() both go
 * through the static pointer in installedCatalogue(), which starts out as the standard catalogue
 * and is never empty.
 */
#include "config/hotkeyactioncatalogue.h"

#include <QRegularExpression>

namespace marok::config {

namespace {

std::shared_ptr<const IHotkeyActionCatalogue>& installedCatalogue()
{
    static std::shared_ptr<const IHotkeyActionCatalogue> catalogue = std::make_shared<TStandardHotkeyActionCatalogue>();
    return catalogue;
}

}  // namespace

std::optional<TActionButtonTrigger> TStandardHotkeyActionCatalogue::actionButtonTrigger(const QString& actionName) const
{
    // Bars 1 to 9 with buttons 1 to 50, written without leading zeros.
    static const QRegularExpression pattern(QStringLiteral("^TriggerActionButton_([1-9])\\.([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = pattern.match(actionName);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The pattern lets buttons 1 to 99 through, so the upper bound is checked here:
    // "TriggerActionButton_3.50" gives bar 3, button 50, while "TriggerActionButton_3.51" gives
    // nothing.
    const int button = match.captured(2).toInt();
    if (button > 50) {
        return std::nullopt;
    }
    return TActionButtonTrigger{static_cast<uint8_t>(match.captured(1).toInt()), button};
}

EActionBarSide TStandardHotkeyActionCatalogue::actionBarSide(uint8_t actionBar) const
{
    if (actionBar >= 1 && actionBar <= 3) {
        return EActionBarSide::Bottom;
    }
    if (actionBar >= 4 && actionBar <= 6) {
        return EActionBarSide::Left;
    }
    if (actionBar >= 7 && actionBar <= 9) {
        return EActionBarSide::Right;
    }
    // Reached for 0 and for 10 and above, so an unknown bar has no side.
    return EActionBarSide::None;
}

// The reference lasts only as long as the installed catalogue: fetch it anew for each use instead
// of keeping it across setHotkeyActionCatalogue().
const IHotkeyActionCatalogue& hotkeyActionCatalogue()
{
    return *installedCatalogue();
}

void setHotkeyActionCatalogue(std::shared_ptr<const IHotkeyActionCatalogue> catalogue)
{
    installedCatalogue() = catalogue ? std::move(catalogue) : std::make_shared<TStandardHotkeyActionCatalogue>();
}

}  // namespace marok::config
