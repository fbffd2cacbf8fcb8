#pragma once

// Copying and cutting from the client's own text fields, shared by every view through the QML
// engine's root context.

#include "gameactions/gameaction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// The name under which marok::gamewindow::TTextCopyController sets itself as a property of the QML
// engine's root context.
extern const QString TEXT_COPY_CONTROLLER_PROPERTY_NAME;

// Copies or cuts the selection of the client's own text fields, which call it on Ctrl+C and
// Ctrl+X, by publishing a game action that puts the text on the clipboard. Password fields never
// reach the clipboard; read-only fields are copied, never cut. The field is reached only through
// its QML properties and methods.
class TTextCopyController : public QObject
{
    Q_OBJECT

public:
    static constexpr int COPY_TEXT_TO_CLIPBOARD_ACTION = 141;

    explicit TTextCopyController(QObject* pParent = nullptr);
    ~TTextCopyController() override;

    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject* pTextInput);
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject* pTextInput);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void publishCopy(const QString& text);
};

// The process-wide text-copy controller; empty until the game client makes one. Assigning a
// new one releases the previous one.
extern std::shared_ptr<TTextCopyController> textCopyControllerInstance;

}  // namespace marok::gamewindow
