import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The name and sex of a newly bought hireling. "buy now" needs a name; Escape cancels.
MarokDialog {
    id: hirelingDialog

    property QtObject controller: null
    // 1 male, 2 female, as the store sends it.
    property int chosenSex: 1

    caption: qsTrId("hirelingconfiguration_caption")
    width: 420

    function buy() {
        var name = nameField.text.trim()
        if (hirelingDialog.controller && name.length > 0)
            hirelingDialog.controller.requestHireling(name, hirelingDialog.chosenSex)
    }

    function cancel() {
        if (hirelingDialog.controller)
            hirelingDialog.controller.requestClose()
    }

    Component.onCompleted: {
        hirelingDialog.onReturnPressedFunction = hirelingDialog.buy
        hirelingDialog.onCancelPressedFunction = hirelingDialog.cancel
    }
    onVisibleChanged: if (visible) nameField.forceActiveFocus()

    Text {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("hirelingconfiguration_description")
    }

    Column {
        width: parent.width
        spacing: 2

        Text {
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("hirelingconfiguration_hireling_name")
        }
        MarokTextField {
            id: nameField
            objectName: "nameField"
            width: parent.width
            focus: true
            maximumLength: hirelingDialog.controller ? hirelingDialog.controller.maximumNameLength : 30
            Keys.onReturnPressed: hirelingDialog.buy()
            Keys.onEnterPressed: hirelingDialog.buy()
            Keys.onEscapePressed: hirelingDialog.cancel()
        }
    }

    Column {
        width: parent.width
        spacing: 2

        Text {
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("hirelingconfiguration_hireling_sex")
        }
        Row {
            spacing: 16
            Repeater {
                model: [
                    { "sex": 1, "textId": "hirelingconfiguration_sex_male", "name": "maleButton" },
                    { "sex": 2, "textId": "hirelingconfiguration_sex_female", "name": "femaleButton" }
                ]
                MarokCheckBox {
                    objectName: modelData.name
                    text: qsTrId(modelData.textId)
                    checked: hirelingDialog.chosenSex === modelData.sex
                    onClicked: {
                        hirelingDialog.chosenSex = modelData.sex
                        checked = Qt.binding(function() { return hirelingDialog.chosenSex === modelData.sex })
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: hirelingButtons.height

        Row {
            id: hirelingButtons
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "buyButton"
                text: qsTrId("store_buy_now")
                enabled: nameField.text.trim().length > 0
                onClicked: hirelingDialog.buy()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: hirelingDialog.cancel()
            }
        }
    }
}
