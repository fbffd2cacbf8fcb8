#pragma once

namespace marok::gamewindow {

// Registers the skills widget's views and makes its row creatable from QML as "Marok.Game"
// TSkillsWidgetEntryData. A row of registerEveryFeatureQml.
void registerSkillsQml();

}  // namespace marok::gamewindow
