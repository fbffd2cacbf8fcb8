#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
class TOutfitAppearanceInstance;
}

namespace marok::creatures {

// One creature the server has revealed: a player, a monster, an NPC or a summon. It always
// lives in a std::shared_ptr; others hold it by shared or weak pointer.
class TCreature : public QObject, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

public:
    TCreature();
    ~TCreature() override;

    virtual QString getName() const;
    virtual void setName(const QString& name);
    virtual std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> getOutfitInstance() const;
    virtual void setOutfitInstance(const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& pOutfit);

    // True for the client's own character.
    virtual bool isPlayer() const;
    virtual void markAsPlayer();
    // 0 player, 1 monster, 2 NPC, 3 player summon.
    virtual quint8 getCreatureType() const;
    virtual void setCreatureType(quint8 creatureType);
    // Whether the creature blocks its field.
    virtual bool isUnpassable() const;
    virtual void setUnpassable(bool unpassable);
    // Whether it stands on a map field that the client holds.
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void clearOnMap();

private:
    QString m_Name;
    bool m_isPlayer = false;
    quint8 m_creatureType = 0;
    bool m_unpassable = false;
    bool m_onMap = false;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
};

}  // namespace marok::creatures

Q_DECLARE_METATYPE(std::weak_ptr<marok::creatures::TCreature>)
