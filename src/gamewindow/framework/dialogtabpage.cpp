/*
 * Passes the parent to QObject and defines the page's destructor.
 */
#include "gamewindow/framework/dialogtabpage.h"

namespace marok::gamewindow {

IDialogTabPage::IDialogTabPage(QObject* pParent)
    : QObject(pParent)
{
}

IDialogTabPage::~IDialogTabPage() = default;

}  // namespace marok::gamewindow
