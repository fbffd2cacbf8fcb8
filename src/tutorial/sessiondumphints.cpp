#include "tutorial/sessiondumphints.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "tutorial/sessiondumphint.h"
#include "tutorial/sessiondumphintsreading.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace marok::tutorial {

namespace {

// The player faces south when the outfit is made; the session turns it with the creature.
constexpr quint8 OUTFIT_DIRECTION = 2;

}  // namespace

TSessiondumpHints::TSessiondumpHints(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    const QJsonObject outfit = requireObject(root, QStringLiteral("outfit"), INVALID_DOCUMENT);
    const QJsonObject male = requireObject(outfit, QStringLiteral("male"), INVALID_DOCUMENT);
    const QJsonObject female = requireObject(outfit, QStringLiteral("female"), INVALID_DOCUMENT);
    const QJsonObject actions = requireObject(root, QStringLiteral("actions"), INVALID_DOCUMENT);
    m_maleOutfit = readOutfit(male);
    m_femaleOutfit = readOutfit(female);
    // keys() orders the keys as strings; the stable sort then orders them as times.
    for (const QString& key : actions.keys()) {
        bool isNumber = false;
        const quint32 timestamp = key.toUInt(&isNumber, 10);
        if (!isNumber)
            throw std::invalid_argument(INVALID_TIMESTAMP);
        const QJsonValue hints = actions.value(key);
        if (!hints.isArray())
            throw std::invalid_argument(INVALID_DOCUMENT);
        for (const QJsonValue& element : hints.toArray()) {
            if (!element.isObject())
                throw std::invalid_argument(INVALID_DOCUMENT);
            if (const auto pHint = readHint(element.toObject())) {
                pHint->setTimestamp(qint64(timestamp));
                addHint(pHint);
            }
        }
    }
}

TSessiondumpHints::~TSessiondumpHints() = default;

std::shared_ptr<marok::appearances::TAppearanceInstance> TSessiondumpHints::createPlayerOutfitInstance(
    bool male, const marok::appearances::TAppearanceInstanceFactory& factory) const
{
    const TSessiondumpHintsOutfit& outfit = male ? m_maleOutfit : m_femaleOutfit;
    marok::appearances::TOutfitConfiguration configuration;
    configuration.headColor = outfit.head;
    configuration.torsoColor = outfit.torso;
    configuration.legsColor = outfit.legs;
    configuration.feetColor = outfit.detail;
    configuration.firstAddon = outfit.firstAddon;
    configuration.secondAddon = outfit.secondAddon;
    return factory.createOutfit(outfit.lookType, OUTFIT_DIRECTION, configuration, {});
}

TSessiondumpHints::THints TSessiondumpHints::getHints() const
{
    return m_hints;
}

void TSessiondumpHints::addHint(const std::shared_ptr<TSessiondumpHintBase>& pHint)
{
    if (!pHint)
        return;
    m_hints.push_back(pHint);
    std::stable_sort(m_hints.begin(), m_hints.end(), [](const auto& pFirst, const auto& pSecond) {
        return pFirst->getTimestamp() < pSecond->getTimestamp();
    });
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::getFirstPendingHint() const
{
    const auto found = std::find_if(m_hints.begin(), m_hints.end(), [](const auto& pHint) { return !pHint->isDone(); });
    return found == m_hints.end() ? nullptr : *found;
}

void TSessiondumpHints::skipTo(qint64 timestamp)
{
    for (auto pHint = getFirstPendingHint(); pHint && pHint->getTimestamp() < timestamp; pHint = getFirstPendingHint())
        pHint->setDone();
}

}  // namespace marok::tutorial
