/*
 * Holds one outfit for QML and signals outfitChanged only when a setter really alters a value. The
 * plain fields go through assign, while the colours rely on the answer of their own setColors.
 * copyFrom is built on these setters, so copying an equal outfit stays silent.
 */
#include "appearances/outfitqmlmodel.h"

namespace marok::gamewindow {

namespace {

// Stores a differing value and tells whether it did.
template <typename T>
bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

TOutfitQmlModel::TOutfitQmlModel(QObject* pParent)
    : QObject(pParent)
{
}

TOutfitQmlModel::~TOutfitQmlModel() = default;

void TOutfitQmlModel::setOutfitID(quint16 outfitId)
{
    if (assign(m_outfitId, outfitId))
        Q_EMIT outfitChanged();
}

void TOutfitQmlModel::setColors(quint8 head, quint8 torso, quint8 legs, quint8 detail)
{
    // The colours object emits its own colorChanged first; outfitChanged follows for listeners of
    // the whole outfit.
    if (m_colors.setColors(head, torso, legs, detail))
        Q_EMIT outfitChanged();
}

void TOutfitQmlModel::setFirstAddOn(bool firstAddOn)
{
    if (assign(m_firstAddOn, firstAddOn))
        Q_EMIT outfitChanged();
}

void TOutfitQmlModel::setSecondAddOn(bool secondAddOn)
{
    if (assign(m_secondAddOn, secondAddOn))
        Q_EMIT outfitChanged();
}

void TOutfitQmlModel::setObjectOutfit(bool isObjectOutfit)
{
    if (assign(m_isObjectOutfit, isObjectOutfit))
        Q_EMIT outfitChanged();
}

void TOutfitQmlModel::copyFrom(const TOutfitQmlModel& other)
{
    if (&other == this)
        return;
    // Up to five outfitChanged signals can follow from here, and a listener to an early one still
    // reads old values in the later fields.
    setOutfitID(static_cast<quint16>(other.m_outfitId));
    const auto& colors = other.m_colors;
    setColors(static_cast<quint8>(colors.getHead()), static_cast<quint8>(colors.getTorso()),
              static_cast<quint8>(colors.getLegs()), static_cast<quint8>(colors.getDetail()));
    setFirstAddOn(other.m_firstAddOn);
    setSecondAddOn(other.m_secondAddOn);
    setObjectOutfit(other.m_isObjectOutfit);
}

}  // namespace marok::gamewindow
