#pragma once

#include "input/gameaction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// The name under which marok::gamewindow::TTextCopyController sets itself as a property of the QML
// engine's root context.
extern const QString TEXT_COPY_CONTROLLER_PROPERTY_NAME;

// Copies or cuts the selection of the client's own text fields by publishing a game action
// that puts the text on the clipboard. The copy and cut operations join this class when the
// user interface is built; until then it publishes nothing.
class TTextCopyController : public QObject
{
    Q_OBJECT

public:
    explicit TTextCopyController(QObject* pParent = nullptr);
    ~TTextCopyController() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
};

// The process-wide text-copy controller; empty until the game client makes one. Assigning a
// new one releases the previous one.
extern std::shared_ptr<TTextCopyController> textCopyControllerInstance;

}  // namespace marok::gamewindow
