import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One card of the characters page: a tournament character of one server type with its outfit,
// records, ticket and reward slots, or the invitation to create one.
Rectangle {
    id: card

    property QtObject page: null
    property QtObject character: null
    property bool restricted: false
    property int currentTournamentPhase: 2
    property bool isTournamentWorld: false
    property int ticketPurchaseState: 0
    // The outfit looks at the viewer.
    readonly property int outfitDirection: 2
    // The reward ids the player ticked.
    property var checkedItems: []

    signal claimRequested(var itemIds)

    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    function toggleItem(itemId) {
        var items = card.checkedItems.slice()
        var at = items.indexOf(itemId)
        if (at < 0)
            items.push(itemId)
        else
            items.splice(at, 1)
        card.checkedItems = items
    }

    onCharacterChanged: checkedItems = []

    readonly property string ticketStateText: {
        switch (card.ticketPurchaseState) {
        case 1: return qsTrId("tournament_information_buy_pending_ticket_button")
        case 2: return card.restricted ? qsTrId("tournament_ticket_purchase_state_other_ticket")
                                       : qsTrId("tournament_ticket_purchase_state_any_ticket")
        case 3: return card.restricted ? qsTrId("tournament_ticket_purchase_state_any_ticket")
                                       : qsTrId("tournament_ticket_purchase_state_other_ticket")
        default: return qsTrId("tournament_ticket_purchase_state_no_ticket")
        }
    }

    Text {
        id: heading
        objectName: "cardHeading"
        x: MarokStyle.margin
        y: MarokStyle.margin
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.bold: true
        text: card.restricted ? qsTrId("tournament_information_character_information_restricted")
                              : qsTrId("tournament_information_character_information_regular")
    }

    // Without a character: how to make one.
    Column {
        objectName: "noCharacter"
        anchors.centerIn: parent
        spacing: MarokStyle.spacing
        visible: card.character === null
        Text {
            objectName: "notCreatedText"
            width: card.width - 2 * MarokStyle.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_information_character_not_created")
        }
        Text {
            objectName: "createCharacterLink"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            color: createMouse.containsMouse ? MarokStyle.linkHovered : MarokStyle.link
            font.underline: true
            text: qsTrId("create_tournament_character")
            MouseArea {
                id: createMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: if (card.page) card.page.createTournamentCharacter()
            }
        }
    }

    Column {
        objectName: "characterDetails"
        visible: card.character !== null
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: MarokStyle.margin
        spacing: MarokStyle.spacing

        Row {
            spacing: MarokStyle.spacing * 2
            Rectangle {
                width: 72
                height: 72
                color: MarokStyle.inputBackground
                border.color: MarokStyle.dialogBorder
                Loader {
                    anchors.fill: parent
                    anchors.margins: 4
                    active: card.character !== null && card.character.outfit.outfitID !== 0
                    sourceComponent: AppearanceInstanceRenderer {
                        shrinkToFit: true
                        center: true
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: card.character.outfit.outfitID
                                headColor: card.character.outfit.colors.headColor
                                torsoColor: card.character.outfit.colors.torsoColor
                                legsColor: card.character.outfit.colors.legsColor
                                detailColor: card.character.outfit.colors.detailColor
                                firstAddOn: card.character.outfit.firstAddOn
                                secondAddOn: card.character.outfit.secondAddOn
                                lookDirection: card.outfitDirection
                            }
                        ]
                    }
                }
            }
            Column {
                spacing: 2
                Text {
                    objectName: "characterName"
                    textFormat: Text.PlainText
                    color: nameMouse.containsMouse ? MarokStyle.white1 : MarokStyle.gold1
                    font.bold: true
                    font.underline: nameMouse.containsMouse
                    text: card.character ? card.character.name : ""
                    MouseArea {
                        id: nameMouse
                        objectName: "characterNameLink"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (card.page && card.character) card.page.showCharacterInfoForTournamentCharacter(card.character.characterID)
                    }
                }
                Repeater {
                    model: [
                        { label: "tournament_information_character_completed_tournaments_label", value: "completed" },
                        { label: "tournament_information_character_highest_rank_label", value: "rank" },
                        { label: "tournament_information_character_total_playtime_label", value: "playtime" },
                        { label: "tournament_information_character_total_deaths_label", value: "deaths" },
                        { label: "tournament_information_character_total_rewards_label", value: "rewards" }
                    ]
                    Text {
                        objectName: "record_" + modelData.value
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeSmall + 1
                        text: {
                            var c = card.character
                            if (!c)
                                return ""
                            var value = ""
                            switch (modelData.value) {
                            case "completed": value = c.completedTournaments; break
                            case "rank": value = c.highestRank; break
                            case "playtime": value = c.totalPlaytime; break
                            case "deaths": value = c.totalDeaths; break
                            default: value = card.grouped(c.totalRewards.tournamentcoins) + " R, "
                                             + card.grouped(c.totalRewards.marokcoins) + " C, "
                                             + card.grouped(c.totalRewards.vouchers) + " V"
                            }
                            return qsTrId(modelData.label) + " " + value
                        }
                    }
                }
            }
        }

        Text {
            objectName: "ticketState"
            textFormat: Text.PlainText
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeSmall + 1
            text: qsTrId("tournament_information_character_current_ticket_state").arg(card.ticketStateText)
        }

        // The reward slots: unclaimed items can be ticked, claimed ones show their amount.
        ListView {
            id: slots
            objectName: "rewardSlots"
            width: parent.width
            height: 40
            orientation: ListView.Horizontal
            spacing: 4
            clip: true
            model: card.character ? card.character.itemRewardsModel : null
            // A row of six slots at least, empty ones after the rewards.
            Component.onCompleted: if (model) model.minimumItemCount = 6
            onModelChanged: if (model) model.minimumItemCount = 6
            delegate: Rectangle {
                objectName: "rewardSlot" + index
                width: 36
                height: 36
                readonly property bool claimable: model.itemid !== 0
                readonly property bool checked: claimable && card.checkedItems.indexOf(model.itemid) >= 0
                color: checked ? MarokStyle.tableRowSelected : MarokStyle.inputBackground
                border.color: claimable ? MarokStyle.gold2 : MarokStyle.dialogBorder
                border.width: checked ? 2 : 1
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    visible: model.appearancetypeid !== 0
                    typeid: model.appearancetypeid
                }
                Text {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    visible: model.amount > 1
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: String(model.amount)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.claimable
                    onClicked: card.toggleItem(model.itemid)
                }
            }
        }
        Text {
            objectName: "noRewardsText"
            visible: card.character !== null && !card.character.hasItemRewards
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_information_character_no_rewards")
        }
        MarokDialogButton {
            objectName: "claimButton"
            text: qsTrId("tournament_information_character_claim_rewards")
            enabled: card.checkedItems.length > 0
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("tournament_information_character_claim_rewards_tooltip")
            onClicked: {
                card.claimRequested(card.checkedItems)
                card.checkedItems = []
            }
        }
    }
}
