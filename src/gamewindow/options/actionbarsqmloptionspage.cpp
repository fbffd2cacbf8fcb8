/*
 * Copies the action bar flags between the page and the client options by walking one table in both
 * directions. Each row pairs an option with the page's getter and setter for it, so loading passes
 * through the same setters QML uses and announces changes the same way. A flag without a row would
 * be neither loaded nor applied.
 */
#include "gamewindow/options/actionbarsqmloptionspage.h"

#include "config/clientoptions.h"

namespace marok::config {

namespace {

// Each display flag with its client option.
struct TDisplayFlag
{
    EClientOption option;
    bool (TActionBarsQMLOptionsPage::*get)() const;
    void (TActionBarsQMLOptionsPage::*set)(bool);
};

const TDisplayFlag ACTION_BAR_DISPLAY_FLAGS[] = {
    {EClientOption::ActionButtonShowHotkey, &TActionBarsQMLOptionsPage::showHotkey,
     &TActionBarsQMLOptionsPage::setShowHotkey},
    {EClientOption::ActionButtonShowAmount, &TActionBarsQMLOptionsPage::showAmount,
     &TActionBarsQMLOptionsPage::setShowAmount},
    {EClientOption::ActionButtonShowSpellParameters, &TActionBarsQMLOptionsPage::showSpellParameters,
     &TActionBarsQMLOptionsPage::setShowSpellParameters},
    {EClientOption::ActionButtonShowGraphicalCooldown, &TActionBarsQMLOptionsPage::showCooldown,
     &TActionBarsQMLOptionsPage::setShowCooldown},
    {EClientOption::ActionButtonShowCooldownNumbers, &TActionBarsQMLOptionsPage::showCooldownNumber,
     &TActionBarsQMLOptionsPage::setShowCooldownNumber},
    {EClientOption::ActionButtonAllowTooltip, &TActionBarsQMLOptionsPage::allowTooltip,
     &TActionBarsQMLOptionsPage::setAllowTooltip},
};

}  // namespace

TActionBarsQMLOptionsPage::TActionBarsQMLOptionsPage(QObject* pParent)
    : QObject(pParent)
{
}

TActionBarsQMLOptionsPage::~TActionBarsQMLOptionsPage() = default;

void TActionBarsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    // Each flag that differs emits changed on its own: from the defaults, options with two flags
    // off give two signals, and a receiver of the first may still read old values of later flags.
    for (const TDisplayFlag& flag : ACTION_BAR_DISPLAY_FLAGS)
        (this->*flag.set)(options.getBoolOption(flag.option));
}

void TActionBarsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    for (const TDisplayFlag& flag : ACTION_BAR_DISPLAY_FLAGS)
        options.setBoolOption(flag.option, (this->*flag.get)());
}

void TActionBarsQMLOptionsPage::store(bool& flag, bool value)
{
    // Setting the value a flag already has stays silent, which also ends a loop of QML bindings
    // writing back what they read.
    if (flag == value)
        return;
    flag = value;
    Q_EMIT changed();
}

}  // namespace marok::config
