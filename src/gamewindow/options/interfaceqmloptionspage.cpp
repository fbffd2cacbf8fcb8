/*
 * Moves the interface options between the client options and the page's members, and offers the
 * loot colouring style to QML as a list of texts with an index. The boolean options go through one
 * binding table used for both directions, while the style, an int, is copied by hand beside it.
 */
#include "gamewindow/options/interfaceqmloptionspage.h"

#include "gamewindow/options/optiontextlist.h"

namespace marok::config {

namespace {
// The order here is the order of the rows in QML: the third row shows the text of the third style,
// 2.
const QList<int> COLORIZE_LOOT_STYLES{0, 1, 2};
}

const TOptionPageBindings<TInterfaceQMLOptionsPage>& TInterfaceQMLOptionsPage::bindings()
{
    using TPage = TInterfaceQMLOptionsPage;
    // Built once, on the first call, and shared by every page; it can be, because it holds member
    // pointers and gets the page passed in. A new boolean option needs just one row to be both
    // loaded and stored.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_highlightMouseTarget, EClientOption::MouseHighlightTarget},
            {&TPage::m_systemCursor, EClientOption::MouseSystemCursor},
            {&TPage::m_animatedMouseCursor, EClientOption::MouseAnimatedCursor},
            {&TPage::m_bigMouseCursor, EClientOption::MouseBigCursor},
            {&TPage::m_showCooldownBar, EClientOption::CooldownBarEnabled},
            {&TPage::m_showLinkCopyWarning, EClientOption::LinkCopyWarningEnabled},
            {&TPage::m_showExpireInInventory, EClientOption::ShowExpireInInventory},
            {&TPage::m_showExpireInContainers, EClientOption::ShowExpireInContainers},
            {&TPage::m_showExpireWhenUnused, EClientOption::ShowExpireWhenUnused},
        },
        {},
        {},
    };
    return table;
}

void TInterfaceQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    m_colorizeLootStyle = options.getColorizeLootStyle();
    // Emitted once, after all members are set, so QML never reads a half-loaded page.
    Q_EMIT changed();
}

void TInterfaceQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
    options.setColorizeLootStyle(m_colorizeLootStyle);
}

uint TInterfaceQMLOptionsPage::colorizeLootStyleIndex() const
{
    // The row is found by its text, so the styles need distinct texts for the index to lead back
    // to the same style.
    return static_cast<uint>(textListIndexOf(colorizeLootStyleListModel(), colorizeLootStyleText(m_colorizeLootStyle)));
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(uint index)
{
    const int style = textListValueAt<int>(colorizeLootStyleListModel(), index, COLORIZE_LOOT_STYLES,
                                           &colorizeLootStyleText, 0);
    // Stops here when nothing changes, so a control that writes back the index it has just read
    // does not set off another round of changed().
    if (style == m_colorizeLootStyle)
        return;
    m_colorizeLootStyle = style;
    Q_EMIT changed();
}

QStringList TInterfaceQMLOptionsPage::colorizeLootStyleListModel()
{
    QStringList texts;
    for (int style : COLORIZE_LOOT_STYLES)
        texts << colorizeLootStyleText(style);
    return texts;
}

}  // namespace marok::config
