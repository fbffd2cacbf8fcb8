#pragma once

#include "chat/chatentry.h"
#include "sound/numericsounds.h"

#include <QObject>

#include <deque>
#include <memory>

namespace marok::chat {

class TChatChannelIdentifierBase;

// One chat channel: a bounded list of lines, oldest first, numbered on, and the flags the chat
// window reads. GUI thread only.
class TChatChannel : public QObject
{
    Q_OBJECT

public:
    using ESound = marok::sound::ENumericSound;

    // A maximum below 1 is taken as 1.
    TChatChannel(int maxEntries, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier, QObject* pParent = nullptr);
    ~TChatChannel() override;

    virtual std::shared_ptr<TChatChannelIdentifierBase> getIdentifier() const;
    // Plays the sound for this channel, then adds the entry.
    virtual void addEntryWithSound(const TChatEntry& entry, ESound sound);
    // At the maximum the oldest entry goes first.
    virtual void addEntry(const TChatEntry& entry);
    virtual void removeOldestEntry();
    // Numbering goes on after the cleared entries.
    virtual void clearEntries();
    // Only for ids from getFirstEntryId to before getAfterLastEntryId.
    virtual TChatEntry getEntry(TChatEntryID id) const;
    virtual int getEntryCount() const;
    virtual TChatEntryID getFirstEntryId() const;
    virtual TChatEntryID getAfterLastEntryId() const;
    virtual bool isClosed() const;
    virtual void setClosed(bool closed);
    virtual bool getBringToFront() const;
    virtual void setBringToFront(bool bringToFront);
    // The server-log channel always counts as subscribed.
    virtual bool isSubscribedToServerLog() const;
    virtual void setServerLogSubscription(bool subscribed);
    virtual bool isOwnChannel() const;
    virtual void setOwnChannel(bool ownChannel);
    virtual bool isDisplayed() const;
    virtual void setDisplayed(bool displayed);
    virtual bool isMuted() const;
    virtual void setMuted(bool muted);
    // Marks the newest line whose text holds the keyword in braces; false when no marker is
    // left afterwards.
    virtual bool setTutorialMarker(int markerId, QString keyword);
    virtual void removeTutorialMarker();
    virtual std::shared_ptr<TKeywordGuiTutorialMarkerInfo> getTutorialMarker() const;

Q_SIGNALS:
    void idRangeChanged(marok::chat::TChatEntryID FirstId, marok::chat::TChatEntryID AfterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifiere);
    void tutorialMarkerChanged();

private:
    void dropOldestEntry();
    // A marker whose line has dropped out goes.
    void checkTutorialMarker();

    int m_maxEntries;
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    std::deque<TChatEntry> m_entries;
    TChatEntryID m_firstId = 0;
    bool m_closed = false;
    bool m_bringToFront = true;
    bool m_serverLogSubscribed;
    bool m_ownChannel = false;
    bool m_displayed = false;
    bool m_muted = false;
    std::shared_ptr<TKeywordGuiTutorialMarkerInfo> m_pTutorialMarker;
};

}  // namespace marok::chat
