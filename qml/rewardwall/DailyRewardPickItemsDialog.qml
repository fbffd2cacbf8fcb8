import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The player picks the reward's objects: an amount per object until exactly the reward's count is
// picked and the load fits the free capacity. Return acts as OK while OK is enabled, Escape closes.
MarokDialog {
    id: pickDialog

    property QtObject controller: null
    readonly property int totalPickCount: controller ? controller.totalPickCount : 0
    readonly property int pickCountLeft: controller ? controller.pickCountLeft : 0
    readonly property bool tooHeavy: controller !== null && controller.isTooHeavy
    // Exactly the count, not more: more leaves nothing to pick but is no choice either.
    readonly property bool canConfirm: controller !== null && totalPickCount > 0
                                       && controller.currentPickCount === totalPickCount && !tooHeavy

    caption: qsTrId("pickitems_caption")
    width: 450

    function confirm() {
        if (pickDialog.canConfirm)
            pickDialog.controller.okButtonClicked()
    }
    function close() {
        if (pickDialog.controller)
            pickDialog.controller.closeButtonClicked()
    }
    // An amount for an object, kept within 0 .. the pick count.
    function clampedAmount(amount) {
        return Math.max(0, Math.min(pickDialog.totalPickCount, amount))
    }

    Component.onCompleted: {
        pickDialog.onReturnPressedFunction = pickDialog.confirm
        pickDialog.onCancelPressedFunction = pickDialog.close
    }

    Column {
        width: parent.width
        spacing: 2

        Repeater {
            model: pickDialog.controller ? pickDialog.controller.objectToPickModel : []
            delegate: Rectangle {
                id: row
                objectName: "pickRow" + index
                readonly property QtObject object: modelData
                width: parent.width
                height: 40
                color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                function setAmount(amount) {
                    var clamped = pickDialog.clampedAmount(amount)
                    row.object.setAmount(clamped)
                    amountField.text = String(clamped)
                }
                // Each typed digit is the amount at once, so that Ok picks what the field shows; the
                // text stays as typed while it is the amount, and a number beyond the pick count is
                // corrected on screen at once.
                function takeFieldText() {
                    var typed = amountField.text.length === 0 ? 0 : parseInt(amountField.text, 10)
                    var clamped = pickDialog.clampedAmount(typed)
                    row.object.setAmount(clamped)
                    if (clamped !== typed)
                        amountField.text = String(clamped)
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    spacing: MarokStyle.spacing

                    SingleObjecAppearanceInstanceRenderer {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        typeid: row.object.objectID
                    }
                    Column {
                        Layout.fillWidth: true
                        Text {
                            objectName: "pickName"
                            width: parent.width
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: row.object.name
                        }
                        Text {
                            objectName: "pickWeight"
                            textFormat: Text.PlainText
                            color: MarokStyle.grey1
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: qsTrId("pickitems_single_weight").arg(row.object.singleWeight) + " " + qsTrId("ounce_short")
                        }
                    }
                    MarokDialogButton {
                        objectName: "zeroButton"
                        implicitWidth: 28
                        text: "\u00ab"
                        enabled: row.object.amount > 0
                        onClicked: row.setAmount(0)
                    }
                    MarokDialogButton {
                        objectName: "minusButton"
                        implicitWidth: 28
                        text: "\u2039"
                        autoRepeat: true
                        enabled: row.object.amount > 0
                        onClicked: row.setAmount(row.object.amount - 1)
                    }
                    TextField {
                        id: amountField
                        objectName: "amountField"
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: MarokStyle.buttonHeight + 8
                        horizontalAlignment: TextInput.AlignRight
                        font.pixelSize: MarokStyle.fontSizeNormal
                        selectByMouse: true
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
                        text: "0"
                        onTextEdited: row.takeFieldText()
                        onEditingFinished: row.setAmount(row.object.amount)
                        onActiveFocusChanged: if (!activeFocus) row.setAmount(row.object.amount)
                    }
                    MarokDialogButton {
                        objectName: "plusButton"
                        implicitWidth: 28
                        text: "\u203a"
                        autoRepeat: true
                        enabled: pickDialog.pickCountLeft > 0
                        onClicked: row.setAmount(row.object.amount + 1)
                    }
                    MarokDialogButton {
                        objectName: "mostButton"
                        implicitWidth: 28
                        text: "\u00bb"
                        enabled: pickDialog.pickCountLeft > 0
                        onClicked: row.setAmount(row.object.amount + pickDialog.pickCountLeft)
                    }
                }
            }
        }

        Text {
            objectName: "pickCountTracker"
            width: parent.width
            topPadding: MarokStyle.margin
            textFormat: Text.StyledText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("pickitems_pick_count_tracker")
                  .arg(pickDialog.controller ? pickDialog.controller.currentPickCount : 0)
                  .arg(pickDialog.totalPickCount)
                  .arg(pickDialog.pickCountLeft === 0 ? MarokStyle.green1 : MarokStyle.red1)
        }
        Text {
            objectName: "freeCapacityText"
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("pickitems_free_capacity").arg(pickDialog.controller ? pickDialog.controller.capacity : "0.00")
                  + " " + qsTrId("ounce_short")
        }
        Text {
            objectName: "totalWeightText"
            textFormat: Text.PlainText
            color: pickDialog.tooHeavy ? MarokStyle.red1 : MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("pickitems_total_weight").arg(pickDialog.controller ? pickDialog.controller.currentTotalWeight : "0.00")
                  + " " + qsTrId("ounce_short")
        }
    }

    RowLayout {
        width: parent.width
        spacing: MarokStyle.spacing
        Item { Layout.fillWidth: true }
        MarokDialogButton {
            objectName: "okButton"
            text: qsTrId("ok")
            enabled: pickDialog.canConfirm
            onClicked: pickDialog.confirm()
            ToolTip.visible: hovered && ToolTip.text.length > 0
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: {
                var lines = []
                if (pickDialog.pickCountLeft !== 0)
                    lines.push(qsTrId("pickitems_exact_amount_tooltip").arg(pickDialog.totalPickCount))
                if (pickDialog.tooHeavy)
                    lines.push(qsTrId("pickitems_too_heavy_tooltip"))
                return lines.join("\n")
            }
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: pickDialog.close()
        }
    }
}
