#pragma once

#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace marok::store {

class TQmlStoreVisualisation;
class TStoreDescriptionManager;

// One offer for the store dialog's QML. Its description is the sale notes of its quantities
// followed by the server's text, which the description manager fetches on the first read.
class TQmlStoreOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QObject* visualisation READ getVisualisation NOTIFY visualisationChanged)
    Q_PROPERTY(bool needsUserConfiguration READ needsUserConfiguration CONSTANT)
    Q_PROPERTY(QList<QObject*> products READ getProducts CONSTANT)
    Q_PROPERTY(QList<QObject*> quantities READ getQuantities CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(bool canTryOn READ canTryOn CONSTANT)
    Q_PROPERTY(bool oneOrMoreQuantitiesDisabled READ oneOrMoreQuantitiesDisabled CONSTANT)

public:
    // Without a description manager the description holds only the sale notes.
    TQmlStoreOffer(const TStoreOfferData& offer, TStoreDescriptionManager* pDescriptionManager,
                   QObject* pParent = nullptr);
    ~TQmlStoreOffer() override;

    QString getName() const { return m_offer.name; }
    QString getDescription() const;
    QObject* getVisualisation() const;
    bool needsUserConfiguration() const { return m_offer.needsUserConfiguration; }
    QList<QObject*> getProducts() const { return m_products; }
    QList<QObject*> getQuantities() const { return m_quantities; }
    // An offer without quantities cannot be bought.
    bool canBeBought() const;
    bool canTryOn() const { return m_offer.tryOnMode != 0; }
    bool oneOrMoreQuantitiesDisabled() const;
    const TStoreOfferData& getOfferData() const { return m_offer; }

Q_SIGNALS:
    void descriptionChanged();
    void visualisationChanged();

private:
    void onOfferDescriptionLoaded(marok::store::TOfferID OfferID);

    TStoreOfferData m_offer;
    QPointer<TStoreDescriptionManager> m_pDescriptionManager;
    TQmlStoreVisualisation* m_pVisualisation;
    QList<QObject*> m_products;
    QList<QObject*> m_quantities;
};

}  // namespace marok::store
