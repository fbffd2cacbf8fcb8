import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The party's shared hunt as the server counts it: the session length, the loot prices in use,
// the party's gain, waste and balance, and a row per member with balance, damage and healing.
MarokSidebarWidget {
    id: analyser
    objectName: "partyHuntWidget"
    caption: qsTrId("partyhunt_caption")
    initialContentHeight: 180
    readonly property var controller: widgetController
    readonly property string iconSource: "/images/skin/classic/icon-partyhuntanalyser-widget.png"

    function multiLength(value) {
        return TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value, false)
    }
    function balanceColor(value) {
        return value === 0 ? MarokStyle.textDefault : (value > 0 ? MarokStyle.green1 : MarokStyle.red1)
    }

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "partyHuntLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("partyhunt_lenshelp_caption") + "\n" + qsTrId("partyhunt_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "partyHuntOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("huntinganalyser_options_tooltip")
            onClicked: if (analyser.controller) analyser.controller.requestConfigurationContextMenu()
        }
    ]

    // The members are rows of a list view, so that only the members in sight have rows: a
    // party's message changes the figures of every member, and those out of sight need no text
    // laid out until they are scrolled into sight.
    ListView {
        id: lines
        objectName: "partyHuntLines"
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        clip: true
        spacing: 1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: lines.contentHeight > lines.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        cacheBuffer: 0
        model: analyser.controller ? analyser.controller.partyMemberModel : null
        // The scroll bar's room is kept free, so that it never covers the values on the right.
        readonly property real rowWidth: width - MarokStyle.scrollBarWidth

        header: Column {
            width: lines.rowWidth
            spacing: 1
            AnalyserValueRow {
                objectName: "partyHuntLength"
                label: qsTrId("huntinganalyser_sessionlength")
                value: analyser.controller ? analyser.controller.sessionLengthString : ""
            }
            AnalyserValueRow {
                objectName: "partyHuntLootType"
                label: qsTrId("partyhunt_loot_type_label")
                value: analyser.controller ? analyser.controller.lootTypeString : ""
            }
            AnalyserValueRow {
                objectName: "partyHuntGain"
                label: qsTrId("huntinganalyser_gain")
                value: analyser.multiLength(analyser.controller ? analyser.controller.totalGain : 0)
                showsCoin: true
            }
            AnalyserValueRow {
                objectName: "partyHuntWaste"
                label: qsTrId("huntinganalyser_waste")
                value: analyser.multiLength(analyser.controller ? analyser.controller.totalWaste : 0)
                showsCoin: true
            }
            AnalyserValueRow {
                objectName: "partyHuntBalance"
                label: qsTrId("huntinganalyser_gain_waste_sum")
                value: analyser.multiLength(analyser.controller ? analyser.controller.totalBalance : 0)
                showsCoin: true
                valueColor: analyser.balanceColor(analyser.controller ? analyser.controller.totalBalance : 0)
            }
        }
        delegate: Column {
            objectName: "partyHuntMember" + model.characterID
            width: lines.rowWidth
            topPadding: 3
            Item {
                width: parent.width
                height: memberName.implicitHeight
                Image {
                    id: partyFlag
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 11 : 0
                    height: 11
                    visible: model.isInParty
                    source: "image://creaturestateflags-party/3"
                }
                Text {
                    id: memberName
                    objectName: "partyHuntMemberName"
                    anchors.left: partyFlag.right
                    anchors.leftMargin: partyFlag.visible ? 3 : 0
                    anchors.right: parent.right
                    elide: Text.ElideRight
                    text: model.name
                    textFormat: Text.PlainText
                    color: !model.isInParty ? MarokStyle.grey1 : (model.isLeader ? MarokStyle.gold1 : MarokStyle.textDefault)
                    font.bold: model.isLeader
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                }
            }
            AnalyserValueRow {
                objectName: "partyHuntMemberBalance"
                label: qsTrId("huntinganalyser_gain_waste_sum")
                value: analyser.multiLength(model.balance)
                valueColor: analyser.balanceColor(model.balance)
                showsCoin: true
                ToolTip.visible: balanceHover.hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                // Written only while hovered: every message of the server changes the figures.
                ToolTip.text: !balanceHover.hovered ? ""
                              : qsTrId("partyhunt_balance_tooltip") + "\n"
                                + qsTrId("partyhunt_balance_details_tooltip")
                                  .arg(TextHelper.formatNumberWithThousandSeparators(model.gain))
                                  .arg(TextHelper.formatNumberWithThousandSeparators(model.waste))
                HoverHandler { id: balanceHover }
            }
            AnalyserValueRow {
                objectName: "partyHuntMemberDamage"
                label: qsTrId("damage")
                value: analyser.multiLength(model.damage)
            }
            AnalyserValueRow {
                objectName: "partyHuntMemberHealing"
                label: qsTrId("healing")
                value: analyser.multiLength(model.healing)
            }
        }
    }
}
