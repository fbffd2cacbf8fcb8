/*
 * Holds a copy of the eight parameters of a store opening while the action travels from its
 * publisher to the handler that opens the store. The constructor takes the parameters apart and
 * getParameters puts them together again, so what goes in comes out unchanged.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "protocol/storeopenparameters.h"

// The game action that opens the store. It belongs to the game-action vocabulary (namespace
// marok::gameactions) and lives beside the parameters it copies.

namespace marok::gameactions {

class TGameActionOpenStore : public TGameActionSimple
{
public:
    // The store's action handler dispatches on this number, so it must differ from the ids of the
    // other actions.
    static constexpr int TYPE_ID = 223;
    explicit TGameActionOpenStore(const marok::store::TStoreOpenParameters& parameters)
        : TGameActionSimple(TYPE_ID)
        , m_openType(parameters.openType)
        , m_categoryDeeplink(parameters.categoryDeeplink)
        , m_categoryNameOrSearchText(parameters.categoryNameOrSearchText)
        , m_filterName(parameters.filterName)
        , m_offerDeeplink(parameters.offerDeeplink)
        , m_offerId(parameters.offerId)
        , m_sortOrder(parameters.sortOrder)
        , m_deeplinkSource(parameters.deeplinkSource)
    {
    }
    // Builds a new struct at each call. A parameter added later needs a member, an initialiser and
    // a line here; if this line is left out, it silently arrives with its default.
    marok::store::TStoreOpenParameters getParameters() const
    {
        marok::store::TStoreOpenParameters parameters;
        parameters.openType = m_openType;
        parameters.categoryDeeplink = m_categoryDeeplink;
        parameters.categoryNameOrSearchText = m_categoryNameOrSearchText;
        parameters.filterName = m_filterName;
        parameters.offerDeeplink = m_offerDeeplink;
        parameters.offerId = m_offerId;
        parameters.sortOrder = m_sortOrder;
        parameters.deeplinkSource = m_deeplinkSource;
        return parameters;
    }

private:
    // Members are initialised in this order, which the constructor's list follows.
    qint32 m_openType;
    qint32 m_categoryDeeplink;
    QString m_categoryNameOrSearchText;
    QString m_filterName;
    qint32 m_offerDeeplink;
    quint32 m_offerId;
    qint32 m_sortOrder;
    qint32 m_deeplinkSource;
};

}  // namespace marok::gameactions
