/*
 * Makes the client's image strips available to a QML engine under fixed provider ids. The
 * definition table sets ids, resource paths, frame widths and order; registration walks it,
 * fetches each decoded image from a process-wide cache and wraps it in a new provider for the
 * given engine. The cache is addressed by table position, so it depends on the table staying
 * unchanged once built. Registration also sets the global spell icon count, which is 0 before
 * that.
 */
#include "shared/product/imageproviders.h"

#include "shared/images/imagestripimageprovider.h"
#include "shared/images/optimized1pixelborderimageprovider.h"

#include <QImage>
#include <QQmlEngine>

#include <mutex>

namespace marok::shared {

namespace {

// Used both in the table and in the comparison that picks the strip to count; sharing one constant
// keeps the two from drifting apart.
const QString SPELL_ICONS_20X20_ID = QStringLiteral("spell-icons-20x20");
// The one-pixel-border provider joins the engine between these two strips.
const QString BORDER_PROVIDER_FOLLOWS_ID = QStringLiteral("upgrade-tiers-big");

// Decoding the strips is nearly all that registering costs. An engine made again (after a logout,
// or by every view test) shares the images the first one decoded: they are read-only resources.
// A strip that could not be read (its resource not registered yet) is read again next time.
QImage decodedStrip(std::size_t index)
{
    // Held while a strip is being decoded too, so two threads asking for the same strip cannot
    // both fill its slot.
    static std::mutex mutex;
    // One null image per definition, sized on the first call. An index is valid here exactly when
    // it is valid in the table.
    static std::vector<QImage> strips(imagestripDefinitions().size());
    const std::lock_guard<std::mutex> lock(mutex);
    // A reference, so that the load below fills the cache slot and not a local copy.
    QImage& strip = strips[index];
    if (strip.isNull())
        strip.load(imagestripDefinitions()[index].m_resourcePath);
    // The copy is made while the lock is still held. QImage shares its pixels implicitly, so this
    // costs no second decoding, and a caller that paints on its copy detaches from the cached one.
    return strip;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; const alone would
// keep it private to this source file.
const QString OPTIMIZED_1_PIXEL_BORDER_IMAGE_PROVIDER_ID = QStringLiteral("optimized1pixelborderimage");

// Stays 0 until an engine has been registered; a further registration assigns it again from the
// new provider.
int spellIcons20x20Count = 0;

const std::vector<TImagestripDefinition>& imagestripDefinitions()
{
    // Built on the first call and then handed out by reference. The last value is the frame width
    // in pixels: "map-layers" has frames 14 wide, while 0 leaves the width to the strip's height.
    // An id must be unique within the engine, and a position here is also the strip's position in
    // the image cache.
    static const std::vector<TImagestripDefinition> DEFINITIONS{
        {QStringLiteral("creaturestateflags-speech"), QStringLiteral(":/images/creatures/hud/flags/speech.png"), 0},
        {QStringLiteral("creaturestateflags-summon"), QStringLiteral(":/images/creatures/hud/flags/summon.png"), 0},
        {QStringLiteral("creaturestateflags-playerkiller"),
         QStringLiteral(":/images/creatures/hud/flags/playerkiller.png"), 0},
        {QStringLiteral("creaturestateflags-party"), QStringLiteral(":/images/creatures/hud/flags/party.png"), 0},
        {QStringLiteral("creaturestateflags-guild"), QStringLiteral(":/images/creatures/hud/flags/guild.png"), 0},
        {QStringLiteral("creaturestateflags-otherplayericons"),
         QStringLiteral(":/images/creatures/hud/flags/quests.png"), 0},
        {QStringLiteral("creaturestateflags-othercreatureicons"),
         QStringLiteral(":/images/creatures/hud/flags/modifications.png"), 0},
        {QStringLiteral("playerstate-flags"), QStringLiteral(":/images/creatures/player-state-flags.png"), 0},
        {QStringLiteral("playerstate-playerkiller-flags"),
         QStringLiteral(":/images/creatures/player-state-playerkiller-flags.png"), 0},
        {QStringLiteral("playerstate-guildwar-flag"),
         QStringLiteral(":/images/creatures/player-state-guildwar-flag.png"), 0},
        {QStringLiteral("minimap-markers"), QStringLiteral(":/images/minimap/markers.png"), 0},
        {QStringLiteral("vip-icons"), QStringLiteral(":/images/creatures/vip-icons.png"), 0},
        {QStringLiteral("spellgroup-icons-20x20"), QStringLiteral(":/images/spells/spellgroup-icons-20x20.png"), 0},
        {QStringLiteral("premium-icons-20x20"), QStringLiteral(":/images/premium/premium-icons-20x20.png"), 0},
        {QStringLiteral("premium-icons-32x32"), QStringLiteral(":/images/premium/premium-icons-32x32.png"), 0},
        {QStringLiteral("imbuement-icons"), QStringLiteral(":/images/imbuing/imbuement-icons.png"), 0},
        {QStringLiteral("tutorial-mouse-hint-icons"),
         QStringLiteral(":/images/tutorialhints/tutorial-mouse-hint-icons.png"), 0},
        {QStringLiteral("blessings-icons"), QStringLiteral(":/images/blessings/blessings-icons.png"), 0},
        {QStringLiteral("friendbadge-icons"), QStringLiteral(":images/social/friend-badge-icons.png"), 0},
        {SPELL_ICONS_20X20_ID, QStringLiteral(":/images/spells/spell-icons-20x20.png"), 0},
        {QStringLiteral("spell-icons-32x32"), QStringLiteral(":/images/spells/spell-icons-32x32.png"), 0},
        {QStringLiteral("passiveability-icons-32x32"),
         QStringLiteral(":/images/passiveabilities/passiveability-icons-32x32.png"), 0},
        {QStringLiteral("action-bar-cooldown"), QStringLiteral(":/images/spells/action-bar-cooldown.png"), 0},
        {QStringLiteral("store-button-animation"), QStringLiteral(":/animations/button-store-animation.png"), 106},
        {QStringLiteral("purchasecomplete-idle-animation"),
         QStringLiteral(":/animations/animation-purchasecomplete-idle.png"), 108},
        {QStringLiteral("purchasecomplete-pressed-animation"),
         QStringLiteral(":/animations/animation-purchasecomplete-pressed.png"), 108},
        {QStringLiteral("dragonheader-animation"), QStringLiteral(":/animations/animation-dragonheader.png"), 192},
        {QStringLiteral("resting-area-bonuses-levels"),
         QStringLiteral(":images/dailyreward/icon-restingareabonuseslevels.png"), 0},
        {QStringLiteral("monster-bonus-effects"), QStringLiteral(":images/monster-bonus-effects.png"), 0},
        {QStringLiteral("monster-classifications"), QStringLiteral(":images/monster-classifications.png"), 0},
        {QStringLiteral("store-description-icons"), QStringLiteral(":images/store-icons-inline.png"), 0},
        {QStringLiteral("map-layers"), QStringLiteral(":images/automap-indicator-maplayers.png"), 14},
        {QStringLiteral("skills-icons"), QStringLiteral(":images/icons-skills.png"), 0},
        {QStringLiteral("containerslot-glowingborders"), QStringLiteral(":images/containerslot-glowingborders.png"), 0},
        {QStringLiteral("containerslot-coloredges"), QStringLiteral(":images/containerslot-coloredges.png"), 0},
        {QStringLiteral("charactertrade-categories"), QStringLiteral(":images/icons-charactertrade-highlights.png"), 0},
        {QStringLiteral("upgrade-tiers"), QStringLiteral(":/images/tiers-strip.png"), 9},
        {BORDER_PROVIDER_FOLLOWS_ID, QStringLiteral(":/images/tiers-strip-big.png"), 18},
        {QStringLiteral("icons-skillwheel-mediumperks"),
         QStringLiteral(":/images/skillwheel/icons-skillwheel-mediumperks.png"), 0},
        {QStringLiteral("icons-skillwheel-smallperks"),
         QStringLiteral(":/images/skillwheel/icons-skillwheel-smallperks.png"), 0},
        {QStringLiteral("icons-skillwheel-largeperks"),
         QStringLiteral(":/images/skillwheel/icons-skillwheel-largeperks.png"), 0},
    };
    return DEFINITIONS;
}

void registerImageProviders(QQmlEngine* pEngine)
{
    // Without an engine nothing is decoded and the spell icon count keeps its value.
    if (pEngine == nullptr)
        return;
    const std::vector<TImagestripDefinition>& definitions = imagestripDefinitions();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const TImagestripDefinition& definition = definitions[i];
        // An unreadable strip arrives as a null image and its provider is registered all the same;
        // a later successful decoding reaches only engines registered after it.
        const QImage strip = decodedStrip(i);
        // The one-argument constructor is chosen for a width of 0. "store-button-animation", for
        // example, passes 106 instead.
        auto* pProvider = definition.m_frameWidth > 0 ? new TImagestripImageProvider(strip, definition.m_frameWidth)
                                                      : new TImagestripImageProvider(strip);
        // Counted before the provider is handed to the engine, which owns it after
        // addImageProvider.
        if (definition.m_providerId == SPELL_ICONS_20X20_ID)
            spellIcons20x20Count = pProvider->frameCount();
        pEngine->addImageProvider(definition.m_providerId, pProvider);
        // Tied to the id and not to a position, so strips can be inserted in the table without
        // moving the border provider away from its neighbour.
        if (definition.m_providerId == BORDER_PROVIDER_FOLLOWS_ID)
            pEngine->addImageProvider(OPTIMIZED_1_PIXEL_BORDER_IMAGE_PROVIDER_ID,
                                      new TOptimized1PixelBorderImageProvider());
    }
}

}  // namespace marok::shared
