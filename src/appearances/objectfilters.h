#pragma once

#include "appearances/appearancetype.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace marok::appearances {

// An object type in an item list, with the upgrade tier the row stands for.
struct TUpgradeableAppearanceType
{
    TAppearanceType m_appearanceType;
    std::optional<quint8> m_upgradeTier;

    // Equal when the type ids, the categories and the tiers are.
    bool operator==(const TUpgradeableAppearanceType& other) const;
    bool operator!=(const TUpgradeableAppearanceType& other) const { return !(*this == other); }
};

// A corpse that opens as a container and that no player left: the kind quick loot takes from.
bool isMonsterCorpse(const TAppearanceType& type);

// What a filter combo box selected.
enum EObjectFilterKind : int {
    OBJECT_FILTER_NONE = 0,
    // The "market_filter_class_none" entry.
    OBJECT_FILTER_CLASS_NONE = 1,
    // The "market_filter_class_all" entry.
    OBJECT_FILTER_CLASS_ALL = 2,
    // One classification or tier: the selection's value.
    OBJECT_FILTER_VALUE = 3,
};

struct TObjectFilterSelection
{
    int m_kind = OBJECT_FILTER_NONE;
    int m_value = 0;
    QString m_text;

    bool operator==(const TObjectFilterSelection& other) const
    {
        return m_kind == other.m_kind && m_value == other.m_value && m_text == other.m_text;
    }
    bool operator!=(const TObjectFilterSelection& other) const { return !(*this == other); }
};

// The upgrade data the item filters read: a game session's exaltation storage.
class IUpgradeTierSource
{
public:
    virtual ~IUpgradeTierSource() = default;

    // Ascending.
    virtual std::vector<quint8> getUpgradeClassifications() const = 0;
    // The classification's tiers and one more; empty for an unknown classification.
    virtual std::vector<quint8> getUpgradeTiers(quint8 classification) const = 0;
    // Every classification's tiers, ascending, without duplicates.
    virtual std::vector<quint8> getAllUpgradeTiers() const = 0;
};

// The tiers an object of a classification can have, given the tiers its prices name (and the
// one past them): from 0, which an object has until its first fusion and which the prices need
// not name, to the highest of them; none when no price names the classification.
std::vector<quint8> tiersFromZero(const std::vector<quint8>& pricedTiers);

// One row per tier of an upgradeable type (none when its classification has no tiers), one
// row without a tier for any other type.
std::vector<TUpgradeableAppearanceType> expandAppearanceTypesByTier(const std::vector<TAppearanceType>& types,
                                                                    const IUpgradeTierSource& upgradeData);
// The same rows of one type, appended to `rows`: a list read type by type copies each type once.
void appendAppearanceTypeByTier(std::vector<TUpgradeableAppearanceType>& rows, const TAppearanceType& type,
                                const IUpgradeTierSource& upgradeData);
// The classification combo box: [""] when disabled, else the "all" and "none" entries and
// one entry per classification of the upgrade data, if any.
QStringList makeClassificationFilterCaptions(bool filterEnabled, const IUpgradeTierSource* pUpgradeData);
// The tier combo box: [""] when disabled or without upgrade data, else one entry per tier of
// the selected classification (all tiers for "all"), none for the other selections.
QStringList makeTierFilterCaptions(bool filterEnabled, const IUpgradeTierSource* pUpgradeData,
                                   const TObjectFilterSelection& classification);
// The selection of the classification caption at `comboIndex`.
TObjectFilterSelection makeClassificationFilterFromIndex(bool filterEnabled, const IUpgradeTierSource* pUpgradeData,
                                                         int comboIndex);
// The selection of the tier caption at `comboIndex`.
TObjectFilterSelection makeTierFilterFromIndex(bool filterEnabled, const IUpgradeTierSource* pUpgradeData,
                                               const TObjectFilterSelection& classification, int comboIndex);

