#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace marok::test {

// Sets the process's time zone for one test and restores the earlier one, so that what a test
// prints in local time holds on every machine.
class TScopedTimeZone
{
public:
    explicit TScopedTimeZone(const QByteArray& zone)
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TScopedTimeZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    TScopedTimeZone(const TScopedTimeZone&) = delete;
    TScopedTimeZone& operator=(const TScopedTimeZone&) = delete;

private:
    bool m_hadZone;
    QByteArray m_previous;
};

}  // namespace marok::test
