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

private:
    QString m_Name;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
};

}  // namespace marok::creatures

Q_DECLARE_METATYPE(std::weak_ptr<marok::creatures::TCreature>)
