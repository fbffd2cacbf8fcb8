#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::input {
class IGameAction;
}

namespace marok::effects {

// The graphical and numerical effects shown on the map; it keeps at most the configured number.
class TEffectStorage : public QObject
{
    Q_OBJECT

public:
    explicit TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent = nullptr);
    ~TEffectStorage() override;

    quint32 getMaximumNumberOfEffects() const { return m_maximumNumberOfEffects; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    quint32 m_maximumNumberOfEffects;
};

}  // namespace marok::effects
