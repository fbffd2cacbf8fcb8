#pragma once

#include "cyclopedia/monsterbonuseffectdata.h"

#include <QObject>

#include <map>
#include <vector>

namespace marok::cyclopedia {

// The bestiary's charms, the player's charm points and how many charms may still be assigned.
// The cyclopedia handler writes the points and the count and emits their signals when they
// change.
class TMonsterBonusEffectStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 UNLIMITED_ASSIGNABLE_BONUS_EFFECTS = 255;

    explicit TMonsterBonusEffectStorage(QObject* pParent = nullptr);
    ~TMonsterBonusEffectStorage() override;

    // Overwrites the record of each effect's id; effects the list does not name stay.
    virtual void setBonusEffects(const std::vector<TMonsterBonusEffectData>& effects);
    // A default record (id 0, empty texts, kind 1) for an id never received.
    virtual TMonsterBonusEffectData getBonusEffect(quint8 id) const;
    // Unlocked and not assigned, by ascending id.
    virtual std::vector<TMonsterBonusEffectData> getUnlockedBonusEffects() const;
    const std::map<quint8, TMonsterBonusEffectData>& getBonusEffects() const { return m_bonusEffects; }

    int getBonusPoints() const { return m_bonusPoints; }
    // True when the points changed.
    bool setBonusPoints(int bonusPoints);
    quint8 getRemainingNumberOfAssignableBonusEffects() const { return m_remainingAssignable; }
    // True when the count changed.
    bool setRemainingNumberOfAssignableBonusEffects(quint8 remaining);

    // The effects and the points back to the constructed state without a signal; the cyclopedia
    // closes so, and asks the server again when it opens.
    void reset();

Q_SIGNALS:
    void bonusEffectsChanged();
    void bonusPointsChanged();
    void remainingNumberOfAssignableBonusEffectsChanged();

private:
    std::map<quint8, TMonsterBonusEffectData> m_bonusEffects;
    int m_bonusPoints = 0;
    // Nothing known before the server's first answer.
    quint8 m_remainingAssignable = 0;
};

}  // namespace marok::cyclopedia
