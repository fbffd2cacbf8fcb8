import QtQuick 2.15
import "qrc:/qmlcomponents"

// A sidebar widget without content: the analysers' benchmarks load it in place of a widget's view
// to weigh the controller without the view's items.
MarokSidebarWidget {
}
