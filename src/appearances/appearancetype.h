#pragma once

#include "appearances/appearancemarketdata.h"
#include "appearances/spriteinfo.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace marok::appearances {

// What an appearance type draws.
enum EAppearanceCategory : int {
    APPEARANCE_CATEGORY_OBJECTS = 0,
    APPEARANCE_CATEGORY_OUTFITS = 1,
    APPEARANCE_CATEGORY_EFFECTS = 2,
    APPEARANCE_CATEGORY_MISSILES = 3,
};

// The category names used in messages, by category: "OBJECTS", "OUTFITS", "EFFECTS",
// "MISSILES".
extern const std::array<const char*, 4> AppearanceCategoryNames;
// The table's entry; a category outside it throws std::out_of_range "invalid map<K, T> key".
QString getAppearanceCategoryName(int category);

// The key of a frame group within its type.
enum EFrameGroupKind : int {
    FRAME_GROUP_OBJECT_INITIAL = 0,
    FRAME_GROUP_OUTFIT_IDLE = 1,
    FRAME_GROUP_OUTFIT_MOVING = 2,
};

// An object type's category: the market categories by their numbers, then the two the client
// gives on its own.
enum EObjectCategory : int {
    CATEGORY_NONE = 0,
    CATEGORY_ARMORS = 1,
    CATEGORY_AMULETS = 2,
    CATEGORY_BOOTS = 3,
    CATEGORY_CONTAINERS = 4,
    CATEGORY_DECORATION = 5,
    CATEGORY_FOOD = 6,
    CATEGORY_HELMETS_HATS = 7,
    CATEGORY_LEGS = 8,
    CATEGORY_OTHERS = 9,
    CATEGORY_POTIONS = 10,
    CATEGORY_RINGS = 11,
    CATEGORY_RUNES = 12,
    CATEGORY_SHIELDS = 13,
    CATEGORY_TOOLS = 14,
    CATEGORY_VALUABLES = 15,
    CATEGORY_AMMUNITION = 16,
    CATEGORY_AXES = 17,
    CATEGORY_CLUBS = 18,
    CATEGORY_DISTANCE_WEAPONS = 19,
    CATEGORY_SWORDS = 20,
    CATEGORY_WANDS_RODS = 21,
    CATEGORY_PREMIUM_SCROLLS = 22,
    CATEGORY_MAROK_COINS = 23,
    CATEGORY_CREATURE_PRODUCTS = 24,
    CATEGORY_QUIVER = 25,
    CATEGORY_UNSORTED = 28,
    CATEGORY_GOLD = 30,
};

// One object, outfit, effect or missile type of the appearances asset. The appearances
// manager owns every type; others hold references. A default type has id 0, category 0,
// empty texts, every flag false, every number 0, invalid colours, no optional value, empty
// pointers and no frame groups.
class TAppearanceType
{
public:
    using ID = quint16;

    // The frame group of that kind. Kind 0 falls back to kind 1; any other miss throws
    // std::invalid_argument "invalid frame group requested".
    TSpriteInfo getFrameGroup(int kind) const;
    // Replaces an earlier layout of the kind; a layout passed as a temporary is moved, not copied.
    void setFrameGroup(int kind, TSpriteInfo spriteInfo);

    std::shared_ptr<const TAppearanceMarketProperties> getMarketProperties() const { return m_pMarketProperties; }
    bool isCumulativeMarketObject() const { return m_cumulative && m_pMarketProperties; }

    // Adds an offer, or merges it into the stored offer of the same NPC and currency: new
    // locations join (sorted), the higher buy price and the lower non-zero sale price stay.
    void addNpcTradeData(const TNpcTradeData& offer);
    void setUpgradeClassification(quint8 classification);

    ID m_id = 0;
    int m_category = APPEARANCE_CATEGORY_OBJECTS;
    QString m_name;
    QString m_description;
    bool m_bank = false;
    quint16 m_waypoints = 0;
    bool m_clip = false;
    bool m_bottom = false;
    bool m_top = false;
    bool m_container = false;
    bool m_cumulative = false;
    bool m_forceUse = false;
    bool m_multiUse = false;
    bool m_writable = false;
    bool m_writableOnce = false;
    bool m_reportable = false;
    bool m_wrappable = false;
    bool m_unwrappable = false;
    bool m_topEffect = false;
    bool m_corpse = false;
    bool m_playerCorpse = false;
    bool m_liquidPool = false;
    bool m_liquidContainer = false;
    bool m_unpass = false;
    bool m_unmove = false;
    bool m_unsight = false;
    bool m_avoid = false;
    bool m_noMovementAnimation = false;
    bool m_take = false;
    bool m_hang = false;
    bool m_ammo = false;
    // The hook type's value; 0 for no hook.
    int m_hookDirection = 0;
    bool m_rotate = false;
    quint8 m_lightBrightness = 0;
    // Invalid when the type gives no light.
    QColor m_lightColor;
    bool m_dontHide = false;
    bool m_translucent = false;
    quint8 m_elevation = 0;
    int m_displacementX = 0;
    int m_displacementY = 0;
    bool m_lyingObject = false;
    // Whether a sprite of the type hides everything below its field on lower floors. The
    // appearance data has no such flag, so only code sets it.
    bool m_coversField = false;
    // Invalid when the type has no minimap colour.
    QColor m_automapColor;
    // 0, or a lens-help id of 1100..1112.
    int m_lensHelpID = 0;
    bool m_fullBank = false;
    bool m_ignoreLook = false;
    std::optional<quint16> m_clothesSlot;
    std::optional<int> m_defaultAction;
    bool m_usable = false;
    std::optional<quint16> m_cyclopediaType;
    // An EObjectCategory value.
    int m_objectCategory = CATEGORY_NONE;
    std::shared_ptr<const TAppearanceMarketProperties> m_pMarketProperties;
    // Made with the first offer; copies of the type share it.
    std::shared_ptr<std::vector<TNpcTradeData>> m_pNpcTradeData;
    std::optional<quint8> m_upgradeClassification;
    std::map<int, TSpriteInfo> m_frameGroups;
    // Whether every frame group is opaque.
    bool m_opaque = false;
    // The type of which this one is the expiring form.
    std::optional<quint16> m_formerObjectTypeID;
    // The other type of an expiring pair, on both of its types.
    std::optional<quint16> m_expiryCounterpartID;
    bool m_showOffSocket = false;
    bool m_wearout = false;
    bool m_expire = false;
    bool m_expireStop = false;
    bool m_reverseAddonsEast = false;
    bool m_reverseAddonsWest = false;
    bool m_reverseAddonsNorth = false;
    bool m_reverseAddonsSouth = false;
};

}  // namespace marok::appearances
