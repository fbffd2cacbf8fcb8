import QtQuick 2.15

// The item information page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "itemInfoPage"
    titleTextId: "cyclopedia_items_function"
}
