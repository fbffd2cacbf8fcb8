#pragma once

#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/spelllist/spelllistmodels.h"

#include <QVariant>

namespace marok::game {
class TSpellInfoStorage;
}

namespace marok::gamewindow {

// The sidebar widget of the game's spells: the list filtered and sorted by its proxy, the
// details of the chosen spell and the menu of the filter's switches, which the character keeps.
class TSpellListWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant spellListModel READ getSpellListModel CONSTANT)

public:
    static const char* const WIDGET_URL;

    TSpellListWidgetController(game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pGameWindowQuickItem,
                               QQmlEngine* pQmlEngine);
    ~TSpellListWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    QVariant getSpellListModel() const;
    TSpellListDataModelSortFilterProxy& spellListProxy() { return m_spellListProxy; }

public Q_SLOTS:
    void onShowContextMenu();
    void saveWidgetOptions() override;

private Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    using EFlag = TSpellListDataModelSortFilterProxy::EFlag;
    // Sets every flag of `flags` to `value`.
    void setFlags(std::initializer_list<EFlag> flags, bool value);
    bool allSet(std::initializer_list<EFlag> flags) const;

    TSpellListDataModelSortFilterProxy m_spellListProxy;
    // While the stored flags are applied one by one, a save would store a half-applied record.
    bool m_applyingOptions = false;
};

}  // namespace marok::gamewindow
