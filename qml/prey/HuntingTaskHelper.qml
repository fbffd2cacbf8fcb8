import QtQuick 2.15

// What the hunting-task views derive from a slot: its caption, its progress and whether the
// player can pay a price, from the balance helper ("storeAndResourceBalanceHelper").
QtObject {
    id: helper

    property QtObject task: null
    property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                     : null

    // The values of PreyDialogController's EHuntingTaskSlotState, named here so that the
    // component also loads where the prey types are not registered.
    readonly property int locked: 0
    readonly property int exhausted: 1
    readonly property int selectionGrid: 2
    readonly property int selectionAll: 3
    readonly property int running: 4
    readonly property int finished: 5

    // -1 without a slot.
    readonly property int state: task ? task.slotState : -1
    readonly property bool selecting: state === selectionGrid
                                      || state === selectionAll
    readonly property bool hunting: state === running || state === finished
    readonly property real progress: task && task.amountToHunt > 0 ? Math.min(1, task.amountHunted / task.amountToHunt) : 0
    readonly property string caption: {
        switch (state) {
        case locked: return qsTrId("prey_locked")
        case selectionGrid: return qsTrId("preyhuntingtask_select_your_hunt")
        case selectionAll: return qsTrId("preyhuntingtask_select_your_hunt")
        case running: return qsTrId("preyhuntingtask_hunting_caption")
        case finished: return qsTrId("preyhuntingtask_hunting_completed_caption")
        default: return qsTrId("preyhuntingtask_exhausted_caption")
        }
    }

    function canAffordGold(price) {
        return price >= 0 && balances !== null && balances.canAffordWithTotalGoldBalance(price)
    }

    function canAffordWildcards(price) {
        return price >= 0 && balances !== null && balances.preyWildcards >= price
    }

    function amountText(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }
}
