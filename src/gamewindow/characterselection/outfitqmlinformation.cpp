/*
 * Copies a look at construction and hands it to QML as read-only values. The colour getters turn a
 * stored palette index into a QColor at each read, and the CONSTANT properties hold because no
 * method changes the look.
 */
#include "gamewindow/characterselection/outfitqmlinformation.h"

#include "shared/colors/colorpalette.h"

namespace marok::gamewindow {

TOutfitQMLInformation::TOutfitQMLInformation(const TLook& look, QObject* pParent)
    : QObject(pParent)
    , m_look(look)
{
}

TOutfitQMLInformation::~TOutfitQMLInformation() = default;

QColor TOutfitQMLInformation::headColor() const
{
    return shared::outfitColorFromIndex(m_look.headColor);
}

QColor TOutfitQMLInformation::torsoColor() const
{
    return shared::outfitColorFromIndex(m_look.torsoColor);
}

QColor TOutfitQMLInformation::legsColor() const
{
    return shared::outfitColorFromIndex(m_look.legsColor);
}

QColor TOutfitQMLInformation::detailColor() const
{
    return shared::outfitColorFromIndex(m_look.detailColor);
}

}  // namespace marok::gamewindow
