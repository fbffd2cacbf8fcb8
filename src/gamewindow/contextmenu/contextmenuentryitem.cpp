/*
 * Builds a menu entry or a separator from its texts and flag; the strings are taken by value and
 * moved.
 */
#include "gamewindow/contextmenu/contextmenuentryitem.h"

namespace marok::gamewindow {

TContextMenuEntryItem::TContextMenuEntryItem(QString text, QString shortcutString, bool isSeparator)
    : m_text(std::move(text))
    , m_shortcutString(std::move(shortcutString))
    , m_isSeparator(isSeparator)
{
}

TContextMenuEntryItem::~TContextMenuEntryItem() = default;

}  // namespace marok::gamewindow
