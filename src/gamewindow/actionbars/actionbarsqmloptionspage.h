/*
 * Offers the action bar options to QML as properties that share one change signal. The visibility
 * flags are bound straight to their fields, the button options go through getters and setters, and
 * the clear marks can be read as properties but are changed only by slots and methods. Values come
 * in through loadFromClientOptions or loadVisibilityFrom, are edited in the page's own fields, and
 * reach the client options only when applyToClientOptions is called.
 */
#pragma once

#include "gamewindow/framework/optionpageqmlwrapperbase.h"

#include <array>

namespace marok::config {

// The action bars' options: which bars show, what every button shows, and which bars the player
// asked to clear. Each action bar owns one for what its buttons show; the options dialog owns one
// as its page and clears the marked bars when it applies.
class TActionBarsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_showBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_showBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_showBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_showBottomActionBars NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_showLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_showLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_showLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_showLeftActionBars NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_showRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_showRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_showRightActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBars MEMBER m_showRightActionBars NOTIFY changed)
    Q_PROPERTY(bool showHotkey READ showHotkey WRITE setShowHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount READ showAmount WRITE setShowAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters READ showSpellParameters WRITE setShowSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown READ showCooldown WRITE setShowCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber READ showCooldownNumber WRITE setShowCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip READ allowTooltip WRITE setAllowTooltip NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar1 READ clearBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar2 READ clearBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar3 READ clearBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar1 READ clearLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar2 READ clearLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar3 READ clearLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar1 READ clearRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar2 READ clearRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar3 READ clearRightActionBar3 NOTIFY changed)

public:
    // The nine bars in the order of their clear flags: bottom 1 to 3, left 1 to 3, right 1 to 3.
    static constexpr int ACTION_BAR_COUNT = 9;

    explicit TActionBarsQMLOptionsPage(QObject* pParent = nullptr);
    ~TActionBarsQMLOptionsPage() override;

    // Also clears every clear mark.
    void loadFromClientOptions(const TClientOptions& options) override;
    // The clear marks are the dialog's to carry out; they are not options.
    void applyToClientOptions(TClientOptions& options) const override;

    // These getters also serve C++ callers; the visibility flags have none and are reached as
    // properties.
    bool showHotkey() const { return m_showHotkey; }
    bool showAmount() const { return m_showAmount; }
    bool showSpellParameters() const { return m_showSpellParameters; }
    bool showCooldown() const { return m_showCooldown; }
    bool showCooldownNumber() const { return m_showCooldownNumber; }
    bool allowTooltip() const { return m_allowTooltip; }
    // The setters go through store(), so setting the present value again emits nothing.
    void setShowHotkey(bool show) { store(m_showHotkey, show); }
    void setShowAmount(bool show) { store(m_showAmount, show); }
    void setShowSpellParameters(bool show) { store(m_showSpellParameters, show); }
    void setShowCooldown(bool show) { store(m_showCooldown, show); }
    void setShowCooldownNumber(bool show) { store(m_showCooldownNumber, show); }
    void setAllowTooltip(bool allow) { store(m_allowTooltip, allow); }

    // Three marks per place: bottom starts at 0, left at 3, right at 6. Left bar 2 is therefore 3
    // + 1 = 4. The click slots below use the same numbers, and the two lists have to stay in step.
    bool clearBottomActionBar1() const { return m_clear[0]; }
    bool clearBottomActionBar2() const { return m_clear[1]; }
    bool clearBottomActionBar3() const { return m_clear[2]; }
    bool clearLeftActionBar1() const { return m_clear[3]; }
    bool clearLeftActionBar2() const { return m_clear[4]; }
    bool clearLeftActionBar3() const { return m_clear[5]; }
    bool clearRightActionBar1() const { return m_clear[6]; }
    bool clearRightActionBar2() const { return m_clear[7]; }
    bool clearRightActionBar3() const { return m_clear[8]; }
    // Bar 0 to 8 in the order above; false outside.
    bool isMarkedForClearing(int bar) const;
    // Emits changed() even if no bar was marked.
    void clearAllMarks();

    // The basic page's twelve visibility and lock options from `options`, announced once.
    void loadVisibilityFrom(const TClientOptions& options);

public Q_SLOTS:
    // Clicking only flips a mark; no bar is emptied here. The mark stays until a second click,
    // clearAllMarks() or the next loadFromClientOptions().
    void onClearBottomActionBar1Clicked() { toggleClear(0); }
    void onClearBottomActionBar2Clicked() { toggleClear(1); }
    void onClearBottomActionBar3Clicked() { toggleClear(2); }
    void onClearLeftActionBar1Clicked() { toggleClear(3); }
    void onClearLeftActionBar2Clicked() { toggleClear(4); }
    void onClearLeftActionBar3Clicked() { toggleClear(5); }
    void onClearRightActionBar1Clicked() { toggleClear(6); }
    void onClearRightActionBar2Clicked() { toggleClear(7); }
    void onClearRightActionBar3Clicked() { toggleClear(8); }

Q_SIGNALS:
    // The notifier of every property here, so one change makes QML read all bound properties of
    // the page again.
    void changed();

private:
    // What the buttons show. A new button option needs a row in this table, or it is neither
    // loaded nor applied.
    static const TOptionPageBindings<TActionBarsQMLOptionsPage>& bindings();
    // Which bars show and which places are locked. Kept apart from bindings() so that
    // loadVisibilityFrom() can refresh these alone.
    static const TOptionPageBindings<TActionBarsQMLOptionsPage>& visibilityBindings();
    // Takes the field itself by reference, writes it and signals only on a difference.
    void store(bool& flag, bool value);
    void toggleClear(int bar);

    // Each place has three bar flags and one flag for the whole place. They are separate options,
    // so switching a place off keeps the choice of its bars. The false values here last only until
    // the first load.
    bool m_showBottomActionBar1 = false;
    bool m_showBottomActionBar2 = false;
    bool m_showBottomActionBar3 = false;
    bool m_showBottomActionBars = false;
    bool m_showLeftActionBar1 = false;
    bool m_showLeftActionBar2 = false;
    bool m_showLeftActionBar3 = false;
    bool m_showLeftActionBars = false;
    bool m_showRightActionBar1 = false;
    bool m_showRightActionBar2 = false;
    bool m_showRightActionBar3 = false;
    bool m_showRightActionBars = false;
    // On by default, so a page that has not been loaded yet describes buttons that show
    // everything.
    bool m_showHotkey = true;
    bool m_showAmount = true;
    bool m_showSpellParameters = true;
    bool m_showCooldown = true;
    bool m_showCooldownNumber = true;
    bool m_allowTooltip = true;
    // Carried through unchanged: the bars' own lock buttons edit them.
    bool m_bottomLocked = false;
    bool m_leftLocked = false;
    bool m_rightLocked = false;
    // Starts with no bar marked. It is indexed as in isMarkedForClearing() and is not written by
    // applyToClientOptions().
    std::array<bool, ACTION_BAR_COUNT> m_clear{};
};

}  // namespace marok::config
