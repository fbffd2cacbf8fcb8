import QtQuick 2.15
import QtQuick.Controls 2.15

// The account's premium state beside a feature that needs it: a plain badge for a premium
// account, otherwise a button that leads to the store's premium offers.
MarokDialogButton {
    id: premiumButton

    property bool isPremium: false

    text: isPremium ? qsTrId("characterselection_status_premium") : qsTrId("blessings_dialog_get_premium")
    enabled: !isPremium
    highlighted: !isPremium
}
