#include "creatures/vipstorage.h"

namespace marok::creatures {

bool TVipData::isNull() const
{
    const TVipData& empty = emptyVipData();
    return characterId == empty.characterId && name == empty.name && description == empty.description
        && icon == empty.icon && notifyOnLogin == empty.notifyOnLogin && state == empty.state;
}

const TVipData& emptyVipData()
{
    static const TVipData EMPTY_VIP_DATA;
    return EMPTY_VIP_DATA;
}

const TVipGroup& notFoundVipGroup()
{
    static const TVipGroup NOT_FOUND_VIP_GROUP;
    return NOT_FOUND_VIP_GROUP;
}

TVipStorage::TVipStorage(QObject* pParent)
    : QObject(pParent)
{
}

TVipStorage::~TVipStorage() = default;

std::vector<TVipData> TVipStorage::getAllVipData() const
{
    std::vector<TVipData> result;
    result.reserve(m_vips.size());
    for (const auto& [characterId, vipData] : m_vips)
        result.push_back(vipData);
    return result;
}

void TVipStorage::setVipData(const TVipData& vipData)
{
    m_vips[vipData.characterId] = vipData;
    Q_EMIT vipDataChangedOrAdded(vipData);
}

}  // namespace marok::creatures
