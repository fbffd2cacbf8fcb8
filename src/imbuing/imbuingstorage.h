#pragma once

#include "imbuing/imbuingrecords.h"

#include <QObject>
#include <QStringList>

namespace marok::imbuing {

// What the player owns of an imbuement's astral sources: one record per requirement the player
// holds any of, with the owned count, and whether that is enough for the imbuement.
struct TImbuementAstralSources
{
    std::vector<TAstralSource> ownedSources;
    bool enough = false;
};

// The imbuing dialog's data: the item, its slots, the offered imbuements and the ingredient stock.
class TImbuingStorage : public QObject
{
    Q_OBJECT

public:
    explicit TImbuingStorage(QObject* pParent = nullptr);
    ~TImbuingStorage() override;

    // Replaces all of it.
    virtual void setImbuingData(quint16 objectTypeId, TImbuingTier tier, std::vector<TImbuingSlot> itemSlots,
                                std::vector<TImbuementData> applicableImbuements,
                                std::vector<TAstralSource> astralSourceStock);
    virtual const TImbuingData& getImbuingData() const { return m_data; }

    // The distinct categories of the offered imbuements, sorted ascending.
    virtual QStringList getCategories() const;
    // Copies of the offered imbuements of the category, in the server's order.
    virtual std::vector<TImbuementData> getImbuementsOfCategory(const QString& category) const;
    // Not enough for an id that is not offered, nor when a required source is missing or short.
    virtual TImbuementAstralSources getAstralSources(quint32 imbuementId) const;

Q_SIGNALS:
    void imbuingDataChanged();

private:
    TImbuingData m_data;
};

}  // namespace marok::imbuing
