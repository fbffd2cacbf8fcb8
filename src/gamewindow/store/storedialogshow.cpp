/*
 * Opens a dialog in two ordered steps, first its item and then the display, and turns a
 * std::exception from either into a warning and false.
 */
#include "gamewindow/store/storedialogshow.h"

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

bool createAndShowDialog(TDialogControllerBase& dialog, const char* dialogName)
{
    try {
        dialog.createDialogItem();
        dialog.showDialog();
        return true;
    } catch (const std::exception& error) {
        qWarning() << "The" << dialogName << "cannot be shown:" << error.what();
        return false;
    }
}

}  // namespace marok::gamewindow
