#pragma once

#include "appearances/appearancetypeid.h"
#include "cyclopedia/monsterrace.h"
#include "gamewindow/cyclopedia/cyclopediadialogtab.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The cyclopedia's bestiary: classifications, their races page by page, and one race's details.
// So far the tab keeps its page's context, the race it was told to open, and opens the bestiary
// tracker.
class TMonsterDialogController : public TCyclopediaDialogTabBase<TMonsterInfoCyclopediaContext>
{
    Q_OBJECT

public:
    TMonsterDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                             QQuickItem* pParentItem);
    ~TMonsterDialogController() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // An object of a race's loot was clicked: the frame shows it in the item information.
    void itemInfoDialogRequested(marok::appearances::TAppearanceTypeID AppearanceTypeID);

public Q_SLOTS:
    // Opens the race's page.
    void onMonsterRaceClicked(uint MonsterRaceID);
    // Toggles the sidebar's bestiary tracker, in no particular sidebar.
    void requestOpenBestiaryTrackerWidget();

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
};

}  // namespace marok::gamewindow
