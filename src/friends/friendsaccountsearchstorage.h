#pragma once

#include "friends/frienddata.h"

#include <QObject>

#include <memory>

namespace marok::friends {

// The answer to the last account search (the default record before any).
class TFriendsAccountSearchStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsAccountSearchStorage(QObject* pParent = nullptr);
    ~TFriendsAccountSearchStorage() override;

    const TFriendAccountSearchResult& searchResult() const { return m_searchResult; }
    // Lists main characters first; hasMainCharacter becomes true when the first row is one.
    void setSearchResult(TFriendAccountSearchResult searchResult);

Q_SIGNALS:
    void receivedAccountSearchResults();
    void receivedNoResultsFound();

private:
    TFriendAccountSearchResult m_searchResult;
};

}  // namespace marok::friends
