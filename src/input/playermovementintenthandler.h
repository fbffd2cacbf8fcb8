#pragma once

#include <QObject>
#include <QtGlobal>

namespace marok::input {

// Turns the player's movement intents into walk, turn and stop messages. Only the server's
// corrections that the player protocol handler passes on are modelled so far.
class TPlayerMovementIntentHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerMovementIntentHandler(QObject* pParent = nullptr);
    ~TPlayerMovementIntentHandler() override;

    // The server put the player back and turned it to the direction (0 north .. 3 west).
    virtual void onSnapBack(quint8 direction);
    // The server stopped the player: the walk ends where it is.
    virtual void clearPathAndTarget();
};

}  // namespace marok::input
