/*
 * Presents bestiary data to QML: classifications, races, loot, sensitivities and looks become
 * QObjects with readable properties. The wrappers hold copies of the data they were built from, or
 * a shared pointer in the case of a look, and their getters read or format those. Nearly all
 * properties are CONSTANT, so a binding does not learn of a later change and new data needs a new
 * wrapper. A race holds its loot groups and sensitivity bars as child objects, and a loot group
 * holds its slots the same way, so deleting the race deletes the tree below it.
 */
#pragma once

#include "cyclopedia/monsterbonuseffectdata.h"
#include "cyclopedia/monsterrace.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace marok::gamewindow {

// One classification of the bestiary as its grid cell shows it.
class TQmlMonsterClassificationSummary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint totalMonsters READ totalMonsters CONSTANT)
    Q_PROPERTY(uint knownMonsters READ knownMonsters CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)

public:
    explicit TQmlMonsterClassificationSummary(const marok::cyclopedia::TMonsterClassification& classification,
                                              QObject* pParent = nullptr);
    ~TQmlMonsterClassificationSummary() override;

    QString name() const { return m_classification.name; }
    uint totalMonsters() const { return m_classification.totalMonsters; }
    uint knownMonsters() const { return m_classification.knownMonsters; }
    QString imageSource() const;

private:
    // Held by value, so the wrapper stays valid when the list it was built from is replaced, and
    // its numbers do not follow that list.
    marok::cyclopedia::TMonsterClassification m_classification;
};

// How much of an element's damage a race takes, as a bar split in thirds (healing, immune up to
// neutral, weak) and a sentence.
class TQmlMonsterSensitivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString elementName READ elementName CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage CONSTANT)
    Q_PROPERTY(QString readableSensitivity READ readableSensitivity CONSTANT)

public:
    TQmlMonsterSensitivity(int element, qint16 value, bool known, QObject* pParent = nullptr);
    ~TQmlMonsterSensitivity() override;

    int element() const { return m_element; }
    QString elementName() const;
    QUrl iconSource() const;
    double fillPercentage() const;
    QString readableSensitivity() const;

private:
    int m_element;
    qint16 m_value;
    // A flag of its own, so that no qint16 value, not even 0, has to stand for a sensitivity that
    // is not known.
    bool m_known;
};

// One slot of a loot grid: an object, a secret object, or a filler.
class TQmlLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(int liquidType READ liquidType CONSTANT)
    Q_PROPERTY(int hookDirection READ hookDirection CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool isSecretOrUnknown READ isSecretOrUnknown CONSTANT)
    Q_PROPERTY(bool isSpecialEventOnly READ isSpecialEventOnly CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem CONSTANT)

public:
    // A filler slot.
    explicit TQmlLoot(QObject* pParent = nullptr);
    explicit TQmlLoot(const marok::cyclopedia::TMonsterLoot& loot, QObject* pParent = nullptr);
    ~TQmlLoot() override;

    uint appearanceTypeID() const { return m_loot.objectType; }
    int liquidType() const { return m_liquidType; }
    int hookDirection() const { return m_hookDirection; }
    bool isEmpty() const { return m_empty; }
    // Object type 0 marks an object whose identity is not given. It does not tell such an object
    // from a filler; a page that treats the two differently has to ask isEmpty() as well.
    bool isSecretOrUnknown() const { return m_loot.objectType == 0; }
    bool isSpecialEventOnly() const { return m_loot.specialEventOnly; }
    QString name() const { return m_loot.name; }
    QString dropCountString() const;
    // Empty until setLootValueImages() has run. The property has no change signal, so a binding
    // that read it too early would keep the empty text.
    QString lootvalueImageSourceUnderItem() const { return m_imageUnder; }
    QString lootvalueImageSourceOverItem() const { return m_imageOver; }

    // Set before the page shows the object.
    void setLootValueImages(const QString& under, const QString& over);

private:
    // A copy of the loot entry. The getters for id, name and event flag read it directly, so there
    // is no second set of fields to keep in step.
    marok::cyclopedia::TMonsterLoot m_loot;
    bool m_empty;
    // This and the hook direction have no setter: they stay 0 unless a constructor gives them a
    // value.
    int m_liquidType = 0;
    int m_hookDirection = 0;
    QString m_imageUnder;
    QString m_imageOver;
};

// The objects of one object rarity, padded with fillers to whole rows.
class TQmlLootOfRarity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rarityString READ rarityString CONSTANT)
    Q_PROPERTY(QString rarityTooltip READ rarityTooltip CONSTANT)
    Q_PROPERTY(QList<QObject*> lootItems READ lootItems CONSTANT)
    Q_PROPERTY(int lootRows READ lootRows CONSTANT)
    Q_PROPERTY(int lootColumns READ lootColumns CONSTANT)

