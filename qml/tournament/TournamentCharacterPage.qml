import QtQuick 2.15
import "qrc:/qmlcomponents"

// The account's tournament characters: a card per server type, or one character's full
// information in their place.
Item {
    id: characterPage
    objectName: "tournamentCharacterPage"

    property QtObject controller: null
    readonly property bool showOverview: controller === null || controller.showOverview

    Row {
        objectName: "cards"
        anchors.fill: parent
        spacing: MarokStyle.spacing * 2
        visible: characterPage.showOverview

        TournamentCharacterInfo {
            objectName: "regularCard"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            page: characterPage.controller
            character: characterPage.controller ? characterPage.controller.regularCharacter : null
            restricted: false
            currentTournamentPhase: characterPage.controller ? characterPage.controller.currentTournamentPhase : 2
            isTournamentWorld: characterPage.controller ? characterPage.controller.isTournamentWorld : false
            ticketPurchaseState: characterPage.controller ? characterPage.controller.ticketPurchaseState : 0
            onClaimRequested: characterPage.controller.claimItems(itemIds)
        }
        TournamentCharacterInfo {
            objectName: "restrictedCard"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            page: characterPage.controller
            character: characterPage.controller ? characterPage.controller.restrictedCharacter : null
            restricted: true
            currentTournamentPhase: characterPage.controller ? characterPage.controller.currentTournamentPhase : 2
            isTournamentWorld: characterPage.controller ? characterPage.controller.isTournamentWorld : false
            ticketPurchaseState: characterPage.controller ? characterPage.controller.ticketPurchaseState : 0
            onClaimRequested: characterPage.controller.claimItems(itemIds)
        }
    }

    Loader {
        objectName: "characterView"
        anchors.fill: parent
        active: !characterPage.showOverview
        source: "qrc:/qml/CharacterInfoDialog.qml"
        onLoaded: item.controller = characterPage.controller.characterInfoController
    }
}
