/*
 * Keeps a channel's lines in a deque and numbers them without storing the numbers: a line's id is
 * m_firstId plus its position. Dropping lines at the front raises m_firstId, so the remaining
 * lines keep their ids. Listeners learn the valid range, whose end is exclusive, through
 * idRangeChanged once the list has changed.
 */
#include "chat/chatchannel.h"

#include "chat/chatchannelidentifier.h"
#include "sound/isoundhelper.h"

#include <algorithm>

namespace marok::chat {

// The subscription is worked out from the member, as the parameter has been moved from by then;
// this needs m_pIdentifier to be declared before m_serverLogSubscribed.
TChatChannel::TChatChannel(int maxEntries, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier, QObject* pParent)
    : QObject(pParent)
    , m_maxEntries(std::max(1, maxEntries))
    , m_pIdentifier(std::move(pIdentifier))
    , m_serverLogSubscribed(m_pIdentifier && m_pIdentifier->getType() == TChatChannelIdentifierBase::ServerLog)
{
}

TChatChannel::~TChatChannel() = default;

std::shared_ptr<TChatChannelIdentifierBase> TChatChannel::getIdentifier() const
{
    return m_pIdentifier;
}

void TChatChannel::addEntryWithSound(const TChatEntry& entry, ESound sound)
{
    marok::sound::TNumericSound numericSound;
    numericSound.numericSoundEffectId = static_cast<marok::sound::TSoundEffectID>(sound);
    numericSound.context = m_pIdentifier;
    // Without an installed helper the line is still added, only silently.
    if (const auto pSoundHelper = marok::sound::ISoundHelper::installed())
        pSoundHelper->playSoundTrigger(numericSound);
    addEntry(entry);
}

void TChatChannel::addEntry(const TChatEntry& entry)
{
    // With a maximum of 3 and ids 0 to 2 held, id 0 goes, the new line becomes id 3, and one
    // signal announces the range 1 to 4.
    if (getEntryCount() >= m_maxEntries) {
        dropOldestEntry();
        checkTutorialMarker();
    }
    m_entries.push_back(entry);
    Q_EMIT idRangeChanged(m_firstId, getAfterLastEntryId());
    Q_EMIT chatEntryAdded(m_pIdentifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_entries.empty())
        return;
    dropOldestEntry();
    Q_EMIT idRangeChanged(m_firstId, getAfterLastEntryId());
    checkTutorialMarker();
}

void TChatChannel::clearEntries()
{
    // Must come before the clear, because the end id is computed from the entry count: with ids 4
    // to 9 held, numbering continues at 10.
    m_firstId = getAfterLastEntryId();
    m_entries.clear();
    Q_EMIT idRangeChanged(m_firstId, m_firstId);
    checkTutorialMarker();
}

TChatEntry TChatChannel::getEntry(TChatEntryID id) const
{
    // An id outside the held range makes at() throw.
    return m_entries.at(static_cast<std::size_t>(id - m_firstId));
}

int TChatChannel::getEntryCount() const
{
    return static_cast<int>(m_entries.size());
}

TChatEntryID TChatChannel::getFirstEntryId() const
{
    return m_firstId;
}

TChatEntryID TChatChannel::getAfterLastEntryId() const
{
    return m_firstId + getEntryCount();
}

bool TChatChannel::isClosed() const
{
    return m_closed;
}

void TChatChannel::setClosed(bool closed)
{
    if (closed == m_closed)
        return;
    m_closed = closed;
    Q_EMIT isClosedChanged();
}

bool TChatChannel::getBringToFront() const
{
    return m_bringToFront;
}

void TChatChannel::setBringToFront(bool bringToFront)
{
    m_bringToFront = bringToFront;
}

bool TChatChannel::isSubscribedToServerLog() const
{
    // The type is checked besides the flag, so clearing the flag does not cut off the server log
    // itself.
    return m_serverLogSubscribed
        || (m_pIdentifier && m_pIdentifier->getType() == TChatChannelIdentifierBase::ServerLog);
}

void TChatChannel::setServerLogSubscription(bool subscribed)
{
    if (subscribed == m_serverLogSubscribed)
        return;
    m_serverLogSubscribed = subscribed;
    Q_EMIT serverLogSubscriptionChanged();
}

bool TChatChannel::isOwnChannel() const
{
    return m_ownChannel;
}

void TChatChannel::setOwnChannel(bool ownChannel)
{
    m_ownChannel = ownChannel;
}

bool TChatChannel::isDisplayed() const
{
    return m_displayed;
}

void TChatChannel::setDisplayed(bool displayed)
{
    m_displayed = displayed;
}

bool TChatChannel::isMuted() const
{
    return m_muted;
}

void TChatChannel::setMuted(bool muted)
{
    m_muted = muted;
}

bool TChatChannel::setTutorialMarker(int markerId, QString keyword)
{
    if (m_entries.empty())
        return false;
    const QString pattern = QStringLiteral("{%1}").arg(keyword);
    TChatEntryID id = m_firstId;
    // The walk goes on after a match, so the newest match wins. Without a match an earlier marker
    // stays.
    for (const TChatEntry& entry : m_entries) {
        if (entry.text.contains(pattern, Qt::CaseSensitive))
            m_pTutorialMarker = std::make_shared<TKeywordGuiTutorialMarkerInfo>(
                TKeywordGuiTutorialMarkerInfo{markerId, keyword, id});
        ++id;
    }
    if (!m_pTutorialMarker)
        return false;
    Q_EMIT tutorialMarkerChanged();
    return true;
}

void TChatChannel::removeTutorialMarker()
{
    m_pTutorialMarker.reset();
    Q_EMIT tutorialMarkerChanged();
}

std::shared_ptr<TKeywordGuiTutorialMarkerInfo> TChatChannel::getTutorialMarker() const
{
    return m_pTutorialMarker;
}

// Needs a non-empty list and emits nothing; the callers announce the new range.
void TChatChannel::dropOldestEntry()
{
    m_entries.pop_front();
    ++m_firstId;
}

void TChatChannel::checkTutorialMarker()
{
    if (m_pTutorialMarker && m_pTutorialMarker->entryId < m_firstId)
        removeTutorialMarker();
}

}  // namespace marok::chat
