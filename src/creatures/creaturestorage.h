#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreature;
}

namespace marok::creatures {

// The creatures the server has revealed to the session. It announces the player's own
// creature once the server names it.
class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCreatureStorage(QObject* pParent = nullptr);
    ~TCreatureStorage() override;

Q_SIGNALS:
    void playerAdded(std::weak_ptr<TCreature> pPlayer);
};

}  // namespace marok::creatures
