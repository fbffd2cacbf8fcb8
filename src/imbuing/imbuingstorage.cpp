/*
 * Holds the last imbuing data it was given and answers the dialog's questions from it.
 * setImbuingData swaps the whole record and then signals. The query methods work out their answer
 * afresh on each call and return copies, so a result stays valid after the next swap but no longer
 * reflects it.
 */
#include "imbuing/imbuingstorage.h"

#include <algorithm>
#include <set>

namespace marok::imbuing {

TImbuingStorage::TImbuingStorage(QObject* pParent)
    : QObject(pParent)
{
}

TImbuingStorage::~TImbuingStorage() = default;

void TImbuingStorage::setImbuingData(quint16 objectTypeId, TImbuingTier tier, std::vector<TImbuingSlot> itemSlots,
                                     std::vector<TImbuementData> applicableImbuements,
                                     std::vector<TAstralSource> astralSourceStock)
{
    m_data = TImbuingData{objectTypeId, tier, std::move(itemSlots), std::move(applicableImbuements),
                          std::move(astralSourceStock)};
    // Emitted once the new record is in place, so a directly connected slot already reads the new
    // data. It fires even when nothing differs from before.
    Q_EMIT imbuingDataChanged();
}

QStringList TImbuingStorage::getCategories() const
{
    // The set drops repeated group names and keeps the rest in QString order, which goes by
    // character code and not by locale.
    std::set<QString> categories;
    for (const TImbuementData& imbuement : m_data.applicableImbuements)
        categories.insert(imbuement.groupName);
    QStringList sorted;
    for (const QString& category : categories)
        sorted << category;
    return sorted;
}

std::vector<TImbuementData> TImbuingStorage::getImbuementsOfCategory(const QString& category) const
{
    std::vector<TImbuementData> imbuements;
    for (const TImbuementData& imbuement : m_data.applicableImbuements) {
        if (imbuement.groupName == category)
            imbuements.push_back(imbuement);
    }
    return imbuements;
}

TImbuementAstralSources TImbuingStorage::getAstralSources(quint32 imbuementId) const
{
    const auto offered = std::find_if(
        m_data.applicableImbuements.begin(), m_data.applicableImbuements.end(),
        [imbuementId](const TImbuementData& imbuement) { return imbuement.id == imbuementId; });
    if (offered == m_data.applicableImbuements.end())
        return {};
    TImbuementAstralSources result;
    // Starts true and can only be lowered, so an imbuement that requires nothing counts as enough.
    result.enough = true;
    for (const TAstralSource& required : offered->astralSources) {
        const auto owned = std::find_if(
            m_data.astralSourceStock.begin(), m_data.astralSourceStock.end(),
            [&required](const TAstralSource& source) { return source.objectTypeId == required.objectTypeId; });
        if (owned == m_data.astralSourceStock.end()) {
            result.enough = false;
            continue;
        }
        // The name comes from the requirement, the id and count from the first stock record of
        // that type. With 25 required and 10 owned, the entry says 10 and `enough` turns false.
        result.ownedSources.push_back(TAstralSource{owned->objectTypeId, owned->count, required.name});
        if (owned->count < required.count)
            result.enough = false;
    }
    return result;
}

}  // namespace marok::imbuing
