#include "tutorial/sessiondumphintsreading.h"

#include "shared/colors/colorpalette.h"
#include "shared/json/jsonvalidators.h"
#include "tutorial/sessiondumphint.h"
#include "tutorial/sessiondumphintcondition.h"
#include "tutorial/sessiondumphints.h"

#include <stdexcept>

namespace marok::tutorial {

namespace {

const QString OUTFIT_KEYS[] = {QStringLiteral("id"),   QStringLiteral("head"),   QStringLiteral("torso"),
                               QStringLiteral("legs"), QStringLiteral("detail"), QStringLiteral("addons")};

quint8 paletteColour(int value)
{
    return marok::shared::outfitColorIndexThroughPalette(quint32(value) & 0xFFu);
}

}  // namespace

int requireInteger(const QJsonObject& object, const QString& key, const char* error)
{
    ::shared::TJsonObjectValidator validator(object);
    if (!validator.value(key).isInteger().isValid())
        throw std::invalid_argument(error);
    return object.value(key).toInt();
}

QString requireString(const QJsonObject& object, const QString& key)
{
    if (!object.value(key).isString())
        throw std::invalid_argument(INVALID_HINT);
    return object.value(key).toString();
}

QJsonObject requireObject(const QJsonObject& object, const QString& key, const char* error)
{
    if (!object.value(key).isObject())
        throw std::invalid_argument(error);
    return object.value(key).toObject();
}

TSessiondumpHintsOutfit readOutfit(const QJsonObject& outfit)
{
    // Every key is checked before any is read.
    for (const QString& key : OUTFIT_KEYS)
        requireInteger(outfit, key, INVALID_DOCUMENT);
    TSessiondumpHintsOutfit result;
    result.lookType = quint16(outfit.value(QStringLiteral("id")).toInt());
    result.head = paletteColour(outfit.value(QStringLiteral("head")).toInt());
    result.torso = paletteColour(outfit.value(QStringLiteral("torso")).toInt());
    result.legs = paletteColour(outfit.value(QStringLiteral("legs")).toInt());
    result.detail = paletteColour(outfit.value(QStringLiteral("detail")).toInt());
    const int addons = outfit.value(QStringLiteral("addons")).toInt();
    result.firstAddon = (addons & 1) != 0;
    result.secondAddon = (addons & 2) != 0;
    return result;
}

std::shared_ptr<TSessiondumpHintBase> readHint(const QJsonObject& hint)
{
    const QString type = requireString(hint, QStringLiteral("type"));
    if (type == QLatin1String("CONDITION"))
        return TSessiondumpHintCondition::createFromJsonObject(hint);
    if (type == QLatin1String("SKIP_TO"))
        return std::make_shared<TSessiondumpHintSkipTo>(
            qint64(requireInteger(hint, QStringLiteral("skiptotimestamp"))));
    if (type == QLatin1String("SWITCH_CHANNEL"))
        return std::make_shared<TSessiondumpHintSwitchChannel>(requireInteger(hint, QStringLiteral("channelid")));
    if (type == QLatin1String("TUTORIAL_PROGRESS"))
        return std::make_shared<TSessiondumpHintTutorialProgress>(
            requireString(hint, QStringLiteral("tutorialprogress")));
    return nullptr;
}

}  // namespace marok::tutorial
