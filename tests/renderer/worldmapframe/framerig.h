#pragma once

// A world model built by hand around the render provider and the picker: test-made appearance
// types (each flag chosen per case) whose instances show test sprites of chosen sizes.
#include "testspriteinfo.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancetype.h"
#include "appearances/effectinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "main/fakeclock.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QSize>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace marok::renderer::test {

using marok::appearances::TAppearanceType;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

// An object that shows one test sprite. Hangable, so that one class serves the hanging cases
// too; for a type without the hang flag the hook means nothing.
class TTestObject : public marok::appearances::THangableObjectAppearanceInstance
{
public:
    TTestObject(const TAppearanceType& type, appearances::TAppearanceInstanceSpriteInfoPointer pSprite)
        : THangableObjectAppearanceInstance(type, appearances::TAnimationInfo{})
        , m_pSprite(std::move(pSprite))
    {
    }
    const appearances::TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const override { return m_pSprite; }

private:
    appearances::TAppearanceInstanceSpriteInfoPointer m_pSprite;
};

// A creature's outfit or mount showing one test sprite, standing and walking.
class TTestOutfit : public marok::appearances::TOutfitAppearanceInstance
{
public:
    TTestOutfit(const TAppearanceType& type, appearances::TAppearanceInstanceSpriteInfoPointer pSprite)
        : TOutfitAppearanceInstance(type, 2, appearances::TAnimationInfo{})
        , m_pSprite(std::move(pSprite))
    {
    }
    const appearances::TAppearanceInstanceSpriteInfoPointer& getIdleSpriteInfo() const override { return m_pSprite; }
    const appearances::TAppearanceInstanceSpriteInfoPointer& getMovingSpriteInfo() const override { return m_pSprite; }

private:
    appearances::TAppearanceInstanceSpriteInfoPointer m_pSprite;
};

// An effect at a sub-field point, showing one test sprite.
class TTestEffect : public marok::appearances::TEffectInstance
{
public:
    TTestEffect(const TAppearanceType& type, const marok::worldmap::TWorldMapSubfieldCoordinate& position,
                appearances::TAppearanceInstanceSpriteInfoPointer pSprite)
        : TEffectInstance(type, position.toField(), appearances::TAnimationInfo{})
        , m_position(position)
        , m_pSprite(std::move(pSprite))
    {
    }
    marok::worldmap::TWorldMapSubfieldCoordinate getPosition() const override { return m_position; }
    bool isFinished() const override { return false; }
    const appearances::TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const override { return m_pSprite; }

private:
    marok::worldmap::TWorldMapSubfieldCoordinate m_position;
    appearances::TAppearanceInstanceSpriteInfoPointer m_pSprite;
};

// Records what the provider hands over, one entry per call.
class TRecordingTracker : public marok::appearances::TAppearanceInstanceTracker
{
public:
    void requestSpritesheetsOfSortedTypes(const std::vector<TTypeKey>& sortedTypes) override
    {
        calls.push_back(sortedTypes);
    }
    std::vector<std::vector<TTypeKey>> calls;
};

struct TFrameRig
{
    TFrameRig();

    // A type that lives as long as the rig; ids from 300 up unless the setter changes it.
    TAppearanceType& makeType(const std::function<void(TAppearanceType&)>& setUp = {});
    TAppearanceType& groundType();
    std::shared_ptr<TTestObject> object(const TAppearanceType& type, const QSize& size = QSize(32, 32));
    // Replaces the field's stack.
    std::shared_ptr<marok::worldmap::TWorldMapField> place(
        const TWorldMapCoordinate& at, const std::vector<std::shared_ptr<appearances::TAppearanceInstance>>& stack);
    // A creature of the storage standing on a ground at `at`, wearing an outfit of `outfitType`.
    std::shared_ptr<marok::creatures::TCreature> creature(quint32 id, const TWorldMapCoordinate& at,
                                                          const TAppearanceType& outfitType);
    // The frame's volume: `first` and the extent (15 x 11 on one floor unless given).
    void setVolume(const TWorldMapCuboid& volume);
    const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& frame();
    // The index in the sorted frame of the record showing that sprite; -1 for none.
    int indexOf(const appearances::IAppearanceInstanceSpriteInfo* pSprite) const;
    const TAppearanceInstanceSpriteDrawCommandInfoCompact* recordOf(
        const appearances::IAppearanceInstanceSpriteInfo* pSprite) const;

    std::shared_ptr<marok::test::TFakeClock> pClock = std::make_shared<marok::test::TFakeClock>(0);
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pViewport =
        std::make_shared<marok::worldmap::TWorldMapViewport>();
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> pVolume;
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatures =
        std::make_shared<marok::creatures::TCreatureStorage>();
    std::shared_ptr<marok::effects::TEffectStorage> pEffects = std::make_shared<marok::effects::TEffectStorage>(100);
    std::shared_ptr<marok::config::TClientOptions> pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TRecordingTracker> pTracker = std::make_shared<TRecordingTracker>();
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pProvider;
    std::shared_ptr<marok::worldmap::TWorldMapPicker> pPicker;

private:
    std::deque<TAppearanceType> m_types;
    int m_nextSprite = 1;
    TAppearanceType* m_pGround = nullptr;
};

}  // namespace marok::renderer::test
