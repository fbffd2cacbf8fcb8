#pragma once

#include "game/spelltable.h"

#include <QtGlobal>

namespace marok::game {

// How long something stays blocked: all three 0 means not at all. Its start is end - total.
struct TCooldownProgress
{
    qint64 remaining = 0;
    qint64 total = 0;
    qint64 end = 0;

    qint64 start() const { return end - total; }
    bool operator==(const TCooldownProgress& other) const
    {
        return remaining == other.remaining && total == other.total && end == other.end;
    }
    bool operator!=(const TCooldownProgress& other) const { return !(*this == other); }
};

struct TSpellCooldownEntry
{
    ESpell spell = 0;
    qint64 remaining = 0;
    qint64 total = 0;

    bool operator==(const TSpellCooldownEntry& other) const
    {
        return spell == other.spell && remaining == other.remaining && total == other.total;
    }
};

struct TSpellGroupCooldownEntry
{
    quint8 group = 0;
    qint64 remaining = 0;
    qint64 total = 0;

    bool operator==(const TSpellGroupCooldownEntry& other) const
    {
        return group == other.group && remaining == other.remaining && total == other.total;
    }
};

// A passive ability's cooldown as last received; the receipt time is wall-clock milliseconds
// since the epoch, because the server counts these in real time.
struct TPassiveAbilityCooldown
{
    qint64 remainingAtReceipt = 0;
    qint64 total = 0;
    qint64 receivedAt = 0;
    bool running = false;

    // An interrupted cooldown stands still; a running one counts down to 0.
    qint64 remainingAt(qint64 wallClockMilliseconds) const;
    bool operator==(const TPassiveAbilityCooldown& other) const
    {
        return remainingAtReceipt == other.remainingAtReceipt && total == other.total && receivedAt == other.receivedAt
            && running == other.running;
    }
};

struct TPassiveAbilityCounter
{
    qint32 firstValue = 0;
    qint32 secondValue = 0;

    bool operator==(const TPassiveAbilityCounter& other) const
    {
        return firstValue == other.firstValue && secondValue == other.secondValue;
    }
};

// What blocks longer of two cooldowns: overlapping or touching ones join into one span from the
// earlier start to the later end; of two apart, the later one. `running` is the result so far.
TCooldownProgress mergeCooldownProgress(const TCooldownProgress& running, const TCooldownProgress& next);

}  // namespace marok::game
