/*
 * Makes the skill wheel's compiled-in resources and its C++ types known to QML;
 * registerSkillWheelQml() has to run before QML that uses them is loaded.
 */
#include "gamewindow/skillwheel/skillwheelqml.h"

#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSkillWheelQmlResource()
{
    Q_INIT_RESOURCE(skillwheelqml);
}

namespace marok::gamewindow {

void registerSkillWheelQml()
{
    initSkillWheelQmlResource();
    qmlcomponents::registerUncreatableQmlType<TSkillWheelDialogController>("SkillWheelDialogController");
    qmlcomponents::registerUncreatableQmlType<TSkillWheelTileQMLInfo>("SkillWheelTileQMLInfo");
    qmlcomponents::registerUncreatableQmlType<TSkillWheelLargePerkQMLInfo>("SkillWheelLargePerkQMLInfo");
    // QML code knows this type and the next by the string given here, not by the C++ class name.
    qmlcomponents::registerUncreatableQmlType<TTileInformation>("SkillWheelTileInformationData");
    qmlcomponents::registerUncreatableQmlType<TLargePerkInformation>("SkillWheelLargePerkInformationData");
}

}  // namespace marok::gamewindow
