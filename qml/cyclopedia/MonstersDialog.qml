import QtQuick 2.15

// The bestiary page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "monstersPage"
    titleTextId: "cyclopedia_monsters_function"
}
