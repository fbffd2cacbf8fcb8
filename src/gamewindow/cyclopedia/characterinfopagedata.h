#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace marok::cyclopedia {
struct TAccountInfosStorage;
struct TCharacterBaseInformation;
struct TCharacterTitlesInfoStorage;
struct TStorePurchasesStorage;
class TCombatPlayerStatisticsProvider;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

// The head of a character's information pages: who it is and how it looks.
class TCharacterBaseQmlInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString vocation MEMBER m_vocation CONSTANT)
    Q_PROPERTY(int level MEMBER m_level CONSTANT)
    Q_PROPERTY(int outfitID MEMBER m_outfitID CONSTANT)
    Q_PROPERTY(QColor headColor MEMBER m_headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor MEMBER m_torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor MEMBER m_legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor MEMBER m_detailColor CONSTANT)
    Q_PROPERTY(bool firstAddon MEMBER m_firstAddon CONSTANT)
    Q_PROPERTY(bool secondAddon MEMBER m_secondAddon CONSTANT)
    Q_PROPERTY(bool isTournamentCharacter MEMBER m_isTournamentCharacter CONSTANT)
    Q_PROPERTY(bool isOwnCharacter MEMBER m_isOwnCharacter CONSTANT)

public:
    explicit TCharacterBaseQmlInfo(const marok::cyclopedia::TCharacterBaseInformation& information,
                                   QObject* pParent = nullptr);

    bool isTournamentCharacter() const { return m_isTournamentCharacter; }

private:
    QString m_name;
    QString m_title;
    QString m_vocation;
    int m_level = 0;
    int m_outfitID = 0;
    QColor m_headColor;
    QColor m_torsoColor;
    QColor m_legsColor;
    QColor m_detailColor;
    bool m_firstAddon = false;
    bool m_secondAddon = false;
    bool m_isTournamentCharacter = false;
    bool m_isOwnCharacter = false;
};

// A concoction the character has active, with the seconds it still lasts.
class TConcoctionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID MEMBER m_appearanceTypeID CONSTANT)
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(qlonglong secondsRemaining MEMBER m_secondsRemaining CONSTANT)

public:
    TConcoctionQmlData(int appearanceTypeID, QString name, qlonglong secondsRemaining, QObject* pParent = nullptr);

    int appearanceTypeID() const { return m_appearanceTypeID; }
    const QString& name() const { return m_name; }
    qlonglong secondsRemaining() const { return m_secondsRemaining; }

private:
    int m_appearanceTypeID = 0;
    QString m_name;
    qlonglong m_secondsRemaining = 0;
};

// The account part of the general statistics: online, premium, loyalty and public badges.
class TAccountInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos MEMBER m_canShowAccountInfos CONSTANT)
    Q_PROPERTY(bool isOnline MEMBER m_isOnline CONSTANT)
    Q_PROPERTY(bool isPremium MEMBER m_isPremium CONSTANT)
    Q_PROPERTY(QString loyaltyTitle MEMBER m_loyaltyTitle CONSTANT)
    // One map per badge: badgeID, badgeName, badgeIcon.
    Q_PROPERTY(QVariantList accountBadges MEMBER m_accountBadges CONSTANT)

public:
    explicit TAccountInfoQmlData(const marok::cyclopedia::TAccountInfosStorage& page, QObject* pParent = nullptr);

private:
    bool m_canShowAccountInfos = false;
    bool m_isOnline = false;
    bool m_isPremium = false;
    QString m_loyaltyTitle;
    QVariantList m_accountBadges;
};

// The combat page's values beside its skill rows; the rows themselves are the second block.
class TCombatStatsQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int concoctionCount MEMBER m_concoctionCount CONSTANT)

public:
    explicit TCombatStatsQmlData(const marok::cyclopedia::TCombatPlayerStatisticsProvider& page,
                                 QObject* pParent = nullptr);

private:
    int m_concoctionCount = 0;
};

// One line of the recent deaths or kills: when, and the server's description as plain text.
class TDeathQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString time MEMBER m_time CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)

public:
    TDeathQmlData(quint32 time, QString description, QObject* pParent = nullptr);

private:
    QString m_time;
    QString m_description;
};

class TKillQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString time MEMBER m_time CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)
    Q_PROPERTY(int status MEMBER m_status CONSTANT)

public:
    TKillQmlData(quint32 time, QString description, int status, QObject* pParent = nullptr);

private:
    QString m_time;
    QString m_description;
    int m_status = 0;
};

// What the character bought in the store, in numbers.
class TStorePurchasesQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int remainingStoreXpBoost MEMBER m_remainingStoreXpBoost CONSTANT)
    Q_PROPERTY(int preySlots MEMBER m_preySlots CONSTANT)
    Q_PROPERTY(int preyWildcards MEMBER m_preyWildcards CONSTANT)
    Q_PROPERTY(int hirelings MEMBER m_hirelings CONSTANT)
    Q_PROPERTY(bool hasCharmExpansion MEMBER m_hasCharmExpansion CONSTANT)

public:
    explicit TStorePurchasesQmlData(const marok::cyclopedia::TStorePurchasesStorage& page, QObject* pParent = nullptr);

private:
    int m_remainingStoreXpBoost = 0;
    int m_preySlots = 0;
    int m_preyWildcards = 0;
    int m_hirelings = 0;
    bool m_hasCharmExpansion = false;
};

// The character's titles and which of them it wears.
class TCharacterTitlesInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentTitleId MEMBER m_currentTitleId CONSTANT)
    Q_PROPERTY(QString currentTitleName MEMBER m_currentTitleName CONSTANT)
    // One map per title: id, name, description, isUnlocked.
    Q_PROPERTY(QVariantList titles MEMBER m_titles CONSTANT)

public:
    explicit TCharacterTitlesInfoQmlData(const marok::cyclopedia::TCharacterTitlesInfoStorage& page,
                                         QObject* pParent = nullptr);

    int currentTitleId() const { return m_currentTitleId; }

private:
    int m_currentTitleId = 0;
    QString m_currentTitleName;
    QVariantList m_titles;
};

// The achievements page's controller: how its list is sorted and filtered. The list is rebuilt
// from the session's character information whenever its page arrives.
class TAchievementInfoController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriteria READ sortingCriteria NOTIFY sortingCriteriaChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriteria READ filterCriteria NOTIFY filterCriteriaChanged)

public:
    enum EAchievmentSortingCriteria { Name = 0, UnlockDate = 1, Grade = 2 };
    Q_ENUM(EAchievmentSortingCriteria)
    enum EAchievmentFilterCriteria { All = 0, Locked = 1, Discovered = 2 };
    Q_ENUM(EAchievmentFilterCriteria)

    using QObject::QObject;

    EAchievmentSortingCriteria sortingCriteria() const { return m_sortingCriteria; }
    EAchievmentFilterCriteria filterCriteria() const { return m_filterCriteria; }
    // A new page: back to the names of what was discovered, each change with its signal.
    void resetCriteria();

Q_SIGNALS:
    void sortingCriteriaChanged();
    void filterCriteriaChanged();

private:
    EAchievmentSortingCriteria m_sortingCriteria = Name;
    EAchievmentFilterCriteria m_filterCriteria = Discovered;
};

}  // namespace marok::gamewindow
