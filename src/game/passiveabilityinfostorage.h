#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <set>

namespace marok::game {

enum EPassiveAbility : quint8 {
    PassiveAbilityGiftOfLife = 1,
};

// Whether the user interface shows an ability's cooldown or its counter.
enum EPassiveAbilityProgressKind : quint8 {
    PassiveAbilityProgressInterruptedCooldown = 0,
    PassiveAbilityProgressCounter = 1,
};

struct TPassiveAbilityInfo
{
    quint8 id = 0;
    QString name;
    quint16 iconIndex = 0;
    std::set<quint8> allowedVocations;
    quint8 progressKind = PassiveAbilityProgressInterruptedCooldown;
};

using TPassiveAbilityTable = std::map<quint8, TPassiveAbilityInfo>;

// Built once on first use (the names are translated then) and never changed afterwards.
const TPassiveAbilityTable& getPassiveAbilityTable();

// The static passive-ability table. The client makes one before any session and hands every
// session a plain pointer to it.
class TPassiveAbilityInfoStorage : public QObject
{
    Q_OBJECT

public:
    using const_iterator = TPassiveAbilityTable::const_iterator;

    explicit TPassiveAbilityInfoStorage(QObject* pParent = nullptr);
    ~TPassiveAbilityInfoStorage() override;

    // Throws std::out_of_range for an ability without an entry.
    virtual TPassiveAbilityInfo getPassiveAbilityInfo(quint8 ability) const;
    virtual std::optional<TPassiveAbilityInfo> findPassiveAbilityInfo(quint8 ability) const;
    virtual int getPassiveAbilityCount() const;
    virtual const_iterator begin() const;
    virtual const_iterator end() const;
    // Empty for an unknown ability.
    virtual QString getPassiveAbilityName(quint8 ability) const;
};

}  // namespace marok::game
