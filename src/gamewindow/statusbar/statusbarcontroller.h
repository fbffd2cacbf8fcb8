#pragma once

#include "gameactions/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// The status bar below the map: the game window owns it and relays its game actions. Its rows
// and overlays come with the status bar itself; until then it shows nothing of its own.
class TStatusBarController : public QObject
{
    Q_OBJECT

public:
    explicit TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TStatusBarController() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::gamewindow
