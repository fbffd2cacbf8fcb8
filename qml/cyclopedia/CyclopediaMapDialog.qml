import QtQuick 2.15

// The world map page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "mapPage"
    titleTextId: "cyclopedia_map_function"
}
