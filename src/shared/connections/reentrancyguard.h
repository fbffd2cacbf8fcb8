#pragma once

#include <QString>

namespace shared {

// Marks a code region that must not run again while it is running on the same thread,
// for instance a dispatch loop whose listeners may feed the queue it drains.
class TReentrancyFlag
{
public:
    explicit TReentrancyFlag(QString name)
        : m_name(std::move(name))
    {
    }

    TReentrancyFlag(const TReentrancyFlag&) = delete;
    TReentrancyFlag& operator=(const TReentrancyFlag&) = delete;

    const QString& name() const { return m_name; }
    bool isSet() const { return m_set; }

private:
    friend class TReentrancyGuard;

    QString m_name;
    bool m_set = false;
};

// Takes the flag for its lifetime unless it was already taken; the flag is released when
// the guard that took it goes out of scope, also while an exception unwinds the stack.
class TReentrancyGuard
{
public:
    explicit TReentrancyGuard(TReentrancyFlag& flag)
        : m_flag(flag)
        , m_entered(!flag.m_set)
    {
        m_flag.m_set = true;
    }
    ~TReentrancyGuard()
    {
        if (m_entered)
            m_flag.m_set = false;
    }

    TReentrancyGuard(const TReentrancyGuard&) = delete;
    TReentrancyGuard& operator=(const TReentrancyGuard&) = delete;

    // False when the flag was already set by an enclosing guard.
    bool entered() const { return m_entered; }

private:
    TReentrancyFlag& m_flag;
    bool m_entered;
};

}  // namespace shared
