/*
 * Backs the widget from which the player opens the analysers. It keeps an open flag for each kind
 * it lists and follows the premium state. A button does not change a flag: publishToggle() sends
 * out a game action, and the flags follow the reports that come in through onWidgetVisible() and
 * onWidgetHidden().
 */
#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"

#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "store/storegameactions.h"

namespace marok::gamewindow {

const char* const TAnalyticsSelectorWidgetController::WIDGET_URL = "qrc:/qml/AnalyticsSelectorWidget.qml";

TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                       QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::analyticsSelectorWidgetOptionsChanged,
                                   &config::TSidebarOptions::getAnalyticsSelectorWidgetOptions,
                                   &config::TSidebarOptions::setAnalyticsSelectorWidgetOptions),
        MAXIMISED_ONLY)
    , m_openWidgets{{WIDGET_LOOT_TRACKER, false},
                    {WIDGET_LOOT_ANALYSER, false},
                    {WIDGET_WASTE_ANALYSER, false},
                    {WIDGET_IMPACT_ANALYSER, false},
                    {WIDGET_DAMAGE_INPUT_ANALYSER, false},
                    {WIDGET_PROGRESS_ANALYSER, false},
                    {WIDGET_HUNTING_SESSION_ANALYSER, false},
                    {WIDGET_PARTY_HUNT_ANALYSER, false},
                    {WIDGET_BOSS_TRACKER, false}}
{
    // Called once m_openWidgets is filled, so isOpen() can already answer when the item gets the
    // controller.
    publishControllerToItem();
}

TAnalyticsSelectorWidgetController::~TAnalyticsSelectorWidgetController()
{
    // Disconnected first, so that no premium change reaches the controller while it is being
    // destroyed.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage.reset();
}

void TAnalyticsSelectorWidgetController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Without this, a replaced storage that lives on elsewhere would still signal through this
    // controller.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    // Sent for a null storage too, since the switch alone can change what isPremium() returns.
    Q_EMIT premiumTimeChanged();
}

bool TAnalyticsSelectorWidgetController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TAnalyticsSelectorWidgetController::isOpen(EWidgetType type) const
{
    // A kind missing from the map reads as closed; find() leaves the map as it is.
    const auto it = m_openWidgets.find(type);
    return it != m_openWidgets.end() && it->second;
}

void TAnalyticsSelectorWidgetController::setOpen(EWidgetType type, bool open)
{
    // Only kinds listed in the constructor are stored. For another, such as
    // WIDGET_ANALYTICS_SELECTOR, isOpen() stays false after a report that it is visible.
    if (const auto it = m_openWidgets.find(type); it != m_openWidgets.end())
        it->second = open;
    // Also for the kinds the selector does not show.
    Q_EMIT widgetVisibilityChanged();
}

void TAnalyticsSelectorWidgetController::onWidgetVisible(EWidgetType WidgetType)
{
    setOpen(WidgetType, true);
}

void TAnalyticsSelectorWidgetController::onWidgetHidden(EWidgetType WidgetType)
{
    setOpen(WidgetType, false);
}

void TAnalyticsSelectorWidgetController::publishToggle(EWidgetType type)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(
        type, gameactions::TGameActionToggleWidget::NO_PARTICULAR_SIDEBAR));
}

void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    // Premium is read at the click, so a change since the view was shown counts. Each click
    // publishes one action: the toggle with premium, the store without.
    if (isPremium()) {
        publishToggle(WIDGET_HUNTING_SESSION_ANALYSER);
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, PREMIUM_TIME_STORE_CATEGORY)));
}

}  // namespace marok::gamewindow
