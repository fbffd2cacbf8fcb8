import QtQuick 2.15
import "qrc:/qmlcomponents"

// A sidebar widget without content: the analysers' benchmarks load it in place of a widget's view
// to weigh the controller without the view's items. It answers the calls a controller makes on
// its view (the loot tracker's flash on a drop) without doing anything.
MarokSidebarWidget {
    function highlightFlash() {
    }
}
