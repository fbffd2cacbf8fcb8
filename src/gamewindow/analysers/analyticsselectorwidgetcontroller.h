#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"

#include <map>
#include <memory>

namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

// A row of buttons, one per hunting analyser and tracker, each pressed while its widget is open;
// a click opens or closes that widget. The hunting session analyser is for premium players: for
// others its button leads to the premium offers of the store. The widget keeps only whether it
// is maximised.
class TAnalyticsSelectorWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool lootTrackerVisible READ lootTrackerVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool lootAnalyserVisible READ lootAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool wasteAnalyserVisible READ wasteAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool impactAnalyserVisible READ impactAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool damageInputAnalyserVisible READ damageInputAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool progressAnalyserVisible READ progressAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool huntingSessionAnalyserVisible READ huntingSessionAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool partyHuntAnalyserVisible READ partyHuntAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool bossTrackerVisible READ bossTrackerVisible NOTIFY widgetVisibilityChanged)

public:
    static const char* const WIDGET_URL;
    // The store's category of premium time, opened for a hunting analyser without premium.
    static constexpr int PREMIUM_TIME_STORE_CATEGORY = 0;

    TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TAnalyticsSelectorWidgetController() override;

    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;
    bool isPremium() const;
    bool lootTrackerVisible() const { return isOpen(WIDGET_LOOT_TRACKER); }
    bool lootAnalyserVisible() const { return isOpen(WIDGET_LOOT_ANALYSER); }
    bool wasteAnalyserVisible() const { return isOpen(WIDGET_WASTE_ANALYSER); }
    bool impactAnalyserVisible() const { return isOpen(WIDGET_IMPACT_ANALYSER); }
    bool damageInputAnalyserVisible() const { return isOpen(WIDGET_DAMAGE_INPUT_ANALYSER); }
    bool progressAnalyserVisible() const { return isOpen(WIDGET_PROGRESS_ANALYSER); }
    bool huntingSessionAnalyserVisible() const { return isOpen(WIDGET_HUNTING_SESSION_ANALYSER); }
    bool partyHuntAnalyserVisible() const { return isOpen(WIDGET_PARTY_HUNT_ANALYSER); }
    bool bossTrackerVisible() const { return isOpen(WIDGET_BOSS_TRACKER); }

    Q_INVOKABLE void lootTrackerButtonClicked() { publishToggle(WIDGET_LOOT_TRACKER); }
    Q_INVOKABLE void lootAnalyserButtonClicked() { publishToggle(WIDGET_LOOT_ANALYSER); }
    Q_INVOKABLE void wasteAnalyserButtonClicked() { publishToggle(WIDGET_WASTE_ANALYSER); }
    Q_INVOKABLE void impactAnalyserButtonClicked() { publishToggle(WIDGET_IMPACT_ANALYSER); }
    Q_INVOKABLE void damageInputAnalyserButtonClicked() { publishToggle(WIDGET_DAMAGE_INPUT_ANALYSER); }
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void progressAnalyserButtonClicked() { publishToggle(WIDGET_PROGRESS_ANALYSER); }
    Q_INVOKABLE void partyHuntAnalyserButtonClicked() { publishToggle(WIDGET_PARTY_HUNT_ANALYSER); }
    Q_INVOKABLE void bossTrackerButtonClicked() { publishToggle(WIDGET_BOSS_TRACKER); }

Q_SIGNALS:
    void widgetVisibilityChanged();
    void premiumTimeChanged();

public Q_SLOTS:
    void onWidgetVisible(marok::gamewindow::EWidgetType WidgetType) override;
    void onWidgetHidden(marok::gamewindow::EWidgetType WidgetType) override;

private:
    bool isOpen(EWidgetType type) const;
    void setOpen(EWidgetType type, bool open);
    void publishToggle(EWidgetType type);

    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    // The nine kinds this selector shows, each with whether it is open.
    std::map<EWidgetType, bool> m_openWidgets;
};

}  // namespace marok::gamewindow
