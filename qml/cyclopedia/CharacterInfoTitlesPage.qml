import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character's titles: the one worn, and the list to choose another from with a right
// click. Names and descriptions are the server's plain text.
Item {
    id: titlesPage

    // TCharacterTitlesInfoQmlData
    property QtObject titles: null
    property QtObject controller: null
    readonly property QtObject titlesModel: titles ? titles.titlesModel : null

    Column {
        id: headColumn
        width: parent.width
        spacing: 2
        CharacterInfoCaption { text: qsTrId("charinfo_character_title_current_caption") }
        Row {
            spacing: MarokStyle.spacing
            Text {
                objectName: "currentTitle"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: titlesPage.titles && titlesPage.titles.isCurrentTitleActive ? MarokStyle.gold2 : MarokStyle.grey2
                text: titlesPage.titles ? titlesPage.titles.currentTitle : ""
            }
            Text {
                objectName: "currentTitleDisabled"
                anchors.verticalCenter: parent.verticalCenter
                visible: titlesPage.titles !== null && !titlesPage.titles.isCurrentTitleActive
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.red1
                text: qsTrId("charinfo_character_title_temporarily_disabled")
            }
            MarokDialogButton {
                objectName: "clearTitleButton"
                visible: titlesPage.titles !== null && titlesPage.titles.hasCurrentTitle
                text: "X"
                implicitWidth: 30
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("charinfo_character_title_clear_tooltip")
                onClicked: if (titlesPage.controller) titlesPage.controller.resetCharacterTitle()
            }
        }
        CharacterInfoCaption { text: qsTrId("charinfo_character_title_available_caption") }
        Row {
            spacing: MarokStyle.spacing
            Repeater {
                model: [{ value: TitlesModel.ShowAllTitles, textId: "charinfo_character_title_all" },
                        { value: TitlesModel.ShowPermanentTitles, textId: "charinfo_character_title_permanent" },
                        { value: TitlesModel.ShowTemporaryTitles, textId: "charinfo_character_title_temporary" },
                        { value: TitlesModel.ShowUnlockedTitles, textId: "charinfo_character_title_unlocked" },
                        { value: TitlesModel.ShowLockedTitles, textId: "charinfo_character_title_locked" }]
                delegate: MarokDialogButton {
                    objectName: "titleFilter" + modelData.value
                    implicitWidth: 70
                    highlighted: titlesPage.titlesModel !== null && titlesPage.titlesModel.titleFilter === modelData.value
                    text: qsTrId(modelData.textId)
                    onClicked: if (titlesPage.titlesModel) titlesPage.titlesModel.titleFilter = modelData.value
                }
            }
        }
        MarokTextField {
            objectName: "titleNameFilter"
            width: 200
            placeholderText: qsTrId("type_to_search_placeholder")
            text: titlesPage.titlesModel ? titlesPage.titlesModel.nameFilter : ""
            onTextEdited: if (titlesPage.titlesModel) titlesPage.titlesModel.nameFilter = text
        }
        Row {
            width: parent.width
            height: MarokStyle.tableRowHeight
            CharacterInfoCaption { width: parent.width - 200; text: "" }
            CharacterInfoCaption { width: 100; text: qsTrId("charinfo_character_title_table_permanent_header") }
            CharacterInfoCaption { width: 100; text: qsTrId("charinfo_character_title_table_unlocked_header") }
        }
    }
    ListView {
        id: titleList
        objectName: "titleList"
        anchors.top: headColumn.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: titlesPage.titlesModel
        delegate: Rectangle {
            objectName: "titleRow" + model.titleId
            width: titleList.width
            height: MarokStyle.tableRowHeight
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            Text {
                objectName: "titleName"
                x: 2
                width: parent.width - 202
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: model.canBeChosen ? MarokStyle.textDefault : MarokStyle.grey2
                text: model.name
            }
            Text {
                x: parent.width - 200
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: model.isPermanent ? qsTrId("yes") : qsTrId("no")
            }
            Text {
                x: parent.width - 100
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: model.isUnlocked ? qsTrId("yes") : qsTrId("no")
            }
            MouseArea {
                id: titleArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.RightButton
                onClicked: if (titlesPage.controller) titlesPage.controller.showContextMenuForCharacterTitleID(model.titleId)
            }
            ToolTip.visible: titleArea.containsMouse && model.description !== ""
            ToolTip.text: model.description
        }
    }
}
