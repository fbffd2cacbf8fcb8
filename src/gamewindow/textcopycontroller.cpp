/*
 * Defines the shared controller pointer, which starts empty, and the property name; the
 * constructor only hands on the QObject parent.
 */
#include "gamewindow/textcopycontroller.h"

namespace marok::gamewindow {

const QString TEXT_COPY_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokTextCopyController");

std::shared_ptr<TTextCopyController> textCopyControllerInstance;

TTextCopyController::TTextCopyController(QObject* pParent)
    : QObject(pParent)
{
}

TTextCopyController::~TTextCopyController() = default;

}  // namespace marok::gamewindow
