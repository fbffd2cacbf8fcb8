.pragma library

// The arrows of a grid that is one Tab stop and reads row by row: the cell `key` moves to from
// `from`, or `from` itself where the move would leave the grid; -1 for a key that is no arrow.
function arrowTarget(key, from, columns, count) {
    var by = key === Qt.Key_Left ? -1 : key === Qt.Key_Right ? 1
           : key === Qt.Key_Up ? -columns : key === Qt.Key_Down ? columns : 0
    if (by === 0)
        return -1
    var next = from + by
    return next >= 0 && next < count ? next : from
}
