#pragma once

#include "prey/preytypes.h"

#include <QObject>

#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace marok::prey {

class TPreyData;

// The three prey slots, the prices of the prey actions and the player's prey wildcards. An
// operation on a slot number of 3 or more does nothing.
class TPreyStorage : public QObject
{
    Q_OBJECT

public:
    // Without a clock the real one is used; without a lookup no creature name has a race.
    explicit TPreyStorage(std::shared_ptr<::shared::IClockService> pClock = nullptr,
                          TPreyMonsterLookup monsterLookup = {}, QObject* pParent = nullptr);
    ~TPreyStorage() override;

    // A due time of now plus the seconds, or 0 for no wait.
    virtual void setTimeUntilFreeListReroll(TPreyId preyId, qint64 seconds);
    virtual void setTimeLeft(TPreyId preyId, qint64 seconds);
    virtual void setAutomaticExtendType(TPreyId preyId, const EPreyAutomaticExtendType& type);
    // The state operations: each starts from a reset of the slot and falls back to INACTIVE
    // where its data leaves nothing to show.
    virtual void setLocked(TPreyId preyId, EPreyUnlockOption option);
    virtual void setInactive(TPreyId preyId);
    virtual void setActive(TPreyId preyId, EPreyBonusType bonusType, quint16 bonusValue, quint8 bonusGrade,
                           const TPreyMonsterInfo& monster);
    virtual void setGridSelection(TPreyId preyId, const std::vector<TPreyMonsterInfo>& monsters);
    virtual void setGridSelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, quint16 bonusValue,
                                               quint8 bonusGrade, const std::vector<TPreyMonsterInfo>& monsters);
    virtual void setBestiarySelection(TPreyId preyId, const std::vector<TMonsterRaceID>& raceIds);
    virtual void setBestiarySelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, quint16 bonusValue,
                                                   quint8 bonusGrade, const std::vector<TMonsterRaceID>& raceIds);
    // How many slot numbers left the pending set (0 or 1).
    virtual int markDataReceived(TPreyId preyId);
    // Every slot has received data at least once in this session.
    virtual bool isAllDataReceived() const;
    virtual std::vector<std::shared_ptr<TPreyData>> getPreys() const;
    virtual void setListRerollPrice(int price);
    virtual int getListRerollPrice() const;
    virtual void setBonusRerollPrice(int price);
    virtual int getBonusRerollPrice() const;
    virtual bool isBonusRerollPossible() const;
    virtual void setChoosePreyPrice(int price);
    virtual int getChoosePreyPrice() const;
    virtual bool isChoosePreyPossible() const;
    virtual void setPreyWildcardAmount(int amount);
    virtual int getPreyWildcardAmount() const;
    // The races of the active slots' creatures; a creature missing from the monster table
    // counts as race 0.
    virtual std::unordered_set<TMonsterRaceID> getActivePreyRaceIds() const;
    // The races of the running hunting tasks, copied into every slot that does not hold them yet.
    virtual void setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& raceIds);

Q_SIGNALS:
    void listRerollPriceChanged();
    void bonusRerollPriceChanged();
    void bonusRerollPossibleChanged();
    void choosePreyPriceChanged();
    void choosePreyPossibleChanged();
    void preyWildcardAmountChanged();

private:
    TPreyData* findPrey(TPreyId preyId) const;
    // Resets the slot, lets `store` put its values and name the state, and signals the state
    // last, only when it differs from the one before.
    template <typename Store>
    void changePreyState(TPreyId preyId, Store store);

    std::shared_ptr<::shared::IClockService> m_pClock;
    TPreyMonsterLookup m_monsterLookup;
    std::vector<std::shared_ptr<TPreyData>> m_Preys;
    std::set<TPreyId> m_PendingPreyIds;
    int m_ListRerollPrice = 0;
    int m_BonusRerollPrice = 0;
    int m_ChoosePreyPrice = 0;
    int m_PreyWildcardAmount = 0;
};

}  // namespace marok::prey
