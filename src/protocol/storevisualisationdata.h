#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::store {

// The store's own records, which the protocol converts to and from: they stand with the protocol,
// below the store.

// How a store offer or product is pictured: an image, a mount, an outfit, an object or an
// outfit shown for both genders.
struct TStoreVisualisationData
{
    int kind = 0;
    QString imageIdentifier;
    quint16 appearanceTypeId = 0;
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    quint16 maleAppearanceTypeId = 0;
    quint16 femaleAppearanceTypeId = 0;
    int gender = 1;
};

}  // namespace marok::store
