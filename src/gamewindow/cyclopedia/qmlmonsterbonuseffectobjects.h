/*
 * Wraps charm and creature records as objects that QML reads through properties. A charm entry
 * joins its record to the creature look inherited from TQmlCreatureLook, while a creature entry
 * pairs a race number with a name. Both take their data at construction and, apart from the
 * resource flag, expose it as CONSTANT, so a changed record needs a new object.
 */
#pragma once

#include "cyclopedia/monsterbonuseffectdata.h"
#include "gamewindow/cyclopedia/qmlmonsterobjects.h"

#include <QObject>
#include <QString>

namespace marok::gamewindow {

// One charm of the charms tab, with the look of the creature it is assigned to.
class TQmlMonsterBonusEffect : public TQmlCreatureLook
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString resourceCostString READ resourceCostString CONSTANT)
    Q_PROPERTY(bool notEnoughResource READ notEnoughResource NOTIFY qmlNotEnoughResourceChanged)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(bool assigned READ assigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ assignedMonsterRaceID CONSTANT)

public:
    // `notEnoughResource`: the player's charm points (locked) or gold (unlocked) fall short.
    TQmlMonsterBonusEffect(const marok::cyclopedia::TMonsterBonusEffectData& effect, bool notEnoughResource,
                           std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pAssignedLook,
                           QObject* pParent = nullptr);
    ~TQmlMonsterBonusEffect() override;

    // The reference points into this object: copy the record if it must outlive the entry.
    const marok::cyclopedia::TMonsterBonusEffectData& effect() const { return m_effect; }
    int id() const { return m_effect.id; }
    QString name() const { return m_effect.name; }
    QString description() const { return m_effect.description; }
    QString imageSource() const;
    QString resourceCostString() const;
    bool notEnoughResource() const { return m_notEnoughResource; }
    bool unlocked() const { return m_effect.unlocked; }
    // Race number 0 stands for no creature, so 0 gives false and 35 gives true.
    bool assigned() const { return m_effect.assignedRaceId != 0; }
    // Reads 0 while the charm is unassigned; test assigned() before using it as a race.
    int assignedMonsterRaceID() const { return m_effect.assignedRaceId; }

Q_SIGNALS:
    void qmlNotEnoughResourceChanged();

private:
    // Held by value, so the getters don't depend on the lifetime of the record passed in.
    marok::cyclopedia::TMonsterBonusEffectData m_effect;
    bool m_notEnoughResource;
};

// A fully researched creature without a charm, which one may be assigned to.
class TQmlMonsterInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    TQmlMonsterInfo(int raceId, QString name, QObject* pParent = nullptr);
    ~TQmlMonsterInfo() override;

    int id() const { return m_raceId; }
    QString name() const { return m_name; }

private:
    int m_raceId;
    QString m_name;
};

}  // namespace marok::gamewindow
