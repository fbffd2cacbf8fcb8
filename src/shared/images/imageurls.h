#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::shared {

// "image://<provider id>/<frame>" for the frame `oneBasedIndex - 1`; empty for index 0.
QString imagestripUrl(quint8 oneBasedIndex, const QString& providerId);
QString summonFlagImageUrl(quint8 flag);
QString partyFlagImageUrl(quint8 flag);
QString guildFlagImageUrl(quint8 flag);
QString playerStateFlagImageUrl(int index);
QString spellIconImageUrl(unsigned int index);
QString spellGroupIconImageUrl(quint8 group);
QString passiveAbilityIconImageUrl(unsigned int index);
QString imbuementIconImageUrl(int index);
QString friendBadgeIconImageUrl(int badgeId);
QString monsterBonusEffectImageUrl(quint8 bonusEffectId);
// Frame by the classification's name (exact, case-sensitive); frame 0 for an unknown name.
QString monsterClassificationImageUrl(const QString& classification);
QString skillIconImageUrl(int index);
QString glowingBorderImageUrl(int itemTier);
QString colorEdgeImageUrl(int colorEdgeIndex);
QString characterTradeCategoryImageUrl(int category);

}  // namespace marok::shared
