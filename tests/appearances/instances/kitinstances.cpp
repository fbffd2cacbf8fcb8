/*
 * Supplies both sides of a sprite comparison: expected ids read from the kit's JSON manifest and
 * actual ids read from appearance instances. The expected side walks the manifest down to one
 * frame group and computes a flat index into its sprite id list. The actual side takes the id out
 * of each spritesheet sprite info. Both sides yield one id per phase, so a test can compare whole
 * lists. The manager that provides the types is filled on the first request and shared afterwards.
 */
#include "kitinstances.h"

#include "assetkitfiles.h"
#include "kitappearances.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include <QJsonObject>

namespace marok::test::appearances {

using marok::appearances::TAppearancePattern;
using marok::appearances::TAppearanceType;

namespace {

const char* categoryKey(int category)
{
    // The category number is the index into this table, so the order of the keys matters and the
    // category must be 0 to 3.
    static const char* const KEYS[] = {"object", "outfit", "effect", "missile"};
    return KEYS[category];
}

QJsonObject manifestFrameGroup(int category, TAppearanceType::ID id, int frameGroup)
{
    // Type ids are text keys in the manifest. A missing key or index gives an empty object at that
    // step rather than an error.
    return marok::test::assetkit::manifest()
        .value(QStringLiteral("appearances"))
        .toObject()
        .value(QStringLiteral("types"))
        .toObject()
        .value(QLatin1String(categoryKey(category)))
        .toObject()
        .value(QString::number(id))
        .toObject()
        .value(QStringLiteral("frameGroups"))
        .toArray()
        .at(frameGroup)
        .toObject();
}

}  // namespace

const marok::appearances::TAppearancesManager& kitManager()
{
    static marok::appearances::TAppearancesManager manager;
    // The comma expression loads the manager while this static is initialised, so loading happens
    // once, on the first call, after the manager above has been constructed.
    static const bool loaded = (loadKitAppearances(manager), true);
    Q_UNUSED(loaded);
    return manager;
}

const TAppearanceType& kitType(int category, TAppearanceType::ID id)
{
    return kitManager().getAppearanceType(category, id);
}

quint32 manifestSpriteId(int category, TAppearanceType::ID id, int frameGroup, const TAppearancePattern& pattern,
                         int layer, int phase)
{
    const QJsonObject group = manifestFrameGroup(category, id, frameGroup);
    const QJsonArray dimensions = group.value(QStringLiteral("pattern")).toArray();
    const int width = dimensions.at(0).toInt();
    const int height = dimensions.at(1).toInt();
    const int depth = dimensions.at(2).toInt();
    const int layers = group.value(QStringLiteral("layers")).toInt();
    // The layer varies fastest, then x, y, z and phase. In a 4 x 2 x 1 pattern with one layer, x 3
    // and y 1 in phase 1 give ((1 * 1 + 0) * 2 + 1) * 4 + 3 = 15.
    const int index = int(
        (((phase * depth + int(pattern.z)) * height + int(pattern.y)) * width + int(pattern.x)) * layers + layer);
    return quint32(group.value(QStringLiteral("spriteIds")).toArray().at(index).toInt());
}

std::vector<quint32> manifestPhaseSpriteIds(int category, TAppearanceType::ID id, int frameGroup,
                                            const TAppearancePattern& pattern)
{
    const QJsonObject group = manifestFrameGroup(category, id, frameGroup);
    const QJsonArray dimensions = group.value(QStringLiteral("pattern")).toArray();
    const int perPhase = dimensions.at(0).toInt() * dimensions.at(1).toInt() * dimensions.at(2).toInt()
        * group.value(QStringLiteral("layers")).toInt();
    // The number of phases follows from the list's length: 24 ids with 8 cells per phase make 3
    // phases.
    const int phases = int(group.value(QStringLiteral("spriteIds")).toArray().size()) / perPhase;
    std::vector<quint32> ids;
    for (int phase = 0; phase < phases; ++phase)
        ids.push_back(manifestSpriteId(category, id, frameGroup, pattern, 0, phase));
    return ids;
}

quint32 spriteIdOf(const marok::appearances::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo)
{
    // The cast gives null both for an empty pointer and for another kind of sprite info, so both
    // end as 0.
    const auto* pSpritesheet = dynamic_cast<const marok::appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(
        pSpriteInfo.get());
    return pSpritesheet ? pSpritesheet->getSpriteId() : 0;
}

std::vector<quint32> phaseSpriteIds(const marok::appearances::TAppearanceInstanceSpriteSequence::TSpriteInfos& infos)
{
    std::vector<quint32> ids;
    for (const auto& pInfo : infos)
        ids.push_back(spriteIdOf(pInfo));
    return ids;
}

}  // namespace marok::test::appearances
