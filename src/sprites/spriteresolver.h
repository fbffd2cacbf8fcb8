#pragma once

#include "gameactions/gameaction.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <set>

namespace marok::appearances {
class IAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
}  // namespace marok::appearances

namespace marok::sprites {

class IMinimapTileImages;
class ISpriteIdentifier;
class TAssetSpritesheetIdentifier;
class TEffectWrapperSpritesheetIdentifier;
class TImageResourceSpriteIdentifier;
class TMinimapTileSpritesheetIdentifier;
class TSpritesheetManager;
class TSprite;

// The strip of 32 x 32 tiles that highlights world-map fields.
extern const QString HIGHLIGHT_BASEPLATE_RESOURCE_PATH;

// Turns sprite identifiers into sprites: synchronously through resolve (null while a sheet is
// not decoded yet), or through game actions: a TGameActionResolveSprite (277) is kept until it
// resolves and then answered with one TGameActionSpriteResolved (278). Pending requests are
// tried again whenever the spritesheet manager has stored a sheet, so a request that can never
// resolve costs nothing while it waits. GUI thread only.
class TSpriteResolver : public QObject
{
    Q_OBJECT

public:
    TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                    std::shared_ptr<IMinimapTileImages> pMinimapTileImages, QObject* pParent = nullptr);
    ~TSpriteResolver() override;

    std::shared_ptr<TSpritesheetManager> getSpritesheetManager() const { return m_pSpritesheetManager; }
    std::shared_ptr<IMinimapTileImages> getMinimapTileImages() const { return m_pMinimapTileImages; }
    std::size_t getPendingCount() const { return m_pendingIdentifiers.size(); }

    // Null when the sprite cannot be made now; never throws for an identifier it cannot serve.
    virtual std::shared_ptr<TSprite> resolve(const ISpriteIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveSpriteInfo(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveSpritesheetSpriteInfo(
        const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveMaskedSpriteInfo(
        const appearances::TMaskedAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveLayeredSpriteInfo(
        const appearances::TLayeredAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveCreatureMarkSpriteInfo(
        const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveHighlightBaseplateSpriteInfo(
        const appearances::TWorldmapHighlightBaseplateSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveImageResource(const TImageResourceSpriteIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Every action that reached handleGameAction, handled or not.
    void gameActionHandled(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void runPendingPass();

    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<IMinimapTileImages> m_pMinimapTileImages;
    QImage m_emptyTileImage;
    // Ordered by address: equal identifiers of separate requests stay separate entries.
    struct TByAddress
    {
        using is_transparent = void;
        static const ISpriteIdentifier* address(const std::unique_ptr<ISpriteIdentifier>& p) { return p.get(); }
        static const ISpriteIdentifier* address(const ISpriteIdentifier* p) { return p; }
        template <typename TFirst, typename TSecond>
        bool operator()(const TFirst& first, const TSecond& second) const
        {
            return std::less<const ISpriteIdentifier*>()(address(first), address(second));
        }
    };
    std::set<std::unique_ptr<ISpriteIdentifier>, TByAddress> m_pendingIdentifiers;
    bool m_passRunning = false;
    bool m_passRequested = false;
};

}  // namespace marok::sprites
