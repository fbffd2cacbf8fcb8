#include "creatures/vipstorage.h"

namespace marok::creatures {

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
