#pragma once

#include "gameactions/gameaction.h"

#include <QUrl>
#include <QtGlobal>

#include <memory>
#include <utility>

// Leaving the game, changing the character and playing back session dumps.

namespace marok::gameactions {

class TGameActionQuitGame : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 68;
    explicit TGameActionQuitGame(bool logout)
        : TGameActionSimple(TYPE_ID)
        , m_logout(logout)
    {
    }
    bool isLogout() const { return m_logout; }

private:
    bool m_logout;
};

class TGameActionChangeCharacter : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 145;
    TGameActionChangeCharacter()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Starts the playback of a session dump, or of the tutorial when the kind is TUTORIAL. It
// carries the dump's catalogue entry as the playback's meta information takes it.
class TGameActionSessiondumpStart : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 211;
    static constexpr quint32 SESSIONDUMP = 0;
    static constexpr quint32 TUTORIAL = 1;

    struct TEntry
    {
        QUrl sessiondumpUrl;
        QUrl hintsUrl;
        qint32 fileSize = 0;
        qint64 durationMilliseconds = 0;
        qint32 autoplayIndex = 0;
        qint32 characterId = 0;
    };

    TGameActionSessiondumpStart(TEntry entry, quint32 kind)
        : TGameActionSimple(TYPE_ID)
        , m_entry(std::move(entry))
        , m_kind(kind)
    {
    }
    const TEntry& getEntry() const { return m_entry; }
    quint32 getKind() const { return m_kind; }

private:
    TEntry m_entry;
    quint32 m_kind;
};

class TGameActionSessiondumpSkipTo : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 214;
    TGameActionSessiondumpSkipTo(quint32 from, quint32 to)
        : TGameActionSimple(TYPE_ID)
        , m_from(from)
        , m_to(to)
    {
    }
    quint32 getFrom() const { return m_from; }
    quint32 getTo() const { return m_to; }

private:
    quint32 m_from;
    quint32 m_to;
};

// The skip-to action's two values are the low and the high half of one signed 64-bit playback
// time; its consumers read the one value.
inline std::shared_ptr<TGameActionSessiondumpSkipTo> makeSessiondumpSkipTo(qint64 timestamp)
{
    const quint64 bits = quint64(timestamp);
    return std::make_shared<TGameActionSessiondumpSkipTo>(quint32(bits & 0xFFFFFFFFu), quint32(bits >> 32));
}

inline qint64 sessiondumpSkipToTimestamp(const TGameActionSessiondumpSkipTo& action)
{
    return qint64((quint64(action.getTo()) << 32) | action.getFrom());
}

}  // namespace marok::gameactions
