#pragma once

#include "gamewindow/sidebar/sidebarbuttoncontroller.h"
#include "protocol/storeopenparameters.h"
#include "shared/highlighttimer.h"

namespace marok::gamewindow {

// The store button at the top of the button bar: it opens the store where the server's last
// deep link for the button points, its main page without one. The server's badges and deep links
// highlight it for ten minutes; a badge's highlight is protected and outlasts the end of a deep
// link's, but not the opening of the store.
class TStoreButtonController : public TSidebarButtonController
{
    Q_OBJECT
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    static constexpr int HIGHLIGHT_INTERVAL_MSEC = 600000;

    explicit TStoreButtonController(int highlightIntervalMilliseconds = HIGHLIGHT_INTERVAL_MSEC);
    ~TStoreButtonController() override;

    bool isHighlighted() const override { return m_highlightTimer.isHighlighted(); }
    bool newFlag() const { return m_newFlag; }
    bool saleFlag() const { return m_saleFlag; }
    const marok::store::TStoreOpenParameters& storeDeeplink() const { return m_storeDeeplink; }

public Q_SLOTS:
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void onOpenStoreButtonClicked();
    void onStoreDeeplinkChanged(const marok::store::TStoreOpenParameters& StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    // Ends an unprotected highlight, or any with `Protected`; the deep link is forgotten either way.
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

private:
    // Stores a changed badge, and restarts the protected highlight while it is set.
    void applyIndicator(bool& flag, bool value);

    ::shared::THighlightTimer m_highlightTimer;
    marok::store::TStoreOpenParameters m_storeDeeplink;
    bool m_newFlag = false;
    bool m_saleFlag = false;
};

}  // namespace marok::gamewindow
