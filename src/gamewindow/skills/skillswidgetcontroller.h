#pragma once

#include "config/sidebarwidgetoptions.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "uihelpers/skillentryupdater.h"

#include <QList>
#include <QMetaObject>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace marok::game {
class TPremiumTimeStorage;
class TSkillsWidgetEntryData;
}  // namespace marok::game

namespace marok::gamewindow {

// The sidebar widget of the character's values: level and experience, the gain rate with the
// store's boost button, the vital values, the skills, the critical and leech groups and the
// fighting bonuses, in a fixed order of 37 rows. The player hides single progress bars through
// its context menu; the hidden ones are the character's options.
class TSkillsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> skillsModel READ skillsModel NOTIFY skillsModelChanged)

public:
    static const char* const WIDGET_URL;
    using TRowLayout = std::vector<std::pair<int, int>>;

    TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSkillsWidgetController() override;

    // The rows in display order as (skill kind, separator type).
    static const TRowLayout& rowLayout();

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;
    // Shows or hides the bar of a bar kind's row and stores the choice.
    void setProgressBarVisible(int kind, bool visible);

    QList<QObject*> skillsModel() const { return m_skillsModel; }
    // The plain row of the kind; null for a kind without one.
    game::TSkillsWidgetEntryData* plainRow(int kind) const;
    const config::TSkillsWidgetOptions& currentOptions() const { return m_options; }

Q_SIGNALS:
    void skillsModelChanged();

public Q_SLOTS:
    void onPlayerDataChanged();
    void onBeforeTooltipShow();
    void onRequestContextMenu();
    void onStoreXpBoostButtonClicked();
    void saveWidgetOptions() override;

private Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    void updateTournamentRows();
    void refresh();
    void updateSpecialRow(game::TSkillsWidgetEntryData& row) const;
    void resetExperienceCounter();
    bool isTournamentWorld() const;

    QList<QObject*> m_skillsModel;
    std::vector<std::shared_ptr<game::TSkillsWidgetEntryData>> m_rows;
    std::map<int, game::TSkillsWidgetEntryData*> m_plainRows;
    std::vector<game::TSkillsWidgetEntryData*> m_specialRows;
    config::TSkillsWidgetOptions m_options;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    marok::shared::TSkillEntryUpdater m_entryUpdater;
};

}  // namespace marok::gamewindow
