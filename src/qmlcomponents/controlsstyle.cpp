#include "qmlcomponents/controlsstyle.h"

#include "qmlcomponents/registerqmltypes.h"

#include <QQuickStyle>
#include <QString>

namespace marok::qmlcomponents {

void useClientControlsStyle()
{
    static const bool styleChosen = [] {
        // The style's files are in the component library's resource.
        initQmlComponentsResources();
        QQuickStyle::setStyle(QStringLiteral(":/qmlcomponents/MarokControls"));
        return true;
    }();
    Q_UNUSED(styleChosen)
}

}  // namespace marok::qmlcomponents
