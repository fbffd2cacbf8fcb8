/*
 * Keeps four outfit palette indexes and converts them to and from QColor and JSON. The single-part
 * setters, by colour or by index, all end in storeIndex, which limits the value and signals a real
 * change. JSON input takes the same path once all four keys have passed a check. setColors and
 * copyFrom instead write the four fields directly and emit one colorChanged for the whole set.
 */
#include "appearances/outfitcolorqmltype.h"

#include "shared/colors/colorpalette.h"
#include "shared/json/jsonvalidators.h"

#include <algorithm>

namespace marok::qmlcomponents {

namespace {

constexpr int HIGHEST_OUTFIT_COLOR_INDEX = 133;

const QString HEAD_KEY = QStringLiteral("head");
const QString TORSO_KEY = QStringLiteral("torso");
const QString LEGS_KEY = QStringLiteral("legs");
const QString DETAIL_KEY = QStringLiteral("detail");

}  // namespace

TOutfitColorQmlType::TOutfitColorQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TOutfitColorQmlType::~TOutfitColorQmlType() = default;

quint8 TOutfitColorQmlType::limitedColorIndex(int value)
{
    // The mask runs before the limit, so a value above 255 wraps instead of saturating: 300
    // becomes 44, while 200 becomes 133. A negative value needs no lower bound, since the mask
    // makes it positive: -1 turns into 255 and then 133.
    return static_cast<quint8>(std::min<int>(value & 0xff, HIGHEST_OUTFIT_COLOR_INDEX));
}

bool TOutfitColorQmlType::isSameColors(const TOutfitColorQmlType& other) const
{
    return m_head == other.m_head && m_torso == other.m_torso && m_legs == other.m_legs && m_detail == other.m_detail;
}

bool TOutfitColorQmlType::setColors(quint8 head, quint8 torso, quint8 legs, quint8 detail)
{
    if (m_head == head && m_torso == torso && m_legs == legs && m_detail == detail)
        return false;
    m_head = head;
    m_torso = torso;
    m_legs = legs;
    m_detail = detail;
    // Emitted after the fourth assignment, so a listener that reads the getters sees the complete
    // new set.
    Q_EMIT colorChanged();
    return true;
}

QColor TOutfitColorQmlType::getHeadColor() const
{
    return shared::outfitColorFromIndex(m_head);
}

QColor TOutfitColorQmlType::getTorsoColor() const
{
    return shared::outfitColorFromIndex(m_torso);
}

QColor TOutfitColorQmlType::getLegsColor() const
{
    return shared::outfitColorFromIndex(m_legs);
}

QColor TOutfitColorQmlType::getDetailColor() const
{
    return shared::outfitColorFromIndex(m_detail);
}

void TOutfitColorQmlType::setHeadColor(const QColor& color)
{
    storeIndex(m_head, shared::outfitColorIndexFromColor(color));
}

void TOutfitColorQmlType::setTorsoColor(const QColor& color)
{
    storeIndex(m_torso, shared::outfitColorIndexFromColor(color));
}

void TOutfitColorQmlType::setLegsColor(const QColor& color)
{
    storeIndex(m_legs, shared::outfitColorIndexFromColor(color));
}

void TOutfitColorQmlType::setDetailColor(const QColor& color)
{
    storeIndex(m_detail, shared::outfitColorIndexFromColor(color));
}

void TOutfitColorQmlType::setHeadColorIndex(int value)
{
    storeIndex(m_head, value);
}

void TOutfitColorQmlType::setTorsoColorIndex(int value)
{
    storeIndex(m_torso, value);
}

void TOutfitColorQmlType::setLegsColorIndex(int value)
{
    storeIndex(m_legs, value);
}

void TOutfitColorQmlType::setDetailColorIndex(int value)
{
    storeIndex(m_detail, value);
}

void TOutfitColorQmlType::storeIndex(quint8& target, int value)
{
    // The low byte decides whether anything changed; the limit applies to what is stored.
    if ((value & 0xff) == target)
        return;
    const quint8 limited = limitedColorIndex(value);
    // Catches values that differ from the stored index only until they are limited: with 133
    // stored, 200 passes the first test but is limited to 133 again, so no signal goes out.
    if (limited == target)
        return;
    target = limited;
    Q_EMIT colorChanged();
}

void TOutfitColorQmlType::copyFrom(TOutfitColorQmlType* pOther)
{
    // A null source changes nothing and emits nothing.
    if (pOther == nullptr)
        return;
    m_head = pOther->m_head;
    m_torso = pOther->m_torso;
    m_legs = pOther->m_legs;
    m_detail = pOther->m_detail;
    Q_EMIT colorChanged();
}

QJsonObject TOutfitColorQmlType::toJsonObject() const
{
    return QJsonObject{
        {HEAD_KEY, int(m_head)}, {TORSO_KEY, int(m_torso)}, {DETAIL_KEY, int(m_detail)}, {LEGS_KEY, int(m_legs)}};
}

bool TOutfitColorQmlType::canBeFilledFromJsonObject(const QJsonObject& JsonObject) const
{
    for (const QString& key : {HEAD_KEY, TORSO_KEY, DETAIL_KEY, LEGS_KEY}) {
        // One key that fails the integer check rejects the whole object. The range is not tested
        // here because the index setters limit it.
        if (!::shared::TJsonObjectValidator(JsonObject).value(key).isInteger().isValid())
            return false;
    }
    return true;
}

void TOutfitColorQmlType::fromJsonObject(const QJsonObject& JsonObject)
{
    // Checked up front because the setters below write one part at a time; a bad last key would
    // otherwise leave the other three already replaced.
    if (!canBeFilledFromJsonObject(JsonObject))
        return;
    // Each setter signals for itself, so one call can emit colorChanged up to four times, with a
    // mix of old and new parts in between.
    setHeadColorIndex(JsonObject.value(HEAD_KEY).toInt());
    setTorsoColorIndex(JsonObject.value(TORSO_KEY).toInt());
    setDetailColorIndex(JsonObject.value(DETAIL_KEY).toInt());
    setLegsColorIndex(JsonObject.value(LEGS_KEY).toInt());
}

}  // namespace marok::qmlcomponents
