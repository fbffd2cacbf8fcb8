/*
 * Makes the cyclopedia's pages and C++ types known to QML, and has to run before a page using them
 * is loaded. The types are uncreatable: QML can name them and their enums but not instantiate
 * them.
 */
#include "gamewindow/cyclopedia/cyclopediaqml.h"

#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initCyclopediaQmlResource()
{
    // Without this call, resources linked in from a static library can be missing at run time.
    Q_INIT_RESOURCE(cyclopediaqml);
}

namespace marok::gamewindow {

void registerCyclopediaQml()
{
    initCyclopediaQmlResource();
    qmlcomponents::registerUncreatableQmlType<TCyclopediaDialogController>("Cyclopedia");
    qmlcomponents::registerUncreatableQmlType<TCharacterInfoDialogController>("CharacterInfo");
    qmlcomponents::registerUncreatableQmlType<TAchievementInfoController>("AchievementController");
    qmlcomponents::registerUncreatableQmlType<TOutfitsMountsSummonSkinsModel>("OutfitsMountsSummonSkinsModel");
    qmlcomponents::registerUncreatableQmlType<TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
        "OutfitMountSummonSkinsListDataModelSortFilterProxy");
    qmlcomponents::registerUncreatableQmlType<TTitlesSortProxyModel>("TitlesModel");
}

}  // namespace marok::gamewindow
