/*
 * Chooses the image strip by the icon's kind and passes the code on to build the address; the
 * strip names are built once.
 */
#include "creatures/creatureothericon.h"

#include "shared/images/imageurls.h"

namespace marok::creatures {

QString TCreatureOtherIcon::getImageSource() const
{
    static const QString PLAYER_ICONS = QStringLiteral("creaturestateflags-otherplayericons");
    static const QString CREATURE_ICONS = QStringLiteral("creaturestateflags-othercreatureicons");
    return shared::imagestripUrl(code, isPlayerIcon() ? PLAYER_ICONS : CREATURE_ICONS);
}

}  // namespace marok::creatures
