/*
 * Declares the QObject types through which QML sees a prey slot: the slot itself and an entry for
 * each creature it offers. The slot's properties fall into groups that share a notify signal, so
 * one bonusChanged makes icon, value, grade and description be read again together. QML reads the
 * getters and calls the public slots, whose effects mostly leave as signals that an owner has to
 * connect. Entries are children of the slot object and are replaced, not edited, when the offered
 * list changes.
 */
#pragma once

#include "gamewindow/prey/preydisplay.h"
#include "prey/preytypes.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::prey {
class TPreyData;
}

namespace marok::gamewindow {

// Only declared here, which is enough for the unique_ptr and the reference below; code that uses
// the model needs its own header.
class TPreyBestiarySelectionSortProxyModel;

// One creature a prey slot offers in its list; fixed once made.
class TListRerollEntryInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId CONSTANT)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor CONSTANT)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor CONSTANT)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor CONSTANT)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor CONSTANT)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn CONSTANT)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn CONSTANT)

public:
    // The monster is only read during construction. The creator passes a parent to have the entry
    // owned.
    TListRerollEntryInfo(const prey::TPreyMonsterInfo& monster, QObject* pParent = nullptr);
    ~TListRerollEntryInfo() override;

    // The getters can be CONSTANT properties because nothing writes the two members after
    // construction.
    QString monsterName() const { return m_name; }
    uint monsterOutfitId() const { return m_look.outfitId; }
    QColor monsterHeadColor() const { return m_look.headColor; }
    QColor monsterTorsoColor() const { return m_look.torsoColor; }
    QColor monsterLegsColor() const { return m_look.legsColor; }
    QColor monsterDetailColor() const { return m_look.detailColor; }
    bool monsterFirstAddOn() const { return m_look.firstAddOn; }
    bool monsterSecondAddOn() const { return m_look.secondAddOn; }

private:
    QString m_name;
    // Worked out once from the outfit, unlike in TPreyRenderInfo, where the creature can change.
    TPreyCreatureLook m_look;
};

