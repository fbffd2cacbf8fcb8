#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::trade {

// The two offers of a trade between players; an object's slot is its index in its offer.
class TPlayerTradeStorage : public QObject
{
    Q_OBJECT

public:
    using TOffer = std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>>;

    explicit TPlayerTradeStorage(QObject* pParent = nullptr);
    ~TPlayerTradeStorage() override;

    // Silent: the widget closes on its own signal.
    virtual void clearTrade();
    virtual QString getOwnName() const;
    virtual TOffer getOwnOffer() const;
    // A new own offer starts a new trade, so the partner's side is cleared too.
    virtual void setOwnOffer(const QString& name, const TOffer& objects);
    virtual QString getPartnerName() const;
    virtual TOffer getCounterOffer() const;
    virtual void setCounterOffer(const QString& name, const TOffer& objects);

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();

private:
    QString m_ownName;
    QString m_partnerName;
    TOffer m_ownOffer;
    TOffer m_counterOffer;
};

}  // namespace marok::trade
