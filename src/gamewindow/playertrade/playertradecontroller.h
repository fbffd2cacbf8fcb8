#pragma once

#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::trade {
class TPlayerTradeObject;
class TPlayerTradeProtocolMessageHandler;
}  // namespace marok::trade

namespace marok::gamewindow {

// The sidebar widget of a trade between two players, which the server opens and closes: both
// offers with their owners' names, accepting, looking at and inspecting an offered object.
// Closing it in any way rejects the trade. It stores no options.
class TPlayerTradeController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

    Q_PROPERTY(QString ownName READ getOwnName NOTIFY ownOfferChanged FINAL)
    Q_PROPERTY(QString tradePartnerName READ getTradePartnerName NOTIFY counterOfferChanged FINAL)
    Q_PROPERTY(QList<QObject*> ownOffer READ getOwnOffer NOTIFY ownOfferChanged FINAL)
    Q_PROPERTY(QList<QObject*> counterOffer READ getCounterOffer NOTIFY counterOfferChanged FINAL)

public:
    static const char* const WIDGET_URL;
    enum ESide : int { SIDE_OWN = 0, SIDE_COUNTER = 1 };

    TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    // Empties both lists first.
    ~TPlayerTradeController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QString getOwnName() const;
    QString getTradePartnerName() const;
    QList<QObject*> getOwnOffer() const;
    QList<QObject*> getCounterOffer() const;

    Q_INVOKABLE void rejectTrade();
    Q_INVOKABLE void acceptTrade();
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();

public Q_SLOTS:
    void saveWidgetOptions() override { }
    void onOwnOfferChanged();
    void onCounterOfferChanged();
    void onCloseClicked() override;
    void onRequestClose() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override { }

private:
    using TObjects = std::vector<std::unique_ptr<trade::TPlayerTradeObject>>;
    static QList<QObject*> asList(const TObjects& objects);
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> handler() const;
    // False, with a log line, for a side other than 0 or 1 or a slot outside the shown offer.
    bool isShownSlot(int side, int slotIndex) const;
    void look(int side, int slotIndex);
    void inspect(int side, int slotIndex);
    void showContextMenu(int side, int slotIndex);

    TObjects m_ownOffer;
    TObjects m_counterOffer;
};

}  // namespace marok::gamewindow
