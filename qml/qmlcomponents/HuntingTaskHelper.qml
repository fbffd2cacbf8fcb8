import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// What the hunting-task views derive from a slot: its caption, its progress and whether the
// player can pay a price, from the balance helper ("storeAndResourceBalanceHelper").
QtObject {
    id: helper

    property QtObject task: null
    property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                     : null

    readonly property int state: task ? task.slotState : PreyDialogController.Exhausted
    readonly property bool selecting: state === PreyDialogController.SelectionGrid
                                      || state === PreyDialogController.SelectionAll
    readonly property bool hunting: state === PreyDialogController.Running || state === PreyDialogController.Finished
    readonly property real progress: task && task.amountToHunt > 0 ? Math.min(1, task.amountHunted / task.amountToHunt) : 0
    readonly property string caption: {
        switch (state) {
        case PreyDialogController.Locked: return qsTrId("prey_locked")
        case PreyDialogController.SelectionGrid: return qsTrId("preyhuntingtask_select_your_hunt")
        case PreyDialogController.SelectionAll: return qsTrId("preyhuntingtask_select_your_hunt")
        case PreyDialogController.Running: return qsTrId("preyhuntingtask_hunting_caption")
        case PreyDialogController.Finished: return qsTrId("preyhuntingtask_hunting_completed_caption")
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
