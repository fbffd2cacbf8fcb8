import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The tournament indicator and the tracking channel.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.tournamentOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "showDailyRemainingTournamentPlaytimeIndicator", "textId": "optionsmenu_tournament_show_playtime_indicator" },
            { "property": "openCharacterTrackingChannelOnLogin", "textId": "optionsmenu_tournament_open_tracking_channel" }
        ]
    }
}
