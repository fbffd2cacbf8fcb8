/*
 * Turns the request signals of a session's cyclopedia, bestiary tracker and boss handlers into
 * short text lines, so that a test can compare what was asked for with plain strings. The
 * constructor makes the connections, and from then on the lambdas append to one shared list, which
 * keeps the order of sending across the three handlers. Requests sent before the recorder exists
 * are not in it. A test either peeks at the list or takes it, and taking starts the next stretch
 * from empty. The lines are built from the message objects the signals carry, not from bytes on
 * the wire.
 */
#include "cyclopediarequests.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_features.pb.h"

#include <utility>

namespace marok::gamewindow::test {

namespace protocol = marok::protobuf::protocol;

// Passing `this` as the context ends the recording when the recorder is destroyed, even if the
// session lives on. The receivers are lambdas, not slots, so the class works without Q_OBJECT.
TCyclopediaRequests::TCyclopediaRequests(const std::shared_ptr<marok::game::IGameSession>& pSession)
{
    using marok::cyclopedia::TCyclopediaProtocolMessageHandler;
    const auto pCyclopedia = pSession->getCyclopediaProtocolMessageHandler();
    connect(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia, this,
            [this](const protocol::GameclientMessageOpenMonsterCyclopedia&) { m_lines << QStringLiteral("summary"); });
    connect(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters, this,
            [this](const protocol::GameclientMessageOpenMonsterCyclopediaMonsters& message) {
                // A search by classification is told by its name, so it returns before the race
                // ids are looked at. Any other search type falls through to the ids.
                if (message.search_type() == protocol::MONSTER_SEARCH_CLASSIFICATION) {
                    m_lines << QStringLiteral("classification ")
                            + QString::fromStdString(message.classification_name());
                    return;
                }
                // The ids keep the message's order and are not sorted, so "races 3,1" and "races
                // 1,3" differ. With no ids the line is "races " with its trailing space.
                QStringList ids;
                for (const auto id : message.race_ids())
                    ids << QString::number(id);
                m_lines << QStringLiteral("races ") + ids.join(',');
            });
    connect(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace, this,
            [this](const protocol::GameclientMessageOpenMonsterCyclopediaRace& message) {
                m_lines << QStringLiteral("race %1").arg(message.race_id());
            });
    connect(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction, this,
            [this](const protocol::GameclientMessageMonsterBonusEffectAction& message) {
                // Only an assignment names a race. Whatever is neither unlock nor assign is
                // written as "clear", so an unexpected action value shows up under that word too.
                switch (message.action()) {
                case protocol::BONUS_EFFECT_ACTION_UNLOCK:
                    m_lines << QStringLiteral("unlock %1").arg(message.bonus_effect_id());
                    break;
                case protocol::BONUS_EFFECT_ACTION_ASSIGN:
                    m_lines << QStringLiteral("assign %1 %2").arg(message.bonus_effect_id()).arg(message.race_id());
                    break;
                default:
                    m_lines << QStringLiteral("clear %1").arg(message.bonus_effect_id());
                    break;
                }
            });
    connect(
        pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction, this,
        [this](const protocol::GameclientMessageCyclopediaMapAction& message) {
            // The presence of the reset area decides the kind, not its value. Without it the
            // message is read as a donation, and a donation field left unset prints as its default
            // 0.
            if (message.has_reset_area_id())
                m_lines << QStringLiteral("explore %1").arg(message.reset_area_id());
            else
                m_lines
                    << QStringLiteral("donate %1 %2").arg(message.donation_area_id()).arg(message.donation_amount());
        });
    connect(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction, this,
            [this](const protocol::GameclientMessageCyclopediaHouseAction& message) {
                // The action goes in as its number, and only fields that are present follow. The
                // town is quoted so that a town set to an empty text still shows, as in "house 0
                // ''".
                QStringList parts{QStringLiteral("house %1").arg(int(message.action()))};
                if (message.has_town_name())
                    parts << QStringLiteral("'%1'").arg(QString::fromStdString(message.town_name()));
                // Position alone does not tell which field a number is: "house 1 1001 5000" is id
                // and gold, while in "house 2 1002 1719820800" the last number is the date. The
                // casts give the three pairs one type, which the braced list needs.
                for (const auto& [present, value] :
                     {std::make_pair(message.has_house_id(), quint64(message.house_id())),
                      std::make_pair(message.has_date(), quint64(message.date())),
                      std::make_pair(message.has_gold_amount(), quint64(message.gold_amount()))})
                    if (present)
                        parts << QString::number(value);
                if (message.has_new_owner_name())
                    parts << QString::fromStdString(message.new_owner_name());
                m_lines << parts.join(' ');
            });
    using marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler;
    connect(pSession->getBestiaryTrackerProtocolMessageHandler().get(),
            &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace, this,
            [this](const protocol::GameclientMessageTrackBestiaryRace& message) {
                m_lines << QStringLiteral("track %1 %2").arg(message.race_id()).arg(message.track() ? 1 : 0);
            });
    using marok::bossbestiary::TBossBestiaryProtocolMessageHandler;
    const auto pBosses = pSession->getBossBestiaryProtocolMessageHandler();
    connect(pBosses.get(), &TBossBestiaryProtocolMessageHandler::sendOpenBosstiary, this,
            [this](const protocol::GameclientMessageOpenBosstiary&) { m_lines << QStringLiteral("bosstiary"); });
    connect(pBosses.get(), &TBossBestiaryProtocolMessageHandler::sendOpenBossSlots, this,
            [this](const protocol::GameclientMessageOpenBossSlots&) { m_lines << QStringLiteral("slots"); });
    connect(pBosses.get(), &TBossBestiaryProtocolMessageHandler::sendEditBossSlot, this,
            [this](const protocol::GameclientMessageEditBossSlot& message) {
                m_lines << QStringLiteral("slot %1 %2").arg(message.slot()).arg(message.boss_race_id());
            });
}

QStringList TCyclopediaRequests::take()
{
    // The swap hands the lines over and leaves the member empty in one step. A reference obtained
    // earlier from lines() therefore sees the empty list afterwards.
    QStringList lines;
    lines.swap(m_lines);
    return lines;
}

}  // namespace marok::gamewindow::test
