#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// The name under which marok::gamewindow::TMouseCursorController sets itself as a property of the QML
// engine's root context.
extern const QString MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME;

// Decides the mouse cursor of the whole application. The regions, shapes and cursor images
// join this class when the user interface is built; so far it only makes itself known to QML.
class TMouseCursorController : public QObject
{
    Q_OBJECT

public:
    TMouseCursorController(QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pOptions);
    ~TMouseCursorController() override;

    // Set by its owners while a drag or a target selection runs; they call updateCursor after
    // each change.
    bool dragOrTargetSelection = false;

    // Shows the cursor the flags ask for. The cursor images come with the user interface: so
    // far there is nothing to show.
    virtual void updateCursor();

private:
    std::shared_ptr<config::TClientOptions> m_pOptions;
};

// The process-wide mouse-cursor controller that every component changing the cursor uses;
// empty until the game client makes one. Assigning a new one releases the previous one.
extern std::shared_ptr<TMouseCursorController> mouseCursorControllerInstance;

}  // namespace marok::gamewindow
