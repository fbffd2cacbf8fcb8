#pragma once

#include "cyclopedia/monsterrace.h"
#include "gamewindow/sidebar/sidebarbuttoncontroller.h"

namespace marok::gamewindow {

// The button bar's bosstiary button. The server may ask it to highlight for a boss; a click then
// opens that boss in the bosstiary and ends the highlight.
class TBosstiaryButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    static constexpr int BOSSTIARY_CYCLOPEDIA_TAB = 6;

    TBosstiaryButtonController();
    ~TBosstiaryButtonController() override;

    bool isHighlighted() const override { return m_highlightedRaceId != 0; }
    cyclopedia::TMonsterRaceID highlightedRaceId() const { return m_highlightedRaceId; }

public Q_SLOTS:
    void onOpenBosstiaryButtonClicked();
    // A new session starts without highlight.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    // 0 ends the highlight.
    void onHighlightRequested(marok::cyclopedia::TMonsterRaceID RaceId);

private:
    cyclopedia::TMonsterRaceID m_highlightedRaceId = 0;
};

}  // namespace marok::gamewindow
