#include "shared/images/imageurls.h"

#include <QHash>

namespace marok::shared {

namespace {

QString stripUrl(const QString& providerId, qint64 frame)
{
    // The provider id is filled in first, so it must not contain a place marker such as %1, or the
    // frame number would land inside it.
    return QStringLiteral("image://%1/%2").arg(providerId).arg(frame);
}

QString oneBasedStripUrl(quint8 oneBasedIndex, const char* providerId)
{
    return imagestripUrl(oneBasedIndex, QString::fromLatin1(providerId));
}

// The values are frame numbers in the classification strip, so they must follow the order of its
// pictures. Frame 0 is left to names not listed here.
const QHash<QString, int> MONSTER_CLASSIFICATIONS{
    {QStringLiteral("Amphibic"), 1},     {QStringLiteral("Aquatic"), 2},   {QStringLiteral("Bird"), 3},
    {QStringLiteral("Construct"), 4},    {QStringLiteral("Demon"), 5},     {QStringLiteral("Dragon"), 6},
    {QStringLiteral("Elemental"), 7},    {QStringLiteral("Fey"), 8},       {QStringLiteral("Giant"), 9},
    {QStringLiteral("Human"), 10},       {QStringLiteral("Humanoid"), 11}, {QStringLiteral("Insect"), 12},
    {QStringLiteral("Lycanthrope"), 13}, {QStringLiteral("Magical"), 14},  {QStringLiteral("Mammal"), 15},
    {QStringLiteral("Plant"), 16},       {QStringLiteral("Reptile"), 17},  {QStringLiteral("Slime"), 18},
    {QStringLiteral("Undead"), 19},      {QStringLiteral("Vermin"), 20},   {QStringLiteral("Extra Dimensional"), 21}};

}  // namespace

QString imagestripUrl(quint8 oneBasedIndex, const QString& providerId)
{
    // 0 stands for nothing to show and gives an empty string; 1 gives frame 0, and 3 gives frame
    // 2.
    if (oneBasedIndex == 0)
        return QString();
    return stripUrl(providerId, oneBasedIndex - 1);
}

QString summonFlagImageUrl(quint8 flag)
{
    return oneBasedStripUrl(flag, "creaturestateflags-summon");
}

QString partyFlagImageUrl(quint8 flag)
{
    return oneBasedStripUrl(flag, "creaturestateflags-party");
}

QString guildFlagImageUrl(quint8 flag)
{
    return oneBasedStripUrl(flag, "creaturestateflags-guild");
}

QString playerStateFlagImageUrl(int index)
{
    // The index is already zero-based and goes into the URL unchecked.
    return stripUrl(QStringLiteral("playerstate-flags"), index);
}

QString spellIconImageUrl(unsigned int index)
{
    return stripUrl(QStringLiteral("spell-icons-32x32"), index);
}

QString spellGroupIconImageUrl(quint8 group)
{
    return oneBasedStripUrl(group, "spellgroup-icons-20x20");
}

QString passiveAbilityIconImageUrl(unsigned int index)
{
    return stripUrl(QStringLiteral("passiveability-icons-32x32"), index);
}

QString imbuementIconImageUrl(int index)
{
    return stripUrl(QStringLiteral("imbuement-icons"), index);
}

QString friendBadgeIconImageUrl(int badgeId)
{
    // Widened before subtracting, so that the smallest int cannot overflow. Badge 1 is frame 0;
    // unlike in imagestripUrl, 0 does not give an empty string but frame -1.
    return stripUrl(QStringLiteral("friendbadge-icons"), static_cast<qint64>(badgeId) - 1);
}

QString monsterBonusEffectImageUrl(quint8 bonusEffectId)
{
    // Used as it stands, although it is a quint8 like the one-based flags: 0 is the first frame
    // here.
    return stripUrl(QStringLiteral("monster-bonus-effects"), bonusEffectId);
}

QString monsterClassificationImageUrl(const QString& classification)
{
    // The lookup is exact, including case: "Dragon" gives frame 6, while "dragon" falls back to
    // frame 0.
    return stripUrl(QStringLiteral("monster-classifications"), MONSTER_CLASSIFICATIONS.value(classification, 0));
}

QString skillIconImageUrl(int index)
{
    return stripUrl(QStringLiteral("skills-icons"), index);
}

QString glowingBorderImageUrl(int itemTier)
{
    // Tier 1 has the first frame. There is no empty result for tier 0, so a caller that wants no
    // border has to decide that itself.
    return stripUrl(QStringLiteral("containerslot-glowingborders"), static_cast<qint64>(itemTier) - 1);
}

QString colorEdgeImageUrl(int colorEdgeIndex)
{
    // One-based like the tier above, and widened for the same reason as the badge id.
    return stripUrl(QStringLiteral("containerslot-coloredges"), static_cast<qint64>(colorEdgeIndex) - 1);
}

QString characterTradeCategoryImageUrl(int category)
{
    return stripUrl(QStringLiteral("charactertrade-categories"), category);
}

}  // namespace marok::shared
