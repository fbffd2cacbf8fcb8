#pragma once

#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/monsterrace.h"
#include "gamewindow/sidebar/sidebarbuttoncontroller.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <memory>
#include <variant>

namespace shared {
class THighlightTimer;
}

namespace marok::gamewindow {

// The button bar's cyclopedia button. New bestiary details of a race, an active raid or an
// announced raid light it up for ten minutes; a click then opens the cyclopedia at the latest
// of them (the race's bestiary page or the raid's place on the map), else at the item
// information, and ends the light.
class TCyclopediaButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    static constexpr int HIGHLIGHT_MILLISECONDS = 600000;
    // The open-cyclopedia action's open types the button uses.
    static constexpr int ITEM_INFORMATION_TAB = 0;
    static constexpr int BESTIARY_TAB = 1;
    static constexpr int MAP_TAB = 4;

    struct TActiveRaid
    {
        marok::worldmap::TWorldMapCoordinate coordinate;
    };
    struct TImminentRaid
    {
        marok::worldmap::TWorldMapCoordinate coordinate;
        marok::cyclopedia::TMapScaleFactor scaleFactor;
    };
    // What the click opens: nothing pending, a race's new details, or a raid.
    using TPendingTarget = std::variant<std::monostate, marok::cyclopedia::TMonsterRaceID, TActiveRaid, TImminentRaid>;

    // The owner makes the timer (HIGHLIGHT_MILLISECONDS, not protected); the button follows its
    // changes and forgets its target when the light runs out.
    explicit TCyclopediaButtonController(std::unique_ptr<::shared::THighlightTimer> pHighlightTimer);
    ~TCyclopediaButtonController() override;

    bool isHighlighted() const override;
    ::shared::THighlightTimer& highlightTimer() const { return *m_pHighlightTimer; }
    const TPendingTarget& pendingTarget() const { return m_pendingTarget; }

public Q_SLOTS:
    void onCyclopediaButtonClicked();
    // A new session, or none, starts without light or target.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void onMonsterCyclopediaNewDetailsMessage(marok::cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID);
    void onCyclopediaMapActiveRaidAdded(marok::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    void onCyclopediaMapImminentRaidsChanged(marok::worldmap::TWorldMapCoordinate WorldMapCoordinate,
                                             marok::cyclopedia::TMapScaleFactor MapScaleFactor);
    void onHighlightCyclopediaButtonEnds();

private:
    // The latest event wins and the light restarts from its full length.
    void startHighlight(TPendingTarget target);
    // Ends the light unless it is protected, and forgets the target.
    void endHighlight();

    std::unique_ptr<::shared::THighlightTimer> m_pHighlightTimer;
    TPendingTarget m_pendingTarget;
};

}  // namespace marok::gamewindow
