#pragma once

#include "appearances/placeholdercreature.h"
#include "appearances/worldmapappearanceinstance.h"

#include <memory>

namespace marok::appearances {

// What stands for a creature in a map field's stack: it draws the creature's frames, mount and
// outfit where the creature's step places it. It holds the creature weakly: a creature that is
// gone leaves its placeholder drawing nothing. The placeholder its creature made keeps what a
// frame draws from one step to the next, so that drawing reads no other object.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<IPlaceholderCreature> pCreature);
    ~TCreaturePlaceholderAppearanceInstance() override;

    // Forwards the frame to the creature; a creature is redrawn every frame.
    bool updateAnimation(quint64 now) override;
    worldmap::TWorldMapSubfieldExtent getSubfieldOffset() const override;
    bool isCreature() const override { return true; }
    // Frames, then mount, then outfit, on the field the creature is entering or has entered, so
    // the offset never points right or down.
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;

    // Empty when the creature no longer exists; TCreature::ofPlaceholder gives the creature model.
    virtual std::shared_ptr<IPlaceholderCreature> getCreature() const;
    virtual quint8 getCurrentElevation() const;
    // The mount's or outfit's shift and the current elevation; (0, 0) without an outfit.
    virtual worldmap::TWorldMapSubfieldExtent getCreatureDisplacement() const;
    // A player keeps its walking sprites for a moment between two steps.
    virtual void setKeepsWalkingLook(bool keepsWalkingLook);
    virtual void setMovementReset(bool movementReset);
    // The creature's look changed (a step, a turn, an outfit, a frame): the next frame steps
    // the placeholder whatever due time it found before.
    void creatureChanged()
    {
        animationChanged();
        m_picture.kept = false;
        m_picture.spritesKept = false;
    }
    // The creature's frames changed (a colour, the mark's start or end): as creatureChanged, and
    // the frames' sprite is asked for again, which the look's other changes and the phases keep.
    void creatureFramesChanged()
    {
        creatureChanged();
        m_picture.framesKept = false;
    }
    // The creature stepped its animations, here or by itself; `spritesChanged` when an outfit's
    // or mount's phase changed with it.
    void creatureStepped(bool spritesChanged)
    {
        m_picture.kept = false;
        m_picture.spritesKept = m_picture.spritesKept && !spritesChanged;
    }
    // Called by the creature that made this placeholder and tells it every change above and its
    // own end (creatureGone): only such a placeholder may keep its picture between frames, as
    // the sprites it borrows belong to the creature's outfit and mount.
    void setToldOfCreatureChanges() { m_toldOfCreatureChanges = true; }
    void creatureGone()
    {
        m_pCreatureAddress = nullptr;
        m_picture.kept = false;
    }

    // The placeholders' type: id 99, an outfit type without sprites.
    static const TAppearanceType& placeholderType();

    // The elevation is drawn while the creature stands.
    void setElevation(quint8 elevation) override;

protected:
    // Every frame while the creature walks or keeps its walking look, else when its look next
    // changes by itself; never for a creature that is gone.
    quint64 getAnimationDueTime() const override;

    // What updateAnimation does once its live creature stepped and gave its look. Inline in
    // creatureplaceholderstep.h, so that the creature's own placeholder, which steps its creature
    // itself, makes a walker's whole frame step without a call.
    bool takeLook(quint64 now, const IPlaceholderCreature& creature, const TPlaceholderCreatureLook& look);

    // The creature while it lives, else null. Creatures live on the GUI thread only: one alive
    // at the check stays alive for the call, and the check costs a read instead of the atomic
    // count changes of a lock, asked for every creature in view every frame.
    IPlaceholderCreature* liveCreature() const { return m_pCreature.expired() ? nullptr : m_pCreatureAddress; }

private:
    // How long a player that keeps its walking look may stand between two steps.
    static constexpr quint64 WALKING_LOOK_GRACE_MSEC = 75;
    static constexpr qint32 FIELD_PIXELS = 32;
    enum : std::size_t { LAYER_COUNT = 3 };
    // What a frame draws of the creature: one record with what all its records share (the
    // field as a shift from the placeholder's, the pixel offset, the displacement), and each
    // layer's sprite (frames, mount, outfit; null where none is drawn). A walker's step moves
    // the record every frame; its sprites change only with its look or a phase. What drawing
    // reads comes first, in two cache lines where the picture starts one.
    struct TPicture
    {
        explicit TPicture(const TAppearanceType& type)
        {
            record.m_pAppearanceType = &type;
            record.m_isCreature = true;
        }

        TAppearanceInstanceDrawInfo record;
        // The layers drawn, in their order, and their sprites.
        const TAppearanceInstanceSpriteInfoPointer* pSprites[LAYER_COUNT] = {};
        quint8 layers[LAYER_COUNT] = {};
        quint8 layerCount = 0;
        // What the sprites were chosen for: the display options of the frames' layer and
        // whether the walking sprites show.
        quint8 frameSwitches = 0;
        bool walking = false;
        // False from any change of the creature's look, or a step of it, until the next step
        // makes the picture again; the sprites stay from one step to the next until a change
        // or a phase makes them again, the frames' sprite until the frames change.
        bool kept = false;
        bool spritesKept = false;
        // The frames' sprite, null while none shows: asked for only when the frames or the
        // options change, not at a walker's every phase.
        const TAppearanceInstanceSpriteInfoPointer* pFrames = nullptr;
        bool framesKept = false;
    };
    void makePicture(const IPlaceholderCreature& creature, const TPlaceholderCreatureLook& look,
                     TPicture& picture) const;
    // The layers drawn and their sprites, the part of the picture that a phase or a look changes.
    // Given the look's parts it reads rather than the look, which stays in registers.
    static void chooseSprites(const IPlaceholderCreature& creature, const TOutfitAppearanceInstance* pOutfit,
                              const TOutfitAppearanceInstance* pMount, bool mounted, bool walking, quint8 frameSwitches,
                              TPicture& picture);
    static void appendPicture(const worldmap::TWorldMapCoordinate& coordinate, const TPicture& picture,
                              std::vector<TAppearanceInstanceDrawInfo>& drawInfos);
    // Without a kept picture: made from the creature for this drawing alone.
    void appendCurrentPicture(const worldmap::TWorldMapCoordinate& coordinate,
                              std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const;

    // Inline in creatureplaceholderstep.h: called for every creature in view every frame.
    bool isDrawnWalking(const TPlaceholderCreatureLook& look) const;
    quint8 currentElevationOf(const TPlaceholderCreatureLook& look) const;
    worldmap::TWorldMapSubfieldExtent displacementOf(const TPlaceholderCreatureLook& look) const;

    // What a walker's step reads and writes every frame, the flags first (in the base's tail),
    // then the picture: in a placeholder that starts a cache line with its count (as its
    // creature makes it), the step reaches the first four of its lines and drawing the two of
    // the picture's start.
    bool m_toldOfCreatureChanges = false;
    bool m_keepsWalkingLook = false;
    bool m_movementReset = false;
    bool m_movingAtLastUpdate = false;
    std::weak_ptr<IPlaceholderCreature> m_pCreature;
    IPlaceholderCreature* m_pCreatureAddress;
    quint64 m_lastUpdateTime = 0;
    quint64 m_lastMovingTime = 0;
    TPicture m_picture;
};

}  // namespace marok::appearances
