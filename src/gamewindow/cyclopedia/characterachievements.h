#pragma once

#include "cyclopedia/characterinfopages.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// One achievement as the achievements page lists it.
class TQmlAchievement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)
    Q_PROPERTY(int grade MEMBER m_grade CONSTANT)
    Q_PROPERTY(bool secret MEMBER m_secret CONSTANT)
    // Local date of the unlock; empty for one not unlocked.
    Q_PROPERTY(QString unlockDateString MEMBER m_unlockDateString CONSTANT)

public:
    explicit TQmlAchievement(const marok::cyclopedia::TAchievementData& achievement, QObject* pParent = nullptr);

    const QString& name() const { return m_name; }

private:
    QString m_name;
    QString m_description;
    int m_grade = 0;
    bool m_secret = false;
    QString m_unlockDateString;
};

// The achievements page: the character's achievements filtered and sorted as the player chose,
// with the points and how many of each kind and grade are unlocked. The criteria stay while
// the tab lives; the list is rebuilt from the session's character information on every page
// and every change of a criterion.
class TAchievementInfoController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalSecretAchievements READ totalSecretAchievements NOTIFY achievementsChanged)
    Q_PROPERTY(int achievementPointsSum READ achievementPointsSum NOTIFY achievementsChanged)
    Q_PROPERTY(QList<QObject*> achievementList READ achievementList NOTIFY achievementListChanged)
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriterion READ sortingCriterion WRITE setSortingCriterion NOTIFY
                   sortingCriterionChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriterion READ filterCriterion WRITE setFilterCriterion NOTIFY
                   filterCriterionChanged)
    Q_PROPERTY(int totalRegularAchievements READ totalRegularAchievements NOTIFY totalRegularAchievementsChanged)
    Q_PROPERTY(
        int unlockedRegularAchievements READ unlockedRegularAchievements NOTIFY unlockedRegularAchievementsChanged)
    Q_PROPERTY(int unlockedSecretAchievements READ unlockedSecretAchievements NOTIFY unlockedSecretAchievementsChanged)
    Q_PROPERTY(int unlockedGrade1Achievements READ unlockedGrade1Achievements NOTIFY unlockedGrade1AchievementsChanged)
    Q_PROPERTY(int unlockedGrade2Achievements READ unlockedGrade2Achievements NOTIFY unlockedGrade2AchievementsChanged)
    Q_PROPERTY(int unlockedGrade3Achievements READ unlockedGrade3Achievements NOTIFY unlockedGrade3AchievementsChanged)
    Q_PROPERTY(int unlockedGrade4Achievements READ unlockedGrade4Achievements NOTIFY unlockedGrade4AchievementsChanged)

public:
    enum EAchievmentSortingCriteria { Name = 0, UnlockDate = 1, Grade = 2 };
    Q_ENUM(EAchievmentSortingCriteria)
    enum EAchievmentFilterCriteria { All = 0, Locked = 1, Discovered = 2 };
    Q_ENUM(EAchievmentFilterCriteria)

    explicit TAchievementInfoController(QObject* pParent = nullptr);
    ~TAchievementInfoController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    // The page arrived: the list again, then the counters, then the totals' signal.
    void updateAchievements();

    int totalSecretAchievements() const;
    int achievementPointsSum() const;
    const QList<QObject*>& achievementList() const { return m_achievementList; }
    EAchievmentSortingCriteria sortingCriterion() const { return m_sortingCriterion; }
    EAchievmentFilterCriteria filterCriterion() const { return m_filterCriterion; }
    // A value QML passes that names no criterion is logged and changes nothing.
    void setSortingCriterion(EAchievmentSortingCriteria Criterion);
    void setFilterCriterion(EAchievmentFilterCriteria Criterion);
    int totalRegularAchievements() const { return m_counters[0]; }
    int unlockedRegularAchievements() const { return m_counters[1]; }
    int unlockedSecretAchievements() const { return m_counters[2]; }
    int unlockedGrade1Achievements() const { return m_counters[3]; }
    int unlockedGrade2Achievements() const { return m_counters[4]; }
    int unlockedGrade3Achievements() const { return m_counters[5]; }
    int unlockedGrade4Achievements() const { return m_counters[6]; }

Q_SIGNALS:
    void achievementsChanged();
    void achievementListChanged();
    void sortingCriterionChanged();
    void filterCriterionChanged();
    void totalRegularAchievementsChanged();
    void unlockedRegularAchievementsChanged();
    void unlockedSecretAchievementsChanged();
    void unlockedGrade1AchievementsChanged();
    void unlockedGrade2AchievementsChanged();
    void unlockedGrade3AchievementsChanged();
    void unlockedGrade4AchievementsChanged();

private:
    std::shared_ptr<marok::cyclopedia::TAchievementStorage> storage() const;
    void rebuildList();
    void recount();

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    EAchievmentSortingCriteria m_sortingCriterion = Name;
    EAchievmentFilterCriteria m_filterCriterion = Discovered;
    QList<QObject*> m_achievementList;
    // Total regular, unlocked regular, unlocked secret, unlocked of grades 1 to 4.
    std::array<int, 7> m_counters{};
};

}  // namespace marok::gamewindow
