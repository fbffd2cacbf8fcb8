/*
 * Keeps the latest account search result, reordered so that main characters lead, and signals each
 * new one.
 */
#include "friends/friendsaccountsearchstorage.h"

#include <algorithm>

namespace marok::friends {

TFriendsAccountSearchStorage::TFriendsAccountSearchStorage(QObject* pParent)
    : QObject(pParent)
{
}

TFriendsAccountSearchStorage::~TFriendsAccountSearchStorage() = default;

void TFriendsAccountSearchStorage::setSearchResult(TFriendAccountSearchResult searchResult)
{
    m_searchResult = std::move(searchResult);
    auto& characters = m_searchResult.characters;
    // The partition is stable, so rows otherwise keep their order: a, M, b becomes M, a, b.
    std::stable_partition(characters.begin(), characters.end(),
                          [](const TFriendCharacterData& character) { return character.isMainCharacter; });
    // The flag is only ever raised here; a true value that came with the result stays.
    if (!characters.empty() && characters.front().isMainCharacter)
        m_searchResult.hasMainCharacter = true;
    Q_EMIT receivedAccountSearchResults();
}

}  // namespace marok::friends
