import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The activity-kind switches of a team-finder list: each check box writes the list's show flag
// as soon as it changes.
ColumnLayout {
    id: activityTypes

    property QtObject list: null

    spacing: 0

    Text {
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("teamfinder_activity_type")
    }
    GridLayout {
        columns: 2
        columnSpacing: MarokStyle.margin
        rowSpacing: 0
        Repeater {
            model: [
                { key: "showBosses", textId: "teamfinder_activty_boss" },
                { key: "showHunts", textId: "teamfinder_activty_hunt" },
                { key: "showQuests", textId: "teamfinder_activty_quest" },
                { key: "showOther", textId: "teamfinder_activty_other" }
            ]
            MarokCheckBox {
                objectName: modelData.key
                text: qsTrId(modelData.textId)
                checked: activityTypes.list ? activityTypes.list[modelData.key] : false
                onToggled: {
                    if (activityTypes.list)
                        activityTypes.list[modelData.key] = checked
                }
            }
        }
    }
}