public:
    // The width of a loot grid in slots. The row count is derived from it, so the padding in the
    // constructor has to use the same number.
    static constexpr int COLUMNS = 15;

    // The entries of `loot` of that rarity, in their order, followed by fillers.
    TQmlLootOfRarity(int rarity, const std::vector<marok::cyclopedia::TMonsterLoot>& loot, QObject* pParent = nullptr);
    ~TQmlLootOfRarity() override;

    int rarity() const { return m_rarity; }
    QString rarityString() const;
    QString rarityTooltip() const;
    // Returns a copy of the list but not of the slots: the pointers still belong to this object
    // and die with it, so a caller must not delete them or keep them longer.
    QList<QObject*> lootItems() const { return m_items; }
    // The integer division is exact only because fillers complete the last row. With 17 objects
    // there are 30 slots, which gives 30 / 15 = 2 rows; without the 13 fillers, 17 / 15 would give
    // 1 and the last two objects would lie outside the counted rows.
    int lootRows() const { return m_items.size() / COLUMNS; }
    int lootColumns() const { return COLUMNS; }

private:
    int m_rarity;
    // Children of this object.
    QList<QObject*> m_items;
};

// A creature's look as the outfit QML type draws it: its appearance id, colours and add-ons.
class TQmlCreatureLook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // The look may be null, which hasAppearanceInstance() then reports. TQmlMonsterRace derives
    // from this class, so a race answers the same outfit properties as a plain look.
    explicit TQmlCreatureLook(std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pLook,
                              QObject* pParent = nullptr);
    ~TQmlCreatureLook() override;

    // Tells a missing look from a present one. QML should ask this and not compare colours, since
    // black is also the answer for a look that is no outfit.
    bool hasAppearanceInstance() const { return m_pLook != nullptr; }
    // 0 without a look.
    uint creatureOutfitId() const;
    // Black and false for a look that is no outfit.
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

private:
    // Shared ownership keeps the appearance instance alive for as long as QML shows this object,
    // even if the place it came from lets go of it.
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pLook;
};

