#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace marok::cyclopedia {

// The cyclopedia map's state for the session: the player's position on it and the static
// map data of the client.
class TCyclopediaMapStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCyclopediaMapStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapStorage() override;

    std::shared_ptr<TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }
    virtual void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

public Q_SLOTS:
    virtual void onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
};

}  // namespace marok::cyclopedia
