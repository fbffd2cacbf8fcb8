#pragma once

#include "game/premiumfeature.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace marok::game {

// The text and icon of one premium benefit, as the premium panel shows it.
class TPremiumMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    TPremiumMessage(EPremiumFeature type, bool largeIcons, QObject* pParent = nullptr);
    ~TPremiumMessage() override;

    virtual EPremiumFeature type() const { return m_type; }
    virtual QString message() const { return m_message; }
    virtual QString imageUrl() const { return m_imageUrl; }

private:
    EPremiumFeature m_type;
    QString m_message;
    QString m_imageUrl;
};

// The reminder of the days of premium time left.
class TPremiumMessageRenewPremium : public TPremiumMessage
{
    Q_OBJECT

public:
    explicit TPremiumMessageRenewPremium(bool largeIcons, QObject* pParent = nullptr);
    ~TPremiumMessageRenewPremium() override;

    QString message() const override;
    qint32 remainingDays() const { return m_remainingDays; }
    void setRemainingDays(qint32 remainingDays) { m_remainingDays = remainingDays; }

private:
    qint32 m_remainingDays = 0;
};

// One message for every benefit except the renewal reminder, which its panel adds itself.
std::map<quint8, std::shared_ptr<TPremiumMessage>> createPremiumMessages(bool largeIcons);

}  // namespace marok::game
