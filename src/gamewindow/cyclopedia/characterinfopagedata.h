/*
 * Gives QML a read-only view of a character's information pages: head, concoctions, account,
 * combat, deaths and kills, and store purchases. Each property is CONSTANT, so QML is never told
 * of a change and a newer page needs a new object. The simple classes hold copies of their values;
 * the combat and store classes share ownership of their page, which keeps it alive while QML reads
 * from it. Nested lists are reached through QObject pointers that stay owned by the object handing
 * them out. The text functions at the end need no page object, so they can be called with bare
 * numbers.
 */
#pragma once

#include "cyclopedia/characterinfopages.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace marok::cyclopedia {
struct TCharacterBaseInformation;
class TCombatPlayerStatisticsProvider;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

// A forward declaration is enough for the unique_ptr member below, provided the destructor of its
// owner is defined where the type is complete.
class TAccountBadgesModel;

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
    // The information is only read during construction and no reference to it is kept.
    explicit TCharacterBaseQmlInfo(const marok::cyclopedia::TCharacterBaseInformation& information,
                                   QObject* pParent = nullptr);

    // Lets C++ code ask for the flag; QML reads the member directly through its property.
    bool isTournamentCharacter() const { return m_isTournamentCharacter; }

private:
    QString m_name;
    QString m_title;
    QString m_vocation;
    int m_level = 0;
    int m_outfitID = 0;
    // Finished colours, already looked up from the page's palette indexes, so QML needs no palette
    // of its own.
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
    // The name is taken by value and moved into the member, so a caller passing a temporary pays
    // for no extra copy.
    TConcoctionQmlData(int appearanceTypeID, QString name, qlonglong secondsRemaining, QObject* pParent = nullptr);

    int appearanceTypeID() const { return m_appearanceTypeID; }
    const QString& name() const { return m_name; }
    qlonglong secondsRemaining() const { return m_secondsRemaining; }

private:
    int m_appearanceTypeID = 0;
    QString m_name;
    // The value given at construction. Nothing here counts it down, so a display that ticks has to
    // keep its own clock.
    qlonglong m_secondsRemaining = 0;
};

// One blessing or hireling outfit of the store purchases, with how many the character has.
class TSimpleNameAndCountModel : public ::shared::TSimpleVectorAbstractListModel<marok::cyclopedia::TNameAndCount>
{
    Q_OBJECT

public:
    // Starting above Qt::UserRole, which is 256, keeps clear of Qt's own roles: NameRole is 257
    // and CountRole 258.
    enum ERole { NameRole = Qt::UserRole + 1, CountRole };

    // The rows are copied into the model, so the vector may change or go away afterwards.
    explicit TSimpleNameAndCountModel(const std::vector<marok::cyclopedia::TNameAndCount>& rows,
                                      QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

protected:
    // Answers for a single row already picked out by the base class, so there is no index to check
    // here.
    QVariant entryData(const marok::cyclopedia::TNameAndCount& row, int role) const override;
};

// The house items the character bought, each with its picture's type.
class THouseItemModel : public ::shared::TSimpleVectorAbstractListModel<marok::cyclopedia::THouseItem>
{
    Q_OBJECT

public:
    // The extra first role shifts the others: NameRole is 258 here but 257 in
    // TSimpleNameAndCountModel. Role numbers must therefore not be carried from one model to the
    // other; the names in roleNames agree.
    enum ERole { AppearanceTypeIdRole = Qt::UserRole + 1, NameRole, CountRole };

    explicit THouseItemModel(const std::vector<marok::cyclopedia::THouseItem>& rows, QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::cyclopedia::THouseItem& row, int role) const override;
};

// The account part of the general statistics: online, premium, loyalty and public badges.
class TAccountInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos MEMBER m_canShowAccountInfos CONSTANT)
    Q_PROPERTY(bool isOnline MEMBER m_isOnline CONSTANT)
    Q_PROPERTY(bool isPremium MEMBER m_isPremium CONSTANT)
    Q_PROPERTY(QString loyaltyTitle MEMBER m_loyaltyTitle CONSTANT)
    Q_PROPERTY(QObject* accountBadges READ accountBadges CONSTANT)

public:
    // The page's badges are converted into the badges model during construction, so the page need
    // not outlive the call.
    explicit TAccountInfoQmlData(const marok::cyclopedia::TAccountInfosStorage& page, QObject* pParent = nullptr);
    ~TAccountInfoQmlData() override;

    // Returned as a plain QObject pointer, so users of this header do not need the badges model's
    // definition.
    QObject* accountBadges() const;