// The same operations over "the current game session or none". They are templates so that
// this component, below the game session, never includes it: any type whose
// getExaltationStorage() gives a pointer to a storage with the three upgrade queries will do,
// and the caller, which sees both, instantiates them.
template <typename TGameSession>
using TEnableForGameSession = decltype(std::declval<const TGameSession&>().getExaltationStorage(), void());

template <typename TGameSession>
class TSessionUpgradeTierSource final : public IUpgradeTierSource
{
public:
    explicit TSessionUpgradeTierSource(const TGameSession& session)
        : m_session(session)
    {
    }

    std::vector<quint8> getUpgradeClassifications() const override
    {
        const auto pStorage = m_session.getExaltationStorage();
        return pStorage ? pStorage->getUpgradeClassifications() : std::vector<quint8>();
    }
    std::vector<quint8> getUpgradeTiers(quint8 classification) const override
    {
        const auto pStorage = m_session.getExaltationStorage();
        return pStorage ? tiersFromZero(pStorage->getUpgradeTiers(classification)) : std::vector<quint8>();
    }
    std::vector<quint8> getAllUpgradeTiers() const override
    {
        const auto pStorage = m_session.getExaltationStorage();
        return pStorage ? tiersFromZero(pStorage->getAllUpgradeTiers()) : std::vector<quint8>();
    }

private:
    const TGameSession& m_session;
};

template <typename TGameSession, typename = TEnableForGameSession<TGameSession>>
std::vector<TUpgradeableAppearanceType> expandAppearanceTypesByTier(const std::vector<TAppearanceType>& types,
                                                                    const TGameSession& session)
{
    const TSessionUpgradeTierSource<TGameSession> source(session);
    return expandAppearanceTypesByTier(types, static_cast<const IUpgradeTierSource&>(source));
}

template <typename TGameSession, typename = TEnableForGameSession<TGameSession>>
QStringList makeClassificationFilterCaptions(bool filterEnabled, const TGameSession* pSession)
{
    if (!pSession)
        return makeClassificationFilterCaptions(filterEnabled, static_cast<const IUpgradeTierSource*>(nullptr));
    const TSessionUpgradeTierSource<TGameSession> source(*pSession);
    return makeClassificationFilterCaptions(filterEnabled, static_cast<const IUpgradeTierSource*>(&source));
}

template <typename TGameSession, typename = TEnableForGameSession<TGameSession>>
QStringList makeTierFilterCaptions(bool filterEnabled, const TGameSession* pSession,
                                   const TObjectFilterSelection& classification)
{
    if (!pSession)
        return makeTierFilterCaptions(filterEnabled, static_cast<const IUpgradeTierSource*>(nullptr), classification);
    const TSessionUpgradeTierSource<TGameSession> source(*pSession);
    return makeTierFilterCaptions(filterEnabled, static_cast<const IUpgradeTierSource*>(&source), classification);
}

template <typename TGameSession, typename = TEnableForGameSession<TGameSession>>
TObjectFilterSelection makeClassificationFilterFromIndex(bool filterEnabled, const TGameSession* pSession,
                                                         int comboIndex)
{
    if (!pSession)
        return makeClassificationFilterFromIndex(filterEnabled, static_cast<const IUpgradeTierSource*>(nullptr),
                                                 comboIndex);
    const TSessionUpgradeTierSource<TGameSession> source(*pSession);
    return makeClassificationFilterFromIndex(filterEnabled, static_cast<const IUpgradeTierSource*>(&source),
                                             comboIndex);
}

template <typename TGameSession, typename = TEnableForGameSession<TGameSession>>
TObjectFilterSelection makeTierFilterFromIndex(bool filterEnabled, const TGameSession* pSession,
                                               const TObjectFilterSelection& classification, int comboIndex)
{
    if (!pSession)
        return makeTierFilterFromIndex(filterEnabled, static_cast<const IUpgradeTierSource*>(nullptr), classification,
                                       comboIndex);
    const TSessionUpgradeTierSource<TGameSession> source(*pSession);
    return makeTierFilterFromIndex(filterEnabled, static_cast<const IUpgradeTierSource*>(&source), classification,
                                   comboIndex);
}

}  // namespace marok::appearances
