#pragma once

namespace marok::gamewindow {

// Registers the options' views and makes the dialog's and the hotkeys page's enumerations known to
// QML as "OptionsMenuDialogController" and "HotkeysOptionsPage". A row of registerEveryFeatureQml.
void registerOptionsQml();

}  // namespace marok::gamewindow
