/*
 * Moves the action bar options between the client options and the page's fields. Two tables pair
 * fields with options: one for visibility and locks, one for what the buttons show. Loading and
 * applying run through both, while loadVisibilityFrom uses only the first. The clear marks are in
 * neither table and so stay within the page.
 */
#include "gamewindow/actionbars/actionbarsqmloptionspage.h"

#include "config/clientoptions.h"

namespace marok::config {

TActionBarsQMLOptionsPage::TActionBarsQMLOptionsPage(QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
{
}

TActionBarsQMLOptionsPage::~TActionBarsQMLOptionsPage() = default;

const TOptionPageBindings<TActionBarsQMLOptionsPage>& TActionBarsQMLOptionsPage::visibilityBindings()
{
    using TPage = TActionBarsQMLOptionsPage;
    // Built on the first call and shared by all pages, since it holds member pointers and no
    // values of a page.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_showBottomActionBar1, EClientOption::ActionBarShowBottom1},
            {&TPage::m_showBottomActionBar2, EClientOption::ActionBarShowBottom2},
            {&TPage::m_showBottomActionBar3, EClientOption::ActionBarShowBottom3},
            {&TPage::m_showBottomActionBars, EClientOption::ActionBarsShowBottom},
            {&TPage::m_showLeftActionBar1, EClientOption::ActionBarShowLeft1},
            {&TPage::m_showLeftActionBar2, EClientOption::ActionBarShowLeft2},
            {&TPage::m_showLeftActionBar3, EClientOption::ActionBarShowLeft3},
            {&TPage::m_showLeftActionBars, EClientOption::ActionBarsShowLeft},
            {&TPage::m_showRightActionBar1, EClientOption::ActionBarShowRight1},
            {&TPage::m_showRightActionBar2, EClientOption::ActionBarShowRight2},
            {&TPage::m_showRightActionBar3, EClientOption::ActionBarShowRight3},
            {&TPage::m_showRightActionBars, EClientOption::ActionBarsShowRight},
            {&TPage::m_bottomLocked, EClientOption::ActionBarBottomLocked},
            {&TPage::m_leftLocked, EClientOption::ActionBarLeftLocked},
            {&TPage::m_rightLocked, EClientOption::ActionBarRightLocked},
        },
        {},
        {},
    };
    return table;
}

const TOptionPageBindings<TActionBarsQMLOptionsPage>& TActionBarsQMLOptionsPage::bindings()
{
    using TPage = TActionBarsQMLOptionsPage;
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_showHotkey, EClientOption::ActionButtonShowHotkey},
            {&TPage::m_showAmount, EClientOption::ActionButtonShowAmount},
            {&TPage::m_showSpellParameters, EClientOption::ActionButtonShowSpellParameters},
            {&TPage::m_showCooldown, EClientOption::ActionButtonShowGraphicalCooldown},
            {&TPage::m_showCooldownNumber, EClientOption::ActionButtonShowCooldownNumbers},
            {&TPage::m_allowTooltip, EClientOption::ActionButtonAllowTooltip},
        },
        {},
        {},
    };
    return table;
}

void TActionBarsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    visibilityBindings().load(*this, options);
    bindings().load(*this, options);
    m_clear.fill(false);
    // Signalled once, after both tables and the marks are done, so a listener does not read a
    // half-loaded page.
    Q_EMIT changed();
}

void TActionBarsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    visibilityBindings().store(*this, options);
    bindings().store(*this, options);
}

// Leaves the button options and clear marks alone. The lock flags are in this table too, so a
// later applyToClientOptions writes back the locks read here and not older ones.
void TActionBarsQMLOptionsPage::loadVisibilityFrom(const TClientOptions& options)
{
    visibilityBindings().load(*this, options);
    Q_EMIT changed();
}

bool TActionBarsQMLOptionsPage::isMarkedForClearing(int bar) const
{
    // The range is tested before the index is used: -1 and 9 give false without touching the
    // array.
    return bar >= 0 && bar < ACTION_BAR_COUNT && m_clear[static_cast<std::size_t>(bar)];
}

void TActionBarsQMLOptionsPage::clearAllMarks()
{
    m_clear.fill(false);
    Q_EMIT changed();
}

// Expects 0 to 8, the numbers that the click slots pass. A second click on the same bar takes the
// mark back.
void TActionBarsQMLOptionsPage::toggleClear(int bar)
{
    m_clear[static_cast<std::size_t>(bar)] = !m_clear[static_cast<std::size_t>(bar)];
    Q_EMIT changed();
}

void TActionBarsQMLOptionsPage::store(bool& flag, bool value)
{
    // An unchanged value sends no signal, which keeps two-way QML bindings from triggering each
    // other again.
    if (flag == value)
        return;
    flag = value;
    Q_EMIT changed();
}

}  // namespace marok::config
