#pragma once

#include "game/spelltable.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace marok::game {
class IGameSession;
class TCooldownStorage;
}  // namespace marok::game

namespace marok::gamewindow {

class TCooldownProgressDataForQML;

// The strip of running cooldowns: a row of spell groups and a row of spells, written into the
// game window's cooldown-bar item. It rebuilds both rows only in the frame after a cooldown
// changed; QML animates the progress by itself.
class TCooldownBarController : public QObject
{
    Q_OBJECT

public:
    // The groups the idle row shows, in its order; the conjure group is left out.
    static const std::vector<quint8> IDLE_GROUPS;

    TCooldownBarController(const game::TStaticSpellInfoMap& spellTable, QQuickItem* pItem, QObject* pParent = nullptr);
    ~TCooldownBarController() override;

    // The primary session, or null: the idle group row and no spells at once.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    // Once per frame with the frame's timestamp in milliseconds.
    virtual void updateCooldowns(qint64 timestampMilliseconds);
    virtual void markCooldownsDirty();

    // The spell's name and cooldown in seconds (its rune's where the spell conjures one);
    // empty for a spell without data.
    QString spellTooltip(game::ESpell spell) const;

private:
    using TProgressList = std::vector<std::unique_ptr<TCooldownProgressDataForQML>>;

    void showIdleGroupRow();
    // QML gets the new list before the old objects go.
    void writeRow(const char* propertyName, TProgressList& row, TProgressList newRow);

    const game::TStaticSpellInfoMap& m_spellTable;
    QPointer<QQuickItem> m_pItem;
    std::shared_ptr<game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    bool m_dirty = false;
    TProgressList m_groupRow;
    TProgressList m_spellRow;
};

}  // namespace marok::gamewindow
