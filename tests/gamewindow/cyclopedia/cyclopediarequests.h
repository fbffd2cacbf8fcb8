#pragma once

#include "game/igamesession.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace marok::gamewindow::test {

// The bestiary's, the charms' and the bosses' requests a session's handlers send, each as a short
// line: "summary", "classification Vermin", "races 1,3", "race 1", "unlock 6", "assign 5 1",
// "clear 9", "track 1 1", "bosstiary", "slots", "slot 1 501"; the map's "explore 11", "donate 1 1000";
// the houses' "house <action> ['<town>'] [id] [date] [gold] [new owner]".
class TCyclopediaRequests : public QObject
{
public:
    explicit TCyclopediaRequests(const std::shared_ptr<marok::game::IGameSession>& pSession);

    // The lines since the last call, then forgotten.
    QStringList take();
    // The lines since the last take, kept.
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

}  // namespace marok::gamewindow::test
