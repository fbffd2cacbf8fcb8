import QtQuick 2.15

// A character's information page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "characterInfoPage"
    titleTextId: "cyclopedia_characterinfo_function"
}
