#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TContextMenuController;

// The premium time storage an analyser was handed, with the one connection that tells the
// analyser of a change of premium.
class TAnalyserPremium
{
public:
    TAnalyserPremium() = default;
    TAnalyserPremium(const TAnalyserPremium&) = delete;
    TAnalyserPremium& operator=(const TAnalyserPremium&) = delete;
    ~TAnalyserPremium();

    // Follows the new storage: `changed` runs on its every change while `pReceiver` lives.
    void set(std::shared_ptr<game::TPremiumTimeStorage> pStorage, QObject* pReceiver, std::function<void()> changed);
    bool hasPremium() const;
    const std::shared_ptr<game::TPremiumTimeStorage>& storage() const { return m_pStorage; }

private:
    std::shared_ptr<game::TPremiumTimeStorage> m_pStorage;
    QMetaObject::Connection m_connection;
};

// What a premium entry does without premium: the store opens at its premium-time category.
std::shared_ptr<gameactions::IGameAction> premiumStoreAction();

// A checkable entry of a premium feature. With premium (as it was when the menu opened) its
// toggle goes to `store`; without, the entry carries the premium hint and its toggle goes to
// `openStore` instead.
void addPremiumToggleMenuEntry(TContextMenuController& menu, const QString& text, bool checked, bool premium,
                               QObject* pContext, std::function<void(bool)> store, std::function<void()> openStore);

}  // namespace marok::gamewindow