private:
    bool m_canShowAccountInfos = false;
    bool m_isOnline = false;
    bool m_isPremium = false;
    QString m_loyaltyTitle;
    // Created by the constructor in every case, so accountBadges gives a valid model even when the
    // page lists no badges.
    std::unique_ptr<TAccountBadgesModel> m_pBadges;
};

// One damage type the equipment protects against (or, negative, exposes to).
class TDamageReductionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString damageTypeName READ damageTypeName CONSTANT)
    Q_PROPERTY(int reductionPercent MEMBER m_reductionPercent CONSTANT)
    Q_PROPERTY(QString reductionPercentString READ reductionPercentString CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)

public:
    // `damageType` is the client's damage type.
    TDamageReductionQmlData(int damageType, int reductionPercent, QObject* pParent = nullptr);

    // Looked up on each call from the stored type, not saved as text.
    QString damageTypeName() const;
    QString reductionPercentString() const;
    QUrl iconSource() const;

private:
    // A client number, not a protocol one. The name and the icon are both derived from it, so a
    // protocol value stored here could show the wrong type.
    int m_damageType = 0;
    // Signed: above zero the equipment protects, below zero it makes the damage worse. QML gets
    // both this number and its formatted text.
    int m_reductionPercent = 0;
};

// The combat page's values beside its skill rows. The damage types are converted once, here:
// a type the client does not know shows as physical instead of failing a property read.
class TCombatStatsQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString attackValueString READ attackValueString CONSTANT)
    Q_PROPERTY(QUrl attackTypeImageSource READ attackTypeImageSource CONSTANT)
    Q_PROPERTY(QString attackTypeName READ attackTypeName CONSTANT)
    Q_PROPERTY(bool hasSpecialAttackConversion READ hasSpecialAttackConversion CONSTANT)
    Q_PROPERTY(QString specialAttackConversionString READ specialAttackConversionString CONSTANT)
    Q_PROPERTY(QString specialAttackTypeName READ specialAttackTypeName CONSTANT)
    Q_PROPERTY(QUrl specialAttackTypeImageSource READ specialAttackTypeImageSource CONSTANT)
    Q_PROPERTY(QString defenseValueString READ defenseValueString CONSTANT)
    Q_PROPERTY(QString armorValueString READ armorValueString CONSTANT)
    Q_PROPERTY(QString mitigationPercentString READ mitigationPercentString CONSTANT)
    Q_PROPERTY(int currentBlessings READ currentBlessings CONSTANT)
    Q_PROPERTY(int maxBlessings READ maxBlessings CONSTANT)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor CONSTANT)
    Q_PROPERTY(QList<QObject*> damageReductions READ damageReductions CONSTANT)

public:
    // Requires a page that is not null and shares its ownership, so the caller may drop its own
    // pointer afterwards.
    explicit TCombatStatsQmlData(std::shared_ptr<const marok::cyclopedia::TCombatPlayerStatisticsProvider> pPage,
                                 QObject* pParent = nullptr);
    ~TCombatStatsQmlData() override;

    QString attackValueString() const;
    QUrl attackTypeImageSource() const;
    QString attackTypeName() const;
    // True from 1 percent up. The string, name and icon of the special attack return something in
    // either case, so this is the value that tells whether a conversion exists.
    bool hasSpecialAttackConversion() const;
    QString specialAttackConversionString() const;
    QString specialAttackTypeName() const;
    QUrl specialAttackTypeImageSource() const;
    QString defenseValueString() const;
    QString armorValueString() const;
    QString mitigationPercentString() const;
    // The two blessing counts are plain ints for QML, and blessingButtonColor compares these same
    // two numbers, so colour and counts agree.
    int currentBlessings() const;
    int maxBlessings() const;
    QString blessingButtonColor() const;
    // The list holds TDamageReductionQmlData objects as QObject pointers, a form QML can use as a
    // model. They are children of this object and must not be deleted through the list.
    const QList<QObject*>& damageReductions() const { return m_damageReductions; }

private:
    // The single way to the page's values for the constructor and the getters. It depends on
    // m_pPage and must not be called before that member is set.
    const marok::protobuf::protocol::CharacterInfoCombatStatistics& statistics() const;

    // Has to stay declared before the two damage types: members are initialised in declaration
    // order, and both types are read through this pointer.
    std::shared_ptr<const marok::cyclopedia::TCombatPlayerStatisticsProvider> m_pPage;
    // Kept as a converted number so that a getter never repeats the conversion, which may log a
    // warning for each unknown type.
    int m_attackDamageType = 0;
    int m_specialAttackDamageType = 0;
    // Filled once by the constructor and empty if the page lists no reductions. The pointers do
    // not own anything; the QObject parent does.
    QList<QObject*> m_damageReductions;
};

