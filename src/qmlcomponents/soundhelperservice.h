#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::qmlcomponents {

// Plays the sounds of the user interface: QML asks it, and it publishes the sound as a game
// action for the sound controller. Until the interface's sound output exists it plays nothing.
class TSoundHelperService : public QObject
{
    Q_OBJECT

public:
    ~TSoundHelperService() override;

    // The process-wide service, made on first use; GUI thread only.
    static std::shared_ptr<TSoundHelperService> instance();
    static void playSound(int soundId);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    TSoundHelperService();
};

}  // namespace marok::qmlcomponents
