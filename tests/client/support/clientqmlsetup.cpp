#include "clientqmlsetup.h"

#include "client/qmlresources.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "qmlcomponents/controlsstyle.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <mutex>

namespace marok::client::test {

namespace {

QtMessageHandler previousHandler = nullptr;

// The parts log the QML engine's errors this way and go on without their view.
void failOnUnmadePart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg && message.contains(QStringLiteral(" could not be made:")))
        ADD_FAILURE() << message.toStdString();
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

}  // namespace

void prepareClientQml()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        initClientQmlResources();
        qmlcomponents::initQmlComponentsResources();
        // Without it the road tests' dialogs drew Qt's own light controls, not the player's.
        qmlcomponents::useClientControlsStyle();
        marok::gamewindow::registerEveryFeatureQml();
        previousHandler = qInstallMessageHandler(failOnUnmadePart);
    });
}

}  // namespace marok::client::test
