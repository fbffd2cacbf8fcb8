#pragma once

#include <QObject>

#include <memory>

namespace marok::input {

class TPlayerMovementInputInterpreter;
class TPlayerMovementIntent;

// Turns the movement keys held into movement intents and reports only changes: holding a key
// gives one intent, a change of direction one more, letting go one Stop.
class TKeyboardInputToGameActionConverter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter,
                                                 QObject* pParent = nullptr);
    ~TKeyboardInputToGameActionConverter() override;

    // The intent of the keys held now; it becomes the last intent.
    virtual std::shared_ptr<TPlayerMovementIntent> computeIntent();
    virtual std::shared_ptr<TPlayerMovementIntent> getLastIntent();
    // The intent of the keys held now when it differs from the last one; empty otherwise.
    virtual std::shared_ptr<TPlayerMovementIntent> takeChangedIntent();

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
    std::shared_ptr<TPlayerMovementIntent> m_pLastIntent;
};

}  // namespace marok::input
