#pragma once

namespace marok::qmlcomponents {

// Makes the client's own Qt Quick Controls style (qml/qmlcomponents/MarokControls) the style of
// every control: the dark colours and fonts of MarokStyle in every state. Call before the first
// QML engine imports QtQuick.Controls; later calls do nothing.
void useClientControlsStyle();

}  // namespace marok::qmlcomponents
