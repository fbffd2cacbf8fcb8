/*
 * Holds one outfit preset and converts it to and from JSON. Single setters store and announce a
 * change only when the value differs. Reading JSON is all or nothing: the whole structure is
 * checked first, and only then are the fields and the two colour objects filled. Copying from
 * another preset reuses the same path by writing the source to JSON and reading it back. The same
 * set of keys serves writing, checking and reading, so the three stay in step.
 */
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"

#include "appearances/outfitcolorqmltype.h"
#include "shared/json/jsonvalidators.h"

namespace marok::qmlcomponents {

namespace {

// These keys are the stored format. Renaming one makes JSON written under the old name fail the
// check in canBeFilledFromJsonObject.
const QString NAME_KEY = QStringLiteral("name");
const QString OUTFIT_KEY = QStringLiteral("outfit");
const QString MOUNT_KEY = QStringLiteral("mount");
const QString SUMMON_KEY = QStringLiteral("summon");
const QString ID_KEY = QStringLiteral("id");
const QString COLOR_KEY = QStringLiteral("color");
const QString FIRST_ADDON_KEY = QStringLiteral("firstAddOn");
const QString SECOND_ADDON_KEY = QStringLiteral("secondAddOn");

bool hasMemberOfType(const QJsonObject& object, const QString& key, QJsonValue::Type type)
{
    return ::shared::TJsonObjectValidator(object).value(key).hasType(type).isValid();
}

// Checks only that the id is an integer, not its range; larger numbers are accepted here and cut
// down by lowSixteenBits when the preset is filled.
bool hasIntegralId(const QJsonObject& object)
{
    return ::shared::TJsonObjectValidator(object).value(ID_KEY).isInteger().isValid();
}

// The type test has to come first, because toObject() turns a value that is not an object into an
// empty one.
bool hasAcceptedColor(const QJsonObject& object, const TOutfitColorQmlType& color)
{
    return hasMemberOfType(object, COLOR_KEY, QJsonValue::Object)
        && color.canBeFilledFromJsonObject(object.value(COLOR_KEY).toObject());
}

// Brings an int into the range of the stored ids by wrapping, not clamping: 65535 stays, 65536
// becomes 0, 70000 becomes 4464 and -1 becomes 65535.
quint16 lowSixteenBits(int value)
{
    return static_cast<quint16>(value & 0xffff);
}

}  // namespace

TOutfitPresetQmlType::TOutfitPresetQmlType(QObject* pParent)
    : QObject(pParent)
    , m_pOutfitColor(new TOutfitColorQmlType(this))
    , m_pMountColor(new TOutfitColorQmlType(this))
{
}

// The parents are cleared because QObject's own destructor, which runs after this body, deletes at
// once the children still attached.
TOutfitPresetQmlType::~TOutfitPresetQmlType()
{
    // QML may still hold the colours while the preset goes; they leave with the next event
    // loop turn.
    m_pOutfitColor->setParent(nullptr);
    m_pMountColor->setParent(nullptr);
    m_pOutfitColor->deleteLater();
    m_pMountColor->deleteLater();
}

template <typename T>
void TOutfitPresetQmlType::store(T& target, const T& value)
{
    if (target == value)
        return;
    target = value;
    Q_EMIT presetChanged();
}

void TOutfitPresetQmlType::setName(const QString& name)
{
    store(m_name, name);
}

// The value is cut before store() compares it, so setting 65541 while the id is 5 counts as no
// change.
void TOutfitPresetQmlType::setOutfitID(int value)
{
    store(m_outfitID, lowSixteenBits(value));
}

void TOutfitPresetQmlType::setMountID(int value)
{
    store(m_mountID, lowSixteenBits(value));
}

void TOutfitPresetQmlType::setSummonID(int value)
{
    store(m_summonID, lowSixteenBits(value));
}

void TOutfitPresetQmlType::setOutfitFirstAddOn(bool value)
{
    store(m_outfitFirstAddOn, value);
}

void TOutfitPresetQmlType::setOutfitSecondAddOn(bool value)
{
    store(m_outfitSecondAddOn, value);
}

void TOutfitPresetQmlType::setIsObjectOutfit(bool value)
{
    store(m_isObjectOutfit, value);
}

QJsonObject TOutfitPresetQmlType::toJsonObject() const
{
    return QJsonObject{
        {NAME_KEY, m_name},
        {OUTFIT_KEY,
         QJsonObject{{ID_KEY, int(m_outfitID)},
                     {FIRST_ADDON_KEY, m_outfitFirstAddOn},
                     {SECOND_ADDON_KEY, m_outfitSecondAddOn},
                     {COLOR_KEY, m_pOutfitColor->toJsonObject()}}},
        {MOUNT_KEY, QJsonObject{{ID_KEY, int(m_mountID)}, {COLOR_KEY, m_pMountColor->toJsonObject()}}},
        {SUMMON_KEY, QJsonObject{{ID_KEY, int(m_summonID)}}},
    };
}

bool TOutfitPresetQmlType::canBeFilledFromJsonObject(const QJsonObject& JsonObject) const
{
    if (!hasMemberOfType(JsonObject, NAME_KEY, QJsonValue::String)
        || !hasMemberOfType(JsonObject, OUTFIT_KEY, QJsonValue::Object)
        || !hasMemberOfType(JsonObject, MOUNT_KEY, QJsonValue::Object)
        || !hasMemberOfType(JsonObject, SUMMON_KEY, QJsonValue::Object))
        return false;
    // Taken out only after the checks above have shown both members to be objects.
    const QJsonObject outfit = JsonObject.value(OUTFIT_KEY).toObject();
    const QJsonObject mount = JsonObject.value(MOUNT_KEY).toObject();
    return hasIntegralId(outfit) && hasMemberOfType(outfit, FIRST_ADDON_KEY, QJsonValue::Bool)
        && hasMemberOfType(outfit, SECOND_ADDON_KEY, QJsonValue::Bool) && hasAcceptedColor(outfit, *m_pOutfitColor)
        && hasIntegralId(mount) && hasAcceptedColor(mount, *m_pMountColor)
        && hasIntegralId(JsonObject.value(SUMMON_KEY).toObject());
}

void TOutfitPresetQmlType::fromJsonObject(const QJsonObject& JsonObject)
{
    // Checking everything up front means that a missing colour or a wrongly typed flag can't leave
    // the preset half filled.
    if (!canBeFilledFromJsonObject(JsonObject))
        return;
    const QJsonObject outfit = JsonObject.value(OUTFIT_KEY).toObject();
    const QJsonObject mount = JsonObject.value(MOUNT_KEY).toObject();
    m_name = JsonObject.value(NAME_KEY).toString();
    m_outfitID = lowSixteenBits(outfit.value(ID_KEY).toInt());
    m_outfitFirstAddOn = outfit.value(FIRST_ADDON_KEY).toBool();
    m_outfitSecondAddOn = outfit.value(SECOND_ADDON_KEY).toBool();
    // The existing colour object is refilled and not replaced, so pointers already handed to QML
    // stay valid.
    m_pOutfitColor->fromJsonObject(outfit.value(COLOR_KEY).toObject());
    m_mountID = lowSixteenBits(mount.value(ID_KEY).toInt());
    m_pMountColor->fromJsonObject(mount.value(COLOR_KEY).toObject());
    m_summonID = lowSixteenBits(JsonObject.value(SUMMON_KEY).toObject().value(ID_KEY).toInt());
}

// Goes through JSON, so whatever toJsonObject leaves out keeps this preset's own value. Copying a
// preset onto itself works too, since the JSON is built in full before the first field is written.
void TOutfitPresetQmlType::copyFrom(TOutfitPresetQmlType* pOther)
{
    if (pOther == nullptr)
        return;
    fromJsonObject(pOther->toJsonObject());
    // fromJsonObject does not raise this signal itself, so it is raised here, even when the two
    // presets were already equal.
    Q_EMIT presetChanged();
}

}  // namespace marok::qmlcomponents
