#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>

namespace marok::test {

// A fixture script run by python3 with one JSON argument that reports one JSON object a line
// on its standard output. Closing its standard input tells the script to stop; that happens
// when this object goes away, and a script that does not stop is killed.
class TJsonLinesProcess
{
public:
    using TLineHandler = std::function<void(const QJsonObject&)>;

    explicit TJsonLinesProcess(TLineHandler onLine);
    ~TJsonLinesProcess();

    TJsonLinesProcess(const TJsonLinesProcess&) = delete;
    TJsonLinesProcess& operator=(const TJsonLinesProcess&) = delete;

    // How the script gets its JSON: as its one argument, or, for a document of any size (an
    // argument is capped near 128 KiB), as the first line of its standard input with "-" as
    // the argument.
    enum class EArgumentRoad { CommandLine, StandardInput };

    // Starts the script; its lines reach the handler whenever the event loop runs.
    void start(const QString& script, const QJsonObject& argument, EArgumentRoad road = EArgumentRoad::CommandLine);
    bool waitForStarted(int timeoutMilliseconds);
    // Hands every complete line that has arrived to the handler, in order.
    void readAvailable();

private:
    TLineHandler m_onLine;
    std::unique_ptr<QProcess> m_pProcess;
    QByteArray m_pending;
};

// The objects of `events` whose "event" is `eventName` and, unless `route` is empty, whose
// "route" is `route`.
QJsonArray eventsNamed(const QJsonArray& events, const QString& eventName, const QString& route);

}  // namespace marok::test
