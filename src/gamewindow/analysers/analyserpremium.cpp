/*
 * Follows a premium time storage on behalf of an analyser and builds the menu entry and store
 * action that go with premium features. The storage may be null, which counts as no premium.
 */
#include "gamewindow/analysers/analyserpremium.h"

#include "game/premiumtimestorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "store/storegameactions.h"

namespace marok::gamewindow {

TAnalyserPremium::~TAnalyserPremium()
{
    // The storage and the receiver can both outlive this object, and the connection would then go
    // on running the callback.
    QObject::disconnect(m_connection);
}

void TAnalyserPremium::set(std::shared_ptr<game::TPremiumTimeStorage> pStorage, QObject* pReceiver,
                           std::function<void()> changed)
{
    // Ends the connection to the old storage before that is released. The callback is not run for
    // the switch itself, so a caller reads the new state through hasPremium().
    QObject::disconnect(m_connection);
    m_pStorage = std::move(pStorage);
    if (m_pStorage)
        m_connection = QObject::connect(m_pStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, pReceiver,
                                        std::move(changed));
}

bool TAnalyserPremium::hasPremium() const
{
    return m_pStorage && m_pStorage->isPremium();
}

std::shared_ptr<gameactions::IGameAction> premiumStoreAction()
{
    return std::make_shared<gameactions::TGameActionOpenStore>(store::TStoreOpenParameters::openByCategoryType(0, 0));
}

void addPremiumToggleMenuEntry(TContextMenuController& menu, const QString& text, bool checked, bool premium,
                               QObject* pContext, std::function<void(bool)> store, std::function<void()> openStore)
{
    TContextMenuEntryItem* pEntry = menu.addEntry(text, premium ? QString() : qtTrId("context_premium_feature"));
    pEntry->setCheckable(true);
    pEntry->setChecked(checked);
    // Connected after setChecked(), so that setting the first state cannot run either callback.
    // The connection ends with pContext.
    QObject::connect(pEntry, &TContextMenuEntryItem::toggled, pContext,
                     [premium, store = std::move(store), openStore = std::move(openStore)](bool Checked) {
                         if (premium)
                             store(Checked);
                         else
                             openStore();
                     });
}

}  // namespace marok::gamewindow
