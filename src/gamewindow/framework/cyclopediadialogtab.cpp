/*
 * Passes the parent on to the tab page base and defines the destructor.
 */
#include "gamewindow/framework/cyclopediadialogtab.h"

namespace marok::gamewindow {

ICyclopediaDialogTab::ICyclopediaDialogTab(QObject* pParent)
    : IDialogTabPage(pParent)
{
}

ICyclopediaDialogTab::~ICyclopediaDialogTab() = default;

}  // namespace marok::gamewindow
