import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// Formats the remaining tournament playtime for its type and builds its tooltip. Below the
// warning threshold the playtime counts as short.
QtObject {
    readonly property int warningThresholdSeconds: 30 * 60

    // Hours and minutes, e.g. "2:05".
    function clockText(seconds) {
        var minutes = Math.floor(Math.max(0, seconds) / 60)
        var hours = Math.floor(minutes / 60)
        var rest = minutes % 60
        return hours + ":" + (rest < 10 ? "0" : "") + rest
    }

    // The time that runs out first for the type.
    function relevantSeconds(type, dailySeconds, entireSeconds) {
        if (type === MarokEnums.TournamentPlaytimeTypeEntireOnly)
            return entireSeconds
        if (type === MarokEnums.TournamentPlaytimeTypeDailyAndEntire)
            return Math.min(dailySeconds, entireSeconds)
        return dailySeconds
    }

    function remainingText(type, dailySeconds, entireSeconds) {
        if (type === MarokEnums.TournamentPlaytimeTypeEntireOnly)
            return clockText(entireSeconds)
        if (type === MarokEnums.TournamentPlaytimeTypeDailyAndEntire)
            return clockText(dailySeconds) + " / " + clockText(entireSeconds)
        return clockText(dailySeconds)
    }

    function tooltip(type, dailySeconds, entireSeconds, reducedOnBattleSign) {
        var lines = []
        if (type !== MarokEnums.TournamentPlaytimeTypeEntireOnly)
            lines.push(qsTrId("tournament_playtime_tooltip_daily_playtime_part").arg(clockText(dailySeconds)))
        if (type !== MarokEnums.TournamentPlaytimeTypeDailyOnly)
            lines.push(qsTrId("tournament_playtime_tooltip_entire_playtime_part").arg(clockText(entireSeconds)))
        lines.push(qsTrId(reducedOnBattleSign ? "tournament_playtime_reduced_on_battle_sign"
                                              : "tournament_playtime_always_reduced"))
        return lines.join("\n")
    }
}
