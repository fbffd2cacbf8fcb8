import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/GridKeys.js" as GridKeys
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The outfit dialog: the preview of the choice, the outfit, mount and familiar lists, the four
// colour parts over the palette, the add-ons, the presets of the mode and the clipboard. OK
// hands the choice to the controller, which knows what the mode sends.
MarokDialog {
    id: outfitDialog
    objectName: "outfitDialog"

    property QtObject controller: null
    property bool clientSettingSmoothFiltering: false
    // The choice being edited; the controller builds it from the server's data.
    property QtObject workingPreset: null
    property int direction: controller ? controller.direction : 2
    property bool socketShown: controller ? controller.showSocket : false
    property string colourPart: "head"
    property bool outfitColourable: true
    property int selectedPresetIndex: -1
    readonly property int mode: controller ? controller.dialogMode : 0
    readonly property bool presetsAvailable: mode === 0 || mode === 6

    caption: qsTrId("outfit_dialog_caption")
    width: 860

    function accept() {
        if (outfitDialog.controller)
            outfitDialog.controller.setCharacterConfiguration(outfitDialog.workingPreset, outfitDialog.direction,
                                                              outfitDialog.socketShown)
    }

    function cancel() {
        if (outfitDialog.controller)
            outfitDialog.controller.onCancelClicked()
    }

    function setColour(index) {
        if (outfitDialog.workingPreset)
            outfitDialog.workingPreset.outfitColor[outfitDialog.colourPart + "ColorIndex"] = index
    }

    function paste() {
        var pasted = outfitDialog.controller.createFromClipboard()
        if (!pasted)
            return
        if (pasted.outfitColor !== undefined)
            outfitDialog.workingPreset.copyFrom(pasted)
        else
            outfitDialog.workingPreset.outfitColor.copyFrom(pasted)
    }

    // The item gets its controller once it is made; the choice starts from the server's.
    onControllerChanged: {
        if (outfitDialog.controller && !outfitDialog.workingPreset)
            outfitDialog.workingPreset = outfitDialog.controller.selectedOutfitPreset
    }

    Component.onCompleted: {
        outfitDialog.onReturnPressedFunction = outfitDialog.accept
        outfitDialog.onCancelPressedFunction = outfitDialog.cancel
    }

    RowLayout {
        width: parent.width
        spacing: 12

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 6

            OutfitPreview {
                objectName: "outfitPreview"
                Layout.preferredWidth: 160
                Layout.preferredHeight: 160
                preset: outfitDialog.workingPreset
                direction: outfitDialog.direction
                moving: outfitDialog.controller ? outfitDialog.controller.showMovement : false
                floorShown: outfitDialog.controller ? outfitDialog.controller.showFloor : true
                smoothFiltering: outfitDialog.clientSettingSmoothFiltering
            }

            Row {
                spacing: 4
                MarokDialogButton {
                    objectName: "rotateLeftButton"
                    implicitWidth: 78
                    text: "\u21b6"
                    onClicked: outfitDialog.direction = (outfitDialog.direction + 3) % 4
                }
                MarokDialogButton {
                    objectName: "rotateRightButton"
                    implicitWidth: 78
                    text: "\u21b7"
                    onClicked: outfitDialog.direction = (outfitDialog.direction + 1) % 4
                }
            }

            MarokCheckBox {
                objectName: "showMovementCheckBox"
                text: qsTrId("outfit_dialog_show_movement")
                checked: outfitDialog.controller ? outfitDialog.controller.showMovement : false
                onToggled: outfitDialog.controller.showMovement = checked
            }
            MarokCheckBox {
                objectName: "showFloorCheckBox"
                text: qsTrId("outfit_dialog_show_floor")
                checked: outfitDialog.controller ? outfitDialog.controller.showFloor : true
                onToggled: outfitDialog.controller.showFloor = checked
            }
            MarokCheckBox {
                objectName: "showSummonCheckBox"
                text: qsTrId("outfit_dialog_show_summon")
                checked: outfitDialog.controller ? outfitDialog.controller.showSummon : true
                onToggled: outfitDialog.controller.showSummon = checked
            }
            MarokCheckBox {
                objectName: "randomMountCheckBox"
                visible: outfitDialog.mode === 0
                text: qsTrId("outfit_dialog_random_mount")
                checked: outfitDialog.controller ? outfitDialog.controller.randomMount : false
                onToggled: outfitDialog.controller.randomMount = checked
            }
            MarokCheckBox {
                objectName: "showSocketCheckBox"
                visible: outfitDialog.mode === 6
                text: qsTrId("outfit_dialog_show_socket")
                checked: outfitDialog.socketShown
                onToggled: outfitDialog.socketShown = checked
            }
            MarokCheckBox {
                objectName: "firstAddOnCheckBox"
                text: qsTrId("outfit_dialog_first_addon")
                checked: outfitDialog.workingPreset ? outfitDialog.workingPreset.outfitFirstAddOn : false
                onToggled: outfitDialog.workingPreset.outfitFirstAddOn = checked
            }
            MarokCheckBox {
                objectName: "secondAddOnCheckBox"
                text: qsTrId("outfit_dialog_second_addon")
                checked: outfitDialog.workingPreset ? outfitDialog.workingPreset.outfitSecondAddOn : false
                onToggled: outfitDialog.workingPreset.outfitSecondAddOn = checked
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 220
            spacing: 8

            OutfitChoiceList {
                objectName: "outfitList"
                Layout.fillWidth: true
                title: qsTrId("outfit_dialog_outfits")
                listModel: outfitDialog.controller ? outfitDialog.controller.outfitsModel : null
                chosenId: outfitDialog.workingPreset ? outfitDialog.workingPreset.outfitID : 0
                onChosen: {
                    outfitDialog.workingPreset.outfitID = outfitId
                    outfitDialog.outfitColourable = canBeColorized
                }
                onStoreRequested: outfitDialog.controller.onClickedOpenStoreOffer(offerId)
            }
            OutfitChoiceList {
                objectName: "mountList"
                Layout.fillWidth: true
                title: qsTrId("outfit_dialog_mounts")
                listModel: outfitDialog.controller ? outfitDialog.controller.mountsModel : null
                chosenId: outfitDialog.workingPreset ? outfitDialog.workingPreset.mountID : 0
                onChosen: outfitDialog.workingPreset.mountID = outfitId
                onStoreRequested: outfitDialog.controller.onClickedOpenStoreOffer(offerId)
            }
            OutfitChoiceList {
                objectName: "summonList"
                Layout.fillWidth: true
                showOwnSwitch: false
                title: qsTrId("outfit_dialog_summons")
                listModel: outfitDialog.controller ? outfitDialog.controller.summonsModel : null
                chosenId: outfitDialog.workingPreset ? outfitDialog.workingPreset.summonID : 0
                onChosen: outfitDialog.workingPreset.summonID = outfitId
                onStoreRequested: outfitDialog.controller.onClickedOpenStoreOffer(offerId)
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 6

            Row {
                spacing: 4
                Repeater {
                    model: ["head", "torso", "legs", "detail"]
                    MarokDialogButton {
                        objectName: modelData + "PartButton"
                        implicitWidth: 70
                        enabled: outfitDialog.outfitColourable
                        highlighted: outfitDialog.colourPart === modelData
                        text: qsTrId("outfit_dialog_" + modelData)
                        onClicked: outfitDialog.colourPart = modelData
                    }
                }
            }

            // Tab stops at the palette, whose arrows move the part's colour through the rows; the
            // chosen colour's frame shows the focus.
            Grid {
                id: palette
                objectName: "palette"
                columns: 19
                spacing: 1
                enabled: outfitDialog.outfitColourable
                opacity: enabled ? 1 : 0.4
                readonly property int chosenIndex: outfitDialog.workingPreset
                                                   ? outfitDialog.workingPreset.outfitColor[outfitDialog.colourPart + "ColorIndex"] : -1

                activeFocusOnTab: true
                Keys.onTabPressed: event.accepted = TabFocus.move(palette, true)
                Keys.onBacktabPressed: event.accepted = TabFocus.move(palette, false)
                Keys.onPressed: {
                    var from = Math.max(0, chosenIndex)
                    var next = GridKeys.arrowTarget(event.key, from, columns, colours.count)
                    if (next < 0)
                        return
                    if (next !== from)
                        outfitDialog.setColour(next)
                    event.accepted = true
                }

                Repeater {
                    id: colours
                    model: outfitDialog.controller ? outfitDialog.controller.hsvColors : []
                    Rectangle {
                        objectName: "paletteColour" + index
                        readonly property bool chosen: palette.chosenIndex === index
                        width: 15
                        height: 15
                        color: modelData
                        border.width: chosen ? (palette.activeFocus ? 3 : 2) : 0
                        border.color: palette.activeFocus ? MarokStyle.white1 : MarokStyle.focusFrame
                        MouseArea {
                            anchors.fill: parent
                            onClicked: outfitDialog.setColour(index)
                        }
                    }
                }
            }

            Row {
                spacing: 4
                MarokDialogButton {
                    objectName: "copyButton"
                    text: qsTrId("outfit_dialog_copy")
                    onClicked: outfitDialog.controller.copyToClipboard(outfitDialog.workingPreset)
                }
                MarokDialogButton {
                    objectName: "pasteButton"
                    text: qsTrId("outfit_dialog_paste")
                    onClicked: outfitDialog.paste()
                }
            }

            Text {
                visible: outfitDialog.presetsAvailable
                text: qsTrId("outfit_dialog_presets")
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
            }

            // The arrows walk the presets and Space or Return chooses the framed one, as a click does.
            MarokSelectionList {
                id: presetList
                objectName: "presetList"
                visible: outfitDialog.presetsAvailable
                Layout.fillWidth: true
                Layout.preferredHeight: 90
                model: outfitDialog.controller ? outfitDialog.controller.presetsModel : null
                // A Binding, which a pick writing the list's own index leaves in place: the list goes on
                // from every row chosen for it later.
                Binding {
                    target: presetList
                    property: "selectedIndex"
                    value: outfitDialog.selectedPresetIndex
                }
                onPicked: outfitDialog.selectedPresetIndex = index

                MarokEmptyListText {
                    parent: presetList
                    visible: presetList.count === 0
                }

                delegate: Rectangle {
                    objectName: "presetRow" + index
                    width: ListView.view.width
                    height: MarokStyle.tableRowHeight
                    color: outfitDialog.selectedPresetIndex === index ? MarokStyle.tableRowSelected
                         : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "presetName"
                        // A preset saved or renamed without a name still shows as a row of its own.
                        text: jsondata && jsondata.name ? jsondata.name : qsTrId("outfit_dialog_preset_unnamed").arg(index + 1)
                        textFormat: Text.PlainText
                        color: everythingowned ? MarokStyle.textDefault : MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeNormal
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: presetList.pick(index)
                        onDoubleClicked: outfitDialog.workingPreset.fromJsonObject(jsondata)
                    }
                }
            }

            Row {
                visible: outfitDialog.presetsAvailable
                spacing: 4
                MarokDialogButton {
                    objectName: "savePresetButton"
                    implicitWidth: 70
                    text: qsTrId("outfit_dialog_preset_save")
                    onClicked: outfitDialog.controller.outfitPresetsSaveIndex(outfitDialog.workingPreset.toJsonObject(), -1)
                }
                MarokDialogButton {
                    objectName: "renamePresetButton"
                    implicitWidth: 70
                    enabled: outfitDialog.selectedPresetIndex >= 0
                    text: qsTrId("outfit_dialog_preset_rename")
                    onClicked: outfitDialog.controller.outfitPresetsRenameIndex(outfitDialog.selectedPresetIndex)
                }
                MarokDialogButton {
                    objectName: "deletePresetButton"
                    implicitWidth: 70
                    enabled: outfitDialog.selectedPresetIndex >= 0
                    text: qsTrId("outfit_dialog_preset_delete")
                    onClicked: {
                        outfitDialog.controller.outfitPresetsDeleteIndex(outfitDialog.selectedPresetIndex)
                        outfitDialog.selectedPresetIndex = -1
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: buttons.height
        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 6
            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: outfitDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: outfitDialog.cancel()
            }
        }
    }
}
