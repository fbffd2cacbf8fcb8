/*
 * Copies the given values and makes the outfit object from their look as a child, so it is deleted
 * with the row.
 */
#include "gamewindow/characterselection/characterinformationmodeldata.h"

namespace marok::gamewindow {

TCharacterInformationModelData::TCharacterInformationModelData(const TValues& values, QObject* pParent)
    : QObject(pParent)
    , m_values(values)
    , m_pOutfit(new TOutfitQMLInformation(values.outfit, this))
{
}

TCharacterInformationModelData::~TCharacterInformationModelData() = default;

}  // namespace marok::gamewindow
