#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::effects {

class TEffectStorage;

// Puts the tutorial's markers on the map and takes them away again.
class TEffectGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                             std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                             QObject* pParent = nullptr);
    ~TEffectGameActionHandler() override;

public Q_SLOTS:
    // 215 adds the two markers at a map coordinate, 216 removes every marker; anything else is
    // not for this handler.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

}  // namespace marok::effects
