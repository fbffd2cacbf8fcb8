#pragma once

namespace marok::gamewindow {

// Registers the highscores' views and makes the dialog's enumerations known to QML as the
// uncreatable HighscoresDialogController of "com.brantel.qmlcomponents" 1.0. A row of
// registerEveryFeatureQml.
void registerHighscoresQml();

}  // namespace marok::gamewindow
