#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::trade {
class TPlayerTradeObject;
}

namespace marok::gamewindow {

// The sidebar widget of a trade between two players, which the server opens and closes: both
// offers with their owners' names, accepting, and looking at an object. Closing it rejects the
// trade. It stores no options.
class TPlayerTradeController : public TContentOptionsWidgetController
{
    Q_OBJECT

    Q_PROPERTY(QString ownName READ getOwnName NOTIFY ownOfferChanged FINAL)
    Q_PROPERTY(QList<QObject*> ownOffer READ getOwnOffer NOTIFY ownOfferChanged FINAL)
    Q_PROPERTY(QString counterName READ getCounterName NOTIFY counterOfferChanged FINAL)
    Q_PROPERTY(QList<QObject*> counterOffer READ getCounterOffer NOTIFY counterOfferChanged FINAL)

public:
    static const char* const WIDGET_URL;
    enum ESide : int { SIDE_OWN = 0, SIDE_COUNTER = 1 };

    TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPlayerTradeController() override;

    QString getOwnName() const { return m_ownName; }
    QList<QObject*> getOwnOffer() const;
    QString getCounterName() const { return m_counterName; }
    QList<QObject*> getCounterOffer() const;

    Q_INVOKABLE void acceptTrade();
    Q_INVOKABLE void lookAtObject(int Side, int SlotIndex);

public Q_SLOTS:
    void onRequestClose() override;

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();

protected:
    void onGameSessionConnected() override;

private:
    using TObjects = std::vector<std::unique_ptr<trade::TPlayerTradeObject>>;
    void onOwnOfferChanged();
    void onCounterOfferChanged();
    static QList<QObject*> asList(const TObjects& objects);

    QString m_ownName;
    QString m_counterName;
    TObjects m_ownOffer;
    TObjects m_counterOffer;
};

}  // namespace marok::gamewindow