// One line of the recent deaths or kills: when, and the server's description as plain text.
class TDeathQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp MEMBER m_timestamp CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)

public:
    TDeathQmlData(quint32 time, QString description, QObject* pParent = nullptr);

private:
    QString m_timestamp;
    QString m_description;
};

// Shaped like a death line, with the kill's status added. QML gets that status twice: as the raw
// code, to decide on, and as a text id, to show.
class TKillQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp MEMBER m_timestamp CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)
    // The text id of how the kill counted.
    Q_PROPERTY(QString unjustified READ unjustified CONSTANT)
    Q_PROPERTY(int unjustifiedCode MEMBER m_status CONSTANT)

public:
    // The status is stored as it comes, without a range check; unknown codes are dealt with when
    // the text id is asked for.
    TKillQmlData(quint32 time, QString description, int status, QObject* pParent = nullptr);

    // Returns a text id despite the boolean sound of its name: status 1 gives
    // "charinfo_kill_unjustified" and status 3 "charinfo_kill_assisted".
    QString unjustified() const;

private:
    QString m_timestamp;
    QString m_description;
    int m_status = 0;
};

// What the character bought in the store.
class TStorePurchasesQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingStoreXpBoost READ remainingStoreXpBoost CONSTANT)
    Q_PROPERTY(QString remainingDailyRewardXpBoost READ remainingDailyRewardXpBoost CONSTANT)
    Q_PROPERTY(QObject* storeBlessings READ storeBlessings CONSTANT)
    Q_PROPERTY(int preySlots READ preySlots CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards CONSTANT)
    Q_PROPERTY(int collectionTokens READ collectionTokens CONSTANT)
    Q_PROPERTY(bool hasCharmExpansion READ hasCharmExpansion CONSTANT)
    Q_PROPERTY(int hirelings READ hirelings CONSTANT)
    Q_PROPERTY(QStringList hirelingJobs READ hirelingJobs CONSTANT)
    Q_PROPERTY(QObject* hirelingOutfits READ hirelingOutfits CONSTANT)
    Q_PROPERTY(QObject* houseItems READ houseItems CONSTANT)

public:
    // Requires a page that is not null: the models are filled from it at once, and the other
    // getters read from it later without a check.
    explicit TStorePurchasesQmlData(std::shared_ptr<const marok::cyclopedia::TStorePurchasesStorage> pPage,
                                    QObject* pParent = nullptr);
    ~TStorePurchasesQmlData() override;

    QString remainingStoreXpBoost() const;
    QString remainingDailyRewardXpBoost() const;
    QObject* storeBlessings() const;
    // This getter and the plain ones beside it read the shared page on each call, while the three
    // models work on rows copied at construction.
    int preySlots() const { return m_pPage->preySlots; }
    int preyWildcards() const { return m_pPage->preyWildcards; }
    int collectionTokens() const { return m_pPage->collectionTokens; }
    bool hasCharmExpansion() const { return m_pPage->hasCharmExpansion; }
    int hirelings() const { return m_pPage->hirelings; }
    QStringList hirelingJobs() const { return m_pPage->hirelingJobs; }
    QObject* hirelingOutfits() const;
    QObject* houseItems() const;

private:
    // Must stay the first member, because the three models below are built from its lists, in
    // declaration order.
    std::shared_ptr<const marok::cyclopedia::TStorePurchasesStorage> m_pPage;
    // The same model class serves blessings and hireling outfits, as both are just names with
    // counts; house items need their own because of the picture's type.
    std::unique_ptr<TSimpleNameAndCountModel> m_pBlessings;
    std::unique_ptr<TSimpleNameAndCountModel> m_pHirelingOutfits;
    std::unique_ptr<THouseItemModel> m_pHouseItems;
};

// Texts of the pages, kept apart so that their rules are tested on their own.
namespace characterinfotexts {
// "+12%", "0%", "-8%".
QString reductionPercentText(int percent);
// Two decimals in English, none for exactly 0: "12.50%", "1,234.50%", "0%".
QString mitigationPercentText(double percent);
// "green" for all (also 0 of 0), "gold" for some, "grey" for none.
QString blessingButtonColor(int current, int maximum);
// The text id of a kill's status; "dummy_unknown" for a status the client does not know.
QString killStatusTextId(int status);
}  // namespace characterinfotexts

}  // namespace marok::gamewindow
