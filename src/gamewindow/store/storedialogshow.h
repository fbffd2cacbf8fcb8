#pragma once

namespace marok::gamewindow {

class TDialogControllerBase;

// Makes the dialog's item unless it exists and shows the dialog. The store's dialogs open on
// server messages and clicks: a view that fails to load is logged with `dialogName`, never thrown.
bool createAndShowDialog(TDialogControllerBase& dialog, const char* dialogName);

}  // namespace marok::gamewindow