// One prey slot as its panel shows it: state, creature, bonus, times, the offered creatures and
// the bestiary choice. Its buttons become requests for the owner (the prey page asks before it
// spends anything) or, for a choice already made, game actions.
class TPreyRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint preyId READ preyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isGridSelecting READ isGridSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isBestiarySelecting READ isBestiarySelecting NOTIFY stateChanged)
    Q_PROPERTY(EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY stateChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ timeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ bonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ bonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ bonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ bonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ maximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ bonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ bonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ preyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ monsterName NOTIFY monsterChanged)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QList<QObject*> listRerollData READ listRerollData NOTIFY listRerollDataChanged)
    Q_PROPERTY(EQMLPreyAutomaticExtendType automaticPreyExtendType READ automaticPreyExtendType NOTIFY
                   automaticExtendTypeChanged)
    Q_PROPERTY(QString automaticExtendTypeText READ automaticExtendTypeText NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(QObject* bestiarySelectionModel READ bestiarySelectionModel NOTIFY bestiarySelectionDataChanged)

public:
    // QML sees these numbers, so they are written out; unlockOption translates into them from the
    // prey enumeration.
    enum EQmlPreyUnlockOption : int {
        UNLOCK_OPTION_PREMIUM_OR_STORE = 0,
        UNLOCK_OPTION_STORE = 1,
        UNLOCK_OPTION_NONE = 2,
    };
    // Enters the enumeration in the meta-object, so that QML can use the names through the
    // registered type.
    Q_ENUM(EQmlPreyUnlockOption)

    enum EQMLPreyAutomaticExtendType : int {
        // These numbers travel both ways: automaticPreyExtendType gives them to QML, and
        // autoExtendPreydClicked gets one back as a plain int.
        NOT_EXTENDING = 0,
        BONUS_REROLL = 1,
        LOCK_PREY = 2,
    };
    Q_ENUM(EQMLPreyAutomaticExtendType)

    static constexpr uint MAXIMUM_BONUS_GRADE = 10;

    // Throws std::invalid_argument without prey data. Without a clock the client's clock tells
    // the free-reroll countdown.
    explicit TPreyRenderInfo(std::shared_ptr<prey::TPreyData> pPreyData,
                             std::shared_ptr<::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    // Defined in the source file, where the bestiary model is a complete type, as deleting it
    // through the unique_ptr requires.
    ~TPreyRenderInfo() override;

    // The dereference holds because the constructor refuses null data. The reference is good for
    // as long as this object, which shares ownership, is alive.
    const prey::TPreyData& preyData() const { return *m_pPreyData; }

    // Declared CONSTANT for QML, so one object must stay with one slot; another slot needs another
    // object.
    uint preyId() const;
    bool isLocked() const;
    bool isInactive() const;
    bool isActive() const;
    // True for either the grid or the bestiary choice, including the choice of a replacement
    // creature.
    bool isSelecting() const;
    bool isGridSelecting() const;
    bool isBestiarySelecting() const;
    EQmlPreyUnlockOption unlockOption() const;
    QString timeLeft() const;
    // Shares timeLeftChanged with the text, so bar and text are updated together.
    double timeLeftProgress() const;
    QString bonusIcon() const;
    QString bonusIconSmall() const;
    QString bonusValueText() const;
    uint bonusGrade() const;
    // Reads a compile-time constant, so its notify signal never means a new value; it lets QML
    // size the grade display without a number of its own.
    uint maximumBonusGrade() const { return MAXIMUM_BONUS_GRADE; }
    QString bonusGradeText() const;
    QString bonusTypeText() const;
    QString preyDescription() const;
    QString monsterName() const;
    // This and the following look getters each build the whole look and pick one field, so C++
    // code that needs several pays for each call.
    uint monsterOutfitId() const { return look().outfitId; }
    QColor monsterHeadColor() const { return look().headColor; }
    QColor monsterTorsoColor() const { return look().torsoColor; }
    QColor monsterLegsColor() const { return look().legsColor; }
    QColor monsterDetailColor() const { return look().detailColor; }
    bool monsterFirstAddOn() const { return look().firstAddOn; }
    bool monsterSecondAddOn() const { return look().secondAddOn; }
    // Depends on the clock as well as on the data, yet QML reads it again only at
    // timeUntilFreeListRerollChanged; time passing does not by itself update a binding.
    bool hasFreeListReroll() const;
    QString timeToFreeListReroll() const;
    double timeToFreeListRerollProgress() const;
    // Returns the list by value, but the pointers in it are to the live entries. Read it again
    // after listRerollDataChanged instead of keeping them.
    QList<QObject*> listRerollData() const { return m_listRerollData; }
    EQMLPreyAutomaticExtendType automaticPreyExtendType() const;
    QString automaticExtendTypeText() const;
    // Typed as QObject for the property; bestiarySelection gives C++ code the same model with its
    // real type. This object keeps ownership in both cases.
    QObject* bestiarySelectionModel() const;
    TPreyBestiarySelectionSortProxyModel& bestiarySelection() const { return *m_pBestiarySelection; }

Q_SIGNALS:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterChanged();
    // Also sent while the list is being filled for the first time in the constructor, when nobody
    // can be connected yet; a new owner should read the list once itself.
    void listRerollDataChanged();
    void bestiarySelectionDataChanged();
    // Argument types are spelled with their full namespace because the meta-object system compares
    // them by name in string-based connections and in QML.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The request signals carry the slot's id, so one receiver can serve several slots.
    void requestBonusReroll(marok::prey::TPreyId PreyId);
    void requestListReroll(marok::prey::TPreyId PreyId);
    void requestChoosePrey(marok::prey::TPreyId PreyId);
    void requestChangeAutoExtendType(marok::prey::TPreyId PreyId, marok::prey::EPreyAutomaticExtendType AutoExtendType);

public Q_SLOTS:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    void choosePreyClicked();
    // An index outside the offered list is logged and publishes nothing.
    void confirmGridPreyCreatureClicked(int Index);
    // A race outside the slot's bestiary list is logged and publishes nothing.
    void confirmBestiaryPreyCreatureClicked(int MonsterRaceID);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();
    // Takes an int rather than the enumeration; numbers other than BONUS_REROLL and LOCK_PREY
    // count as NOT_EXTENDING.
    void autoExtendPreydClicked(int QMLAutoExtendType);
    // Expects the complete filter text, not the last typed character; an empty text is a valid
    // value and is also the starting one.
    void setMonsterRacesFilter(const QString& NameFilter);

private Q_SLOTS:
    // Both are also called directly by the constructor, so they must work with nothing connected
    // and with empty lists.
    void onMonsterListChanged();
    void onMonsterRaceListChanged();

private:
    // Reads the current monster information; nothing is kept between calls.
    TPreyCreatureLook look() const;
    qint64 secondsUntilFreeReroll() const;

    ::shared::TQtConnectionManager m_connections;
    // Never null once the constructor has finished, so the methods use it without a check.
    std::shared_ptr<prey::TPreyData> m_pPreyData;
    // May be null, and is passed on in that state to the countdown calculation.
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Plain pointers; the entries are owned through their QObject parent, which is this object.
    QList<QObject*> m_listRerollData;
    // Made in the constructor body and never replaced, so QML can keep its pointer while the
    // entries change.
    std::unique_ptr<TPreyBestiarySelectionSortProxyModel> m_pBestiarySelection;
    // The last text set, kept only to recognize a repeated one.
    QString m_nameFilter;
};

}  // namespace marok::gamewindow
