import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The quest log: the character's quest lines, and for the line the player opens its parts with
// the chosen part's description and whether it is tracked.
MarokDialog {
    id: questlogDialog
    objectName: "questlogDialog"

    property QtObject controller: null
    property bool showingQuestLine: false
    property string questLineName: ""
    property int selectedLineRow: -1
    property int selectedPartRow: -1
    readonly property var questLines: controller ? controller.questLines : []
    readonly property var questLineParts: controller ? controller.selectedQuestLineParts : []
    readonly property var selectedPart: selectedPartRow >= 0 && selectedPartRow < questLineParts.length
                                        ? questLineParts[selectedPartRow] : null

    caption: questlogDialog.showingQuestLine ? qsTrId("quest_line_caption") : qsTrId("quest_log_caption")
    width: 520

    function openQuestLine(row) {
        if (!controller || row < 0 || row >= questLines.length)
            return
        // The keyboard on the hidden lines goes on to the parts of the line it opened.
        var keyboardOnLines = lineTable.hasKeyboard
        selectedLineRow = row
        questLineName = questLines[row].questLineName
        selectedPartRow = -1
        showingQuestLine = true
        if (keyboardOnLines)
            partTable.takeKeyboard()
        controller.questLineDetailsRequest(questLines[row].questLineID)
    }

    function selectPart(row) {
        if (!controller || row < 0 || row >= questLineParts.length)
            return
        selectedPartRow = row
        controller.selectedQuestflag(questLineParts[row].questflagID)
    }

    function back() {
        var keyboardOnLinePage = backButton.activeFocus || partTable.hasKeyboard
        showingQuestLine = false
        selectedPartRow = -1
        if (keyboardOnLinePage)
            lineTable.takeKeyboard()
    }

    function closeQuestlog() {
        if (controller)
            controller.closeButtonPressed()
    }

    // A new list of parts leaves nothing selected until the player picks a part.
    onQuestLinePartsChanged: selectedPartRow = -1

    Component.onCompleted: {
        questlogDialog.onReturnPressedFunction = function() {
            if (!questlogDialog.showingQuestLine)
                questlogDialog.openQuestLine(questlogDialog.selectedLineRow)
        }
        questlogDialog.onCancelPressedFunction = questlogDialog.closeQuestlog
    }

    QuestlogTable {
        id: lineTable
        objectName: "questLineTable"
        visible: !questlogDialog.showingQuestLine
        width: parent.width
        height: 300
        rowNamePrefix: "questLine"
        rows: questlogDialog.questLines
        textOf: function(line) { return line.displayText }
        currentRow: questlogDialog.selectedLineRow
        onRowSelected: questlogDialog.selectedLineRow = row
        onRowActivated: questlogDialog.openQuestLine(row)
    }

    Column {
        objectName: "questLinePage"
        visible: questlogDialog.showingQuestLine
        width: parent.width
        spacing: 6

        Text {
            objectName: "questLineHeading"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.bold: true
            font.pixelSize: MarokStyle.fontSizeCaption
            text: questlogDialog.questLineName.length > 0 ? questlogDialog.questLineName : "(no quest line)"
        }

        QuestlogTable {
            id: partTable
            objectName: "questLinePartTable"
            width: parent.width
            height: 150
            rowNamePrefix: "questPart"
            rows: questlogDialog.questLineParts
            textOf: function(part) { return part.name }
            currentRow: questlogDialog.selectedPartRow
            onRowSelected: questlogDialog.selectPart(row)
            onRowActivated: questlogDialog.selectPart(row)
        }

        Rectangle {
            width: parent.width
            height: 86
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: 1

            Flickable {
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                contentHeight: descriptionText.implicitHeight

                Text {
                    id: descriptionText
                    objectName: "questPartDescription"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: questlogDialog.selectedPart ? questlogDialog.selectedPart.description : ""
                }
            }
        }

        Row {
            spacing: 6

            MarokCheckBox {
                id: trackCheckBox
                objectName: "trackQuestflagCheckBox"
                text: qsTrId("quest_tracker_show_in_quest_tracker")
                enabled: questlogDialog.selectedPart !== null && questlogDialog.controller !== null
                         && (questlogDialog.controller.isTracked || questlogDialog.controller.canTrackAdditionalQuestflags)
                checked: questlogDialog.controller ? questlogDialog.controller.isTracked : false
                onClicked: {
                    questlogDialog.controller.setTrackingOfQuestflag(checked)
                    checked = Qt.binding(function() {
                        return questlogDialog.controller ? questlogDialog.controller.isTracked : false
                    })
                }
            }

            Rectangle {
                objectName: "trackLimitHelp"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                radius: 8
                color: MarokStyle.buttonBackground
                border.color: MarokStyle.dialogBorder

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: MarokStyle.gold1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    font.bold: true
                    text: "?"
                }

                MouseArea {
                    id: helpArea
                    anchors.fill: parent
                    hoverEnabled: true
                }

                ToolTip {
                    visible: helpArea.containsMouse
                    delay: MarokStyle.tooltipDelay
                    contentItem: Text {
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: buttonRow.height

        MarokDialogButton {
            objectName: "questTrackerButton"
            anchors.left: parent.left
            text: qsTrId("quest_log_open_quest_tracker")
            onClicked: questlogDialog.controller.questTrackerButtonPressed()
        }

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "showButton"
                visible: !questlogDialog.showingQuestLine
                enabled: questlogDialog.selectedLineRow >= 0
                text: qsTrId("show")
                onClicked: questlogDialog.openQuestLine(questlogDialog.selectedLineRow)
            }
            MarokDialogButton {
                id: backButton
                objectName: "backButton"
                visible: questlogDialog.showingQuestLine
                text: qsTrId("back")
                onClicked: questlogDialog.back()
            }
            MarokDialogButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: questlogDialog.closeQuestlog()
            }
        }
    }
}
