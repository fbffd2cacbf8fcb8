#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>

namespace marok::fuzz {

// The application object for targets whose readers need one (files, temporary directories),
// with every log category off: the readers log each bad input, and at fuzzing speed the logging
// would cost more than the reading.
inline void startQuietCoreApplication(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    static QCoreApplication application(*argc, *argv);
}

}  // namespace marok::fuzz