// A race of the bestiary, in the race grid or on its own page.
class TQmlMonsterRace : public TQmlCreatureLook
{
    Q_OBJECT
    Q_PROPERTY(uint raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool graphicEffectsSupported READ graphicEffectsSupported CONSTANT)
    Q_PROPERTY(QString unlockState READ unlockState CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
    Q_PROPERTY(bool hasDetails1 READ hasDetails1 CONSTANT)
    Q_PROPERTY(bool isFullyUnlocked READ isFullyUnlocked CONSTANT)
    Q_PROPERTY(uint totalKills READ totalKills CONSTANT)
    Q_PROPERTY(uint details1Kills READ details1Kills CONSTANT)
    Q_PROPERTY(uint details2Kills READ details2Kills CONSTANT)
    Q_PROPERTY(uint details3Kills READ details3Kills CONSTANT)
    Q_PROPERTY(int monsterDifficulty READ monsterDifficulty CONSTANT)
    Q_PROPERTY(QString monsterDifficultyString READ monsterDifficultyString CONSTANT)
    Q_PROPERTY(int monsterRarity READ monsterRarity CONSTANT)
    Q_PROPERTY(QString monsterRarityString READ monsterRarityString CONSTANT)
    Q_PROPERTY(bool isVeryRare READ isVeryRare CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterLoot READ monsterLoot CONSTANT)
    Q_PROPERTY(bool isMeleeAttacker READ isMeleeAttacker CONSTANT)
    Q_PROPERTY(bool isRangedAttacker READ isRangedAttacker CONSTANT)
    Q_PROPERTY(bool doesNotAttack READ doesNotAttack CONSTANT)
    Q_PROPERTY(bool isSpellcaster READ isSpellcaster CONSTANT)
    Q_PROPERTY(QString hitpointsString READ hitpointsString CONSTANT)
    Q_PROPERTY(QString experienceString READ experienceString CONSTANT)
    Q_PROPERTY(QString speedString READ speedString CONSTANT)
    Q_PROPERTY(QString armorString READ armorString CONSTANT)
    Q_PROPERTY(QString mitigationString READ mitigationString CONSTANT)
    Q_PROPERTY(QString bonusPointsOnUnlockString READ bonusPointsOnUnlockString CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterSensitivities READ monsterSensitivities CONSTANT)
    Q_PROPERTY(QString monsterLocations READ monsterLocations CONSTANT)
    Q_PROPERTY(QString bonusEffectName READ bonusEffectName CONSTANT)
    Q_PROPERTY(QString bonusEffectDescription READ bonusEffectDescription CONSTANT)
    Q_PROPERTY(QString bonusEffectIcon READ bonusEffectIcon CONSTANT)
    Q_PROPERTY(QStringList availableBonusEffects READ availableBonusEffects CONSTANT)
    Q_PROPERTY(bool bonusEffectSelectionEnabled READ bonusEffectSelectionEnabled CONSTANT)
    Q_PROPERTY(bool bonusEffectAssigned READ bonusEffectAssigned CONSTANT)
    Q_PROPERTY(QString unassignCostString READ unassignCostString CONSTANT)
    Q_PROPERTY(bool canAffordCurrentlySelectedEffectUnassignment READ canAffordCurrentlySelectedEffectUnassignment
                   NOTIFY canAffordCurrentlySelectedEffectUnassignmentChanged)
    Q_PROPERTY(bool canAssignAnotherEffect READ canAssignAnotherEffect CONSTANT)

public:
    // The element order of the sensitivity bars.
    static const int SENSITIVITY_ELEMENTS[8];

    // `unlockedBonusEffects`: the unlocked charms assigned to no race, by id (the page's only).
    TQmlMonsterRace(const marok::cyclopedia::TMonsterRace& race, bool graphicEffectsSupported,
                    std::vector<marok::cyclopedia::TMonsterBonusEffectData> unlockedBonusEffects = {},
                    QObject* pParent = nullptr);
    ~TQmlMonsterRace() override;

    // A reference into this object, valid only while the wrapper lives; copy the race to keep it
    // beyond the page.
    const marok::cyclopedia::TMonsterRace& race() const { return m_race; }

    uint raceID() const { return m_race.raceId; }
    QString name() const { return m_race.name; }
    bool graphicEffectsSupported() const { return m_graphicEffectsSupported; }
    QString unlockState() const;
    // The unlock state is a number that grows in meaning from 0, unknown, to 4, fully unlocked.
    // The three flags here are cuts through that scale: state 1 is neither unknown nor has first
    // details, state 2 has first details, and state 4 has them and is fully unlocked.
    bool isUnknown() const { return m_race.unlockState == 0; }
    // Written as "neither 0 nor 1", so states 2, 3 and 4 all count, as would a state added above
    // them.
    bool hasDetails1() const { return m_race.unlockState != 0 && m_race.unlockState != 1; }
    // Compares with 4 exactly; a new highest state would need this number changed as well.
    bool isFullyUnlocked() const { return m_race.unlockState == 4; }
    uint totalKills() const { return m_race.totalKills; }
    // The kill thresholds of the three detail stages lie in one array, with stage 1 at index 0.
    // The names count from one and the indices from zero, so stage 3 reads index 2.
    uint details1Kills() const { return m_race.killsForDetails[0]; }
    uint details2Kills() const { return m_race.killsForDetails[1]; }
    uint details3Kills() const { return m_race.killsForDetails[2]; }
    int monsterDifficulty() const;
    QString monsterDifficultyString() const;
    int monsterRarity() const;
    QString monsterRarityString() const;
    // Derived from monsterRarity(), so the flag cannot disagree with the number that QML reads
    // beside it.
    bool isVeryRare() const { return monsterRarity() == 3; }
    // The pointers are children of the race, not new objects for the caller. Repeated reads return
    // the same ones.
    QList<QObject*> monsterLoot() const { return m_loot; }
    // This flag and the next two are answers to one attackType() value: 1 is melee, 2 is ranged, 0
    // is no attack. At most one of them is true, and a value outside 0 to 2 makes all three false.
    // Being a spellcaster is asked separately and can go together with them.
    bool isMeleeAttacker() const { return attackType() == 1; }
    bool isRangedAttacker() const { return attackType() == 2; }
    bool doesNotAttack() const { return attackType() == 0; }
    bool isSpellcaster() const;
    QString hitpointsString() const;
    QString experienceString() const;
    QString speedString() const;
    QString armorString() const;
    QString mitigationString() const;
    QString bonusPointsOnUnlockString() const;
    QList<QObject*> monsterSensitivities() const { return m_sensitivities; }
    QString monsterLocations() const;
    QString bonusEffectName() const;
    QString bonusEffectDescription() const;
    QString bonusEffectIcon() const;
    QStringList availableBonusEffects() const;
    bool bonusEffectSelectionEnabled() const;
    bool bonusEffectAssigned() const;
    QString unassignCostString() const;
    // The one property here with a change signal, because the player's means can change while the
    // page is open and the race data does not have to be rebuilt for that.
    bool canAffordCurrentlySelectedEffectUnassignment() const { return m_canAffordUnassignment; }
    bool canAssignAnotherEffect() const;

    // Emits its signal when the value changes.
    void setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford);

Q_SIGNALS:
    void canAffordCurrentlySelectedEffectUnassignmentChanged();

private:
    // The shared source of the melee, ranged and no-attack flags; a change to its numbering has to
    // be made in those getters too.
    int attackType() const;
    // A number of the combat block, or the unknown-data text without one.
    QString combatNumber(quint32 (*value)(const marok::cyclopedia::TMonsterRaceCombatDetails&)) const;

    // A copy taken at construction, so an update of the bestiary storage does not alter a page
    // that is already shown.
    marok::cyclopedia::TMonsterRace m_race;
    bool m_graphicEffectsSupported;
    // Empty unless the caller passes a list, since the constructor argument defaults to none.
    std::vector<marok::cyclopedia::TMonsterBonusEffectData> m_unlockedBonusEffects;
    // Starts as false, so the page offers no unassignment until the setter has been told that the
    // player can pay for it.
    bool m_canAffordUnassignment = false;
    // Children of this object.
    QList<QObject*> m_loot;
    // Children of the race like the loot groups. The list holds bare pointers and must not outlive
    // this object.
    QList<QObject*> m_sensitivities;
};

}  // namespace marok::gamewindow
