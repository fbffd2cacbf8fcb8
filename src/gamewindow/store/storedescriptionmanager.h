#pragma once

#include "store/storerecords.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

namespace marok::game {
class IGameSession;
}

namespace marok::store {

// The offer descriptions the server sent in this session, and the requests for the missing
// ones: each offer id is asked for once until its answer arrives or the session changes.
class TStoreDescriptionManager : public QObject
{
    Q_OBJECT

public:
    explicit TStoreDescriptionManager(QObject* pParent = nullptr);
    ~TStoreDescriptionManager() override;

    // Forgets the descriptions and requests of the earlier session; empty only disconnects.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);

    std::optional<TStoreOfferDescription> getDescription(TOfferID offerId) const;
    // Asks the session's store handler unless this id was asked for already. Without a session
    // nobody can be asked and nothing happens.
    void requestDescription(TOfferID offerId);
    // Forgets every text and every request, so that the next read asks the server again.
    void clear();

Q_SIGNALS:
    void offerDescriptionLoaded(marok::store::TOfferID OfferID);

private:
    void onOfferDescriptionReceived(marok::store::TOfferID OfferID, marok::store::TStoreOfferDescription Description);

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    QMetaObject::Connection m_descriptionConnection;
    QHash<TOfferID, TStoreOfferDescription> m_descriptions;
    QSet<TOfferID> m_requestedOfferIds;
};

}  // namespace marok::store
