#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// The name under which marok::gamewindow::TContextMenuController sets itself as a property of the QML
// engine's root context.
extern const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME;

// The one context menu of the client. Its entries, separators and showing join this class when
// the user interface is built; so far it only announces that its entries were cleared.
class TContextMenuController : public QObject
{
    Q_OBJECT

public:
    explicit TContextMenuController(QObject* pParent = nullptr);
    ~TContextMenuController() override;

    void clearEntries();

Q_SIGNALS:
    void entriesChanged();
};

// The process-wide context-menu controller that every controller opening a context menu uses;
// empty until the game client makes one and again after the game client is gone.
extern std::shared_ptr<TContextMenuController> contextMenuControllerInstance;

}  // namespace marok::gamewindow
