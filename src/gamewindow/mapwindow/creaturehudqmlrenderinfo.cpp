/*
 * Turns a creature's HUD record into what QML reads and tells QML when to read again. update swaps
 * in the new record, compares it with the old one field by field and emits the matching signals;
 * the getters then derive colours and image lists from the stored record. The extra icons go
 * another way: they are filtered, sorted and handed to a list model that the item keeps for its
 * whole life.
 */
#include "gamewindow/mapwindow/creaturehudqmlrenderinfo.h"

#include "shared/colors/healthbarcolor.h"
#include "shared/images/imageurls.h"

#include <algorithm>
#include <utility>

namespace marok::worldmap {

namespace {

const QColor HIDDEN_BY_UPPER_FLOOR_COLOR(192, 192, 192);

QString stripImage(const char* strip, quint8 code)
{
    return marok::shared::imagestripUrl(code, QString::fromLatin1(strip));
}

}  // namespace

QColor creatureHUDHealthColor(const TCreatureHUDRenderInfo& info)
{
    // The upper floor wins over the health bar: a hidden creature is grey whatever its health.
    QColor base;
    if (info.isHiddenByUpperFloor)
        base = HIDDEN_BY_UPPER_FLOOR_COLOR;
    else if (info.showHealthBar)
        base = uihelpers::healthBarColor(float(info.healthPercent / 100.0));
    else
        base = uihelpers::healthBarColor(1.0f);
    // Integer scaling per channel: grey 192 at brightness 128 gives 192 * 128 / 255 = 96, and 255
    // leaves the colour as it is. Alpha stays opaque.
    const int brightness = info.healthColorBrightness;
    return QColor(base.red() * brightness / 255, base.green() * brightness / 255, base.blue() * brightness / 255, 255);
}

TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo(QObject* pParent)
    : QObject(pParent)
    , m_pOtherIcons(new TCreatureOtherIconModel(this))
{
}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

QColor TCreatureHUDQmlRenderInfo::getHealthColor() const
{
    return creatureHUDHealthColor(m_info);
}

void TCreatureHUDQmlRenderInfo::update(const TCreatureHUDRenderInfo& info)
{
    // The new record must be in place before the first signal, since a binding reads its getter
    // while the signal is being delivered. On the first call the old record is the default one, so
    // fields equal to their defaults announce nothing.
    const TCreatureHUDRenderInfo old = std::exchange(m_info, info);
    if (old.name != m_info.name)
        Q_EMIT nameChanged();
    if (old.healthPercent != m_info.healthPercent)
        Q_EMIT healthPercentChanged();
    if (old.manaPercent != m_info.manaPercent)
        Q_EMIT manaPercentChanged();
    if (old.manaShieldPercent != m_info.manaShieldPercent)
        Q_EMIT manaShieldPercentChanged();
    // The other input of the colour, showHealthBar, is handled below with its own signals.
    if (old.healthPercent != m_info.healthPercent || old.isHiddenByUpperFloor != m_info.isHiddenByUpperFloor
        || old.healthColorBrightness != m_info.healthColorBrightness)
        Q_EMIT healthColorChanged();
    if (old.showCreatureName != m_info.showCreatureName)
        Q_EMIT showCreatureNameChanged();
    // Switching the bar also changes the colour, which uses full health while the bar is off. When
    // the percentage changes in the same record, its signal goes out twice.
    if (old.showHealthBar != m_info.showHealthBar) {
        Q_EMIT healthPercentChanged();
        Q_EMIT healthColorChanged();
        Q_EMIT showHealthBarChanged();
    }
    if (old.showManaBar != m_info.showManaBar) {
        Q_EMIT manaPercentChanged();
        Q_EMIT showManaBarChanged();
    }
    if (old.showManaShieldBar != m_info.showManaShieldBar)
        Q_EMIT showManaShieldBarChanged();
    if (old.showBars != m_info.showBars)
        Q_EMIT showBarsChanged();
    // The five arc properties share one notify signal, so a change in one makes QML read them all
    // again.
    if (old.showArcs != m_info.showArcs || old.arcOpacity != m_info.arcOpacity || old.arcDistance != m_info.arcDistance
        || old.arcHeight != m_info.arcHeight || old.arcWidth != m_info.arcWidth)
        Q_EMIT showArcsChanged();
    if (old.scaleFactor != m_info.scaleFactor)
        Q_EMIT scaleFactorChanged();
    // The icons are compared as a whole, so one changed flag rebuilds the model and announces all
    // three icon properties. The rows are replaced first, so handlers of these signals find the
    // new ones.
    if (old.icons != m_info.icons) {
        rebuildOtherIcons();
        Q_EMIT horizontalCreatureIconsChanged();
        Q_EMIT verticalCreatureIconsChanged();
        Q_EMIT fiendishMonsterChanged();
    }
}

void TCreatureHUDQmlRenderInfo::rebuildOtherIcons()
{
    std::vector<TQmlCreatureOtherIconEntry> entries;
    for (const creatures::TCreatureOtherIcon& icon : m_info.icons.m_otherIcons) {
        if (!icon.hasIcon())
            continue;
        // A player icon shows its count even at 0; another icon shows it only when it is not 0.
        entries.push_back({icon.getImageSource(), int(icon.count), icon.isPlayerIcon() || icon.count != 0});
    }
    // The rows stay in image order, whichever order the icons come in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.identifier() < b.identifier(); });
    m_pOtherIcons->setEntries(entries);
}

QStringList TCreatureHUDQmlRenderInfo::getHorizontalCreatureIcons() const
{
    const creatures::TCreatureIcons& icons = m_info.icons;
    // A speech flag stands alone: the party, player killer and summon images are left out while it
    // is set.
    if (icons.m_npcSpeechFlag != 0)
        return {stripImage("creaturestateflags-speech", icons.m_npcSpeechFlag)};
    QStringList images;
    if (icons.m_partyFlag != 0)
        images.append(stripImage("creaturestateflags-party", icons.m_partyFlag));
    if (icons.m_playerKillerFlag != 0)
        images.append(stripImage("creaturestateflags-playerkiller", icons.m_playerKillerFlag));
    if (icons.m_summonRelation != 0)
        images.append(stripImage("creaturestateflags-summon", icons.m_summonRelation));
    return images;
}

QStringList TCreatureHUDQmlRenderInfo::getVerticalCreatureIcons() const
{
    // Zero means no guild image, and the list is then empty.
    if (m_info.icons.m_guildFlag == 0)
        return {};
    return {stripImage("creaturestateflags-guild", m_info.icons.m_guildFlag)};
}

bool TCreatureHUDQmlRenderInfo::isFiendishMonster() const
{
    const auto& others = m_info.icons.m_otherIcons;
    // Asks the record's icons, not the model's rows, so an entry that hasIcon filters out of the
    // model still counts here.
    return std::any_of(others.begin(), others.end(),
                       [](const creatures::TCreatureOtherIcon& icon) { return icon.isFiendishMonsterIcon(); });
}

}  // namespace marok::worldmap
