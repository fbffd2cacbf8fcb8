#pragma once

#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::cyclopedia {

// One object that a killed creature dropped, as the loot tracker lists it for a minute. It
// keeps the dropped object's type and count, not the object.
struct TDroppedLoot
{
    // How long a drop stays among the recent drops, in session-clock milliseconds.
    static constexpr qint64 LISTED_MILLISECONDS = 60000;

    TDroppedLoot(quint32 dropTime, QString monsterName, const QUuid& killId,
                 std::shared_ptr<marok::appearances::TAppearanceInstance> pDroppedObject, qint64 killTime,
                 std::shared_ptr<marok::appearances::TAppearanceInstance> pCreatureLook);

    // All drops of one kill share it.
    QUuid m_killId;
    quint16 m_appearanceTypeId = 0;
    quint32 m_count = 0;
    QString m_monsterName;
    std::shared_ptr<marok::appearances::TAppearanceInstance> m_pCreatureLook;
    // Session-clock milliseconds; the drop is listed up to and including this moment.
    qint64 m_expiryTime = 0;
    // Wall-clock seconds since the Unix epoch at the kill.
    quint32 m_dropTime = 0;
};

}  // namespace marok::cyclopedia
