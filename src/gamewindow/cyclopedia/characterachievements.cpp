/*
 * Turns the achievements in the session's storage into rows and counters that QML reads. A new
 * filter or sorting criterion rebuilds just the list, while updateAchievements also recounts and
 * announces the totals. The storage is looked up anew on each use, so without a session the list
 * comes out empty and the totals 0. Connecting a session refreshes nothing by itself; the next
 * update or change of criterion does.
 */
#include "gamewindow/cyclopedia/characterachievements.h"

#include "cyclopedia/characterinfostorage.h"
#include "game/igamesession.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <algorithm>
#include <vector>

namespace marok::gamewindow {

namespace characterachievementshelpers {

Q_LOGGING_CATEGORY(achievementsLog, "marok.gamewindow.characterinfo.achievements")

using marok::cyclopedia::TAchievementData;

// Copies just what the static entry knows. The secret flag and unlock time stay as
// TAchievementData sets them up, and the date text and date sorting read that time.
TAchievementData lockedAchievement(const marok::cyclopedia::TStaticAchievementData& entry)
{
    TAchievementData achievement;
    achievement.id = entry.m_id;
    achievement.grade = entry.m_grade;
    achievement.name = entry.m_name;
    achievement.description = entry.m_description;
    return achievement;
}

}  // namespace characterachievementshelpers

// A snapshot of the data: the properties are CONSTANT, so a changed achievement needs a new
// object. An unlock time of 0 gives an empty text instead of a date made from 0.
TQmlAchievement::TQmlAchievement(const marok::cyclopedia::TAchievementData& achievement, QObject* pParent)
    : QObject(pParent)
    , m_name(achievement.name)
    , m_description(achievement.description)
    , m_grade(achievement.grade)
    , m_secret(achievement.secret)
    , m_unlockDateString(achievement.unlockTime == 0 ? QString()
                                                     : marok::uihelpers::dateText(quint32(achievement.unlockTime)))
{
}

TAchievementInfoController::TAchievementInfoController(QObject* pParent)
    : QObject(pParent)
{
}

TAchievementInfoController::~TAchievementInfoController()
{
    // The rows have no parent, so the list owns them. Rows already replaced have left the list and
    // wait for deleteLater, so none is deleted twice.
    qDeleteAll(m_achievementList);
}

void TAchievementInfoController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

std::shared_ptr<marok::cyclopedia::TAchievementStorage> TAchievementInfoController::storage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pCharacterInfo = m_pGameSession->getCharacterInfoStorage();
    return pCharacterInfo ? pCharacterInfo->getAchievements() : nullptr;
}

int TAchievementInfoController::totalSecretAchievements() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getTotalSecretAchievements() : 0;
}

int TAchievementInfoController::achievementPointsSum() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getAchievementPoints() : 0;
}

void TAchievementInfoController::updateAchievements()
{
    rebuildList();
    recount();
    Q_EMIT achievementsChanged();
}

void TAchievementInfoController::setSortingCriterion(EAchievmentSortingCriteria Criterion)
{
    // Relies on the enumerators running from 0 to 2 without a gap; a 3 from QML is logged and
    // dropped.
    if (Criterion < Name || Criterion > Grade) {
        qCWarning(characterachievementshelpers::achievementsLog) << "The achievements ignore sorting" << int(Criterion);
        return;
    }
    if (Criterion == m_sortingCriterion)
        return;
    // Must be set before rebuildList, which reads the member.
    m_sortingCriterion = Criterion;
    rebuildList();
    Q_EMIT sortingCriterionChanged();
}

void TAchievementInfoController::setFilterCriterion(EAchievmentFilterCriteria Criterion)
{
    if (Criterion < All || Criterion > Discovered) {
        qCWarning(characterachievementshelpers::achievementsLog) << "The achievements ignore filter" << int(Criterion);
        return;
    }
    if (Criterion == m_filterCriterion)
        return;
    m_filterCriterion = Criterion;
    rebuildList();
    Q_EMIT filterCriterionChanged();
}

void TAchievementInfoController::rebuildList()
{
    using marok::cyclopedia::TAchievementData;
    const QList<QObject*> oldList = std::exchange(m_achievementList, {});
    std::vector<TAchievementData> rows;
    if (const auto pStorage = storage()) {
        // All passes both tests, Locked just the second and Discovered just the first. An
        // achievement the character has is skipped in the static list, so All doesn't show it
        // twice.
        if (m_filterCriterion != Locked)
            rows = pStorage->getAchievements();
        if (m_filterCriterion != Discovered)
            for (const auto& entry : pStorage->getStaticAchievements())
                if (!pStorage->hasAchievement(entry.m_id))
                    rows.push_back(characterachievementshelpers::lockedAchievement(entry));
    }
    switch (m_sortingCriterion) {
    case Name:
        std::sort(rows.begin(), rows.end(), [](const TAchievementData& left, const TAchievementData& right) {
            return QString::compare(left.name, right.name) < 0;
        });
        break;
    case UnlockDate:
        // Newest first. Rows with time 0 compare lowest and end up last.
        std::sort(rows.begin(), rows.end(), [](const TAchievementData& left, const TAchievementData& right) {
            return quint32(left.unlockTime) > quint32(right.unlockTime);
        });
        break;
    case Grade:
        // Highest grade first, names breaking ties: B of grade 3, A of grade 3 and C of grade 4
        // come out as C, A, B.
        std::sort(rows.begin(), rows.end(), [](const TAchievementData& left, const TAchievementData& right) {
            return left.grade != right.grade ? left.grade > right.grade : left.name < right.name;
        });
        break;
    }
    for (const TAchievementData& row : rows)
        m_achievementList.append(new TQmlAchievement(row));
    Q_EMIT achievementListChanged();
    // QML has the new list now; the old objects go once its bindings have let go of them.
    for (QObject* pOld : oldList)
        pOld->deleteLater();
}

void TAchievementInfoController::recount()
{
    std::array<int, 7> counters{};
    if (const auto pStorage = storage()) {
        counters[0] = static_cast<int>(pStorage->getStaticAchievements().size());
        for (const auto& achievement : pStorage->getAchievements()) {
            // A secret achievement of grade 2 raises counters[2] here and counters[4] below. A
            // grade outside 1 to 4 counts by kind alone; grade 5 would index slot 7, past the end.
            ++counters[achievement.secret ? 2 : 1];
            if (achievement.grade >= 1 && achievement.grade <= 4)
                ++counters[2 + achievement.grade];
        }
    }
    // Stored whole before the first signal, so a binding that reads several counters never mixes
    // old and new ones.
    m_counters = counters;
    // Each counter announces itself, changed or not, in the order of the properties.
    Q_EMIT totalRegularAchievementsChanged();
    Q_EMIT unlockedRegularAchievementsChanged();
    Q_EMIT unlockedSecretAchievementsChanged();
    Q_EMIT unlockedGrade1AchievementsChanged();
    Q_EMIT unlockedGrade2AchievementsChanged();
    Q_EMIT unlockedGrade3AchievementsChanged();
    Q_EMIT unlockedGrade4AchievementsChanged();
}

}  // namespace marok::gamewindow
