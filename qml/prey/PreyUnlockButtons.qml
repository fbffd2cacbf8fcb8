import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A locked slot's ways to unlock, as far as `unlockOption` offers them.
ColumnLayout {
    id: unlockButtons
    property int unlockOption: PreyRenderInfo.UNLOCK_OPTION_NONE

    signal unlockPermanentlyClicked()
    signal unlockWithPremiumClicked()

    Layout.alignment: Qt.AlignHCenter

    MarokDialogButton {
        objectName: "unlockPermanentlyButton"
        visible: unlockButtons.unlockOption !== PreyRenderInfo.UNLOCK_OPTION_NONE
        icon.source: "/images/prey-unlock-permanently.png"
        text: qsTrId("prey_unlock_permanently")
        onClicked: unlockButtons.unlockPermanentlyClicked()
    }
    MarokDialogButton {
        objectName: "unlockTemporarilyButton"
        visible: unlockButtons.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
        icon.source: "/images/prey-unlock-temporarily.png"
        text: qsTrId("prey_unlock_with_premium")
        onClicked: unlockButtons.unlockWithPremiumClicked()
    }
}
