/*
 * Turns races, classifications, loot and creature looks into the texts, numbers and child objects
 * that QML shows. TQmlMonsterRace is the centre: its constructor keeps the race and builds the
 * loot rows and sensitivity entries once, while its text getters work from that kept race on each
 * call. The loot, combat, sensitivity and charm details are separate parts that may be absent, so
 * a part is tested before it is read, with an unknown text, an empty text or a default number in
 * its place. Child objects take their builder as QObject parent and are deleted with it.
 */
#include "gamewindow/cyclopedia/qmlmonsterobjects.h"

#include "appearances/outfitappearanceinstance.h"
#include "game/damagetypenames.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/images/imageurls.h"
#include "shared/text/numbertext.h"
#include "uihelpers/gameimageurls.h"

#include <QLocale>

#include <algorithm>
#include <cstdlib>

namespace marok::gamewindow {

namespace {

QString unknownData()
{
    return qtTrId("monsters_unknown_data");
}

// The translated word, wrapped in its tooltip sentence unless the value is unknown.
QString wordInSentence(const char* sentenceId, const char* wordId)
{
    // Compares the characters, not the pointers, since equal literals in different functions need
    // not share an address.
    if (qstrcmp(wordId, "dummy_unknown") == 0)
        return qtTrId(wordId);
    return qtTrId(sentenceId).arg(qtTrId(wordId));
}

const char* difficultyWordId(int difficulty)
{
    static const char* const WORDS[] = {"monsters_difficulty_harmless", "monsters_difficulty_trivial",
                                        "monsters_difficulty_easy",     "monsters_difficulty_medium",
                                        "monsters_difficulty_hard",     "monsters_difficulty_challenging"};
    // The range test guards the array: 5 gives the challenging word, while -1 and 6 give the id
    // that wordInSentence() leaves without a sentence.
    return difficulty >= 0 && difficulty < 6 ? WORDS[difficulty] : "dummy_unknown";
}

const char* rarityWordId(int rarity)
{
    static const char* const WORDS[] = {"monsters_rarity_common", "monsters_rarity_uncommon", "monsters_rarity_rare",
                                        "monsters_rarity_veryrare"};
    return rarity >= 0 && rarity < 4 ? WORDS[rarity] : "dummy_unknown";
}

const char* objectRarityId(int rarity)
{
    // Loot has five steps where creatures have four, so 2 means semirare here but rare in
    // rarityWordId().
    static const char* const IDS[] = {"monsters_object_rarity_common", "monsters_object_rarity_uncommon",
                                      "monsters_object_rarity_semirare", "monsters_object_rarity_rare",
                                      "monsters_object_rarity_veryrare"};
    // Out of range gives null, not an unknown id, so callers must test the result before building
    // a text from it.
    return rarity >= 0 && rarity < 5 ? IDS[rarity] : nullptr;
}

}  // namespace

TQmlMonsterClassificationSummary::TQmlMonsterClassificationSummary(
    const marok::cyclopedia::TMonsterClassification& classification, QObject* pParent)
    : QObject(pParent)
    , m_classification(classification)
{
}

TQmlMonsterClassificationSummary::~TQmlMonsterClassificationSummary() = default;

QString TQmlMonsterClassificationSummary::imageSource() const
{
    return marok::shared::monsterClassificationImageUrl(m_classification.name);
}

TQmlMonsterSensitivity::TQmlMonsterSensitivity(int element, qint16 value, bool known, QObject* pParent)
    : QObject(pParent)
    , m_element(element)
    , m_value(value)
    , m_known(known)
{
}

TQmlMonsterSensitivity::~TQmlMonsterSensitivity() = default;

QString TQmlMonsterSensitivity::elementName() const
{
    return marok::game::translatedDamageTypeName(m_element);
}

QUrl TQmlMonsterSensitivity::iconSource() const
{
    return QUrl(marok::shared::monsterResistIconUrl(m_element));
}

double TQmlMonsterSensitivity::fillPercentage() const
{
    // An unknown value leaves the bar empty, which keeps it apart from a known 0 at one third.
    if (!m_known)
        return 0.0;
    // Limits the value to what the bar can show, so 250 fills it just as 200 does.
    const int value = std::clamp(int(m_value), -200, 200);
    if (value == 100)
        return 0.66666;
    if (value == 0)
        return 0.33333;
    // Healing stays within the first third and grows with its strength: -100 gives about 0.167 and
    // -200 gives 0.33333.
    if (value < 0)
        return std::abs(value) / 200.0 * 0.33333;
    // Values from 1 to 99 run through the middle third: 50 gives about 0.5.
    if (value < 100)
        return value / 100.0 * 0.33333 + 0.33333;
    // Values above 100 fill the last third: 150 gives 0.83333. The factor ends in 4 so that 200
    // adds up to 1, as 0.33334 + 0.66666.
    return (value - 100) / 100.0 * 0.33334 + 0.66666;
}

QString TQmlMonsterSensitivity::readableSensitivity() const
{
    if (!m_known)
        return unknownData();
    // Healing is the starting choice because only negative values fail every test below.
    const char* wordId = "monsters_sensitivity_healing";
    if (m_value > 100)
        wordId = "monsters_sensitivity_weak";
    else if (m_value == 100)
        wordId = "monsters_sensitivity_neutral";
    else if (m_value >= 1)
        wordId = "monsters_sensitivity_strong";
    else if (m_value == 0)
        wordId = "monsters_sensitivity_immune";
    // The number is shown as received, without the limit used for the bar: 250 reads as 250.
    return qtTrId("monsters_sensitivity").arg(elementName().toLower()).arg(int(m_value)).arg(qtTrId(wordId));
}

// Makes an empty cell, used by TQmlLootOfRarity to fill up its last line.
TQmlLoot::TQmlLoot(QObject* pParent)
    : QObject(pParent)
    , m_empty(true)
{
}

TQmlLoot::TQmlLoot(const marok::cyclopedia::TMonsterLoot& loot, QObject* pParent)
    : QObject(pParent)
    , m_loot(loot)
    , m_empty(false)
    , m_liquidType(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(loot.pAppearance))
    , m_hookDirection(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(loot.pAppearance))
{
}

TQmlLoot::~TQmlLoot() = default;

QString TQmlLoot::dropCountString() const
{
    // Only 1 and 2 have a wording; 0 or another count reads as unknown.
    switch (m_loot.dropCount) {
    case 1:
        return qtTrId("monsters_dropcount_one");
    case 2:
        return qtTrId("monsters_dropcount_several");
    default:
        return unknownData();
    }
}

void TQmlLoot::setLootValueImages(const QString& under, const QString& over)
{
    // No signal is sent, so set the images before a view reads them.
    m_imageUnder = under;
    m_imageOver = over;
}

TQmlLootOfRarity::TQmlLootOfRarity(int rarity, const std::vector<marok::cyclopedia::TMonsterLoot>& loot,
                                   QObject* pParent)
    : QObject(pParent)
    , m_rarity(rarity)
{
    // Entries keep their order in the race's loot; other rarities are skipped.
    for (const auto& entry : loot)
        if (entry.rarity == rarity)
            m_items.append(new TQmlLoot(entry, this));
    // Fills the last line with empty cells up to a multiple of COLUMNS. With 5 columns, 7 entries
    // would get 3 cells; an exact multiple gets none.
    while (m_items.size() % COLUMNS != 0)
        m_items.append(new TQmlLoot(this));
}

TQmlLootOfRarity::~TQmlLootOfRarity() = default;

QString TQmlLootOfRarity::rarityString() const
{
    const char* id = objectRarityId(m_rarity);
    return id != nullptr ? qtTrId(id) : unknownData();
}

QString TQmlLootOfRarity::rarityTooltip() const
{
    const char* id = objectRarityId(m_rarity);
    // The tooltip's id is the name's id plus a suffix, so a new rarity needs both translations.
    // The temporary byte array lives until qtTrId() has returned.
    return id != nullptr ? qtTrId((QByteArray(id) + "_tooltip").constData()) : unknownData();
}

TQmlCreatureLook::TQmlCreatureLook(std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pLook,
                                   QObject* pParent)
    : QObject(pParent)
    , m_pLook(std::move(pLook))
{
}

TQmlCreatureLook::~TQmlCreatureLook() = default;

uint TQmlCreatureLook::creatureOutfitId() const
{
    // Without a look the outfit number is 0.
    return m_pLook ? uint(qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(m_pLook)) : 0;
}

QColor TQmlCreatureLook::creatureHeadColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlHeadColor(m_pLook);
}

QColor TQmlCreatureLook::creatureTorsoColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(m_pLook);
}

QColor TQmlCreatureLook::creatureLegsColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlLegsColor(m_pLook);
}

QColor TQmlCreatureLook::creatureDetailColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlDetailColor(m_pLook);
}

bool TQmlCreatureLook::creatureFirstAddOn() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(m_pLook);
}

bool TQmlCreatureLook::creatureSecondAddOn() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(m_pLook);
}

// Sets the order of the sensitivity entries, which is not numeric; each number from 0 to 7 appears
// once.
const int TQmlMonsterRace::SENSITIVITY_ELEMENTS[8] = {0, 2, 1, 6, 3, 5, 4, 7};

TQmlMonsterRace::TQmlMonsterRace(const marok::cyclopedia::TMonsterRace& race, bool graphicEffectsSupported,
                                 std::vector<marok::cyclopedia::TMonsterBonusEffectData> unlockedBonusEffects,
                                 QObject* pParent)
    : TQmlCreatureLook(race.getAppearance(), pParent)
    , m_race(race)
    , m_graphicEffectsSupported(graphicEffectsSupported)
    , m_unlockedBonusEffects(std::move(unlockedBonusEffects))
{
    if (m_race.pLootDetails) {
        const auto& loot = m_race.pLootDetails->loot;
        // Rows run from rarity 0 to 4, and a rarity without entries gets no row. Loot at 0 and 3
        // only gives two rows; an entry outside this range is not shown.
        for (int rarity = 0; rarity <= 4; ++rarity)
            if (std::any_of(loot.begin(), loot.end(), [rarity](const auto& entry) { return entry.rarity == rarity; }))
                m_loot.append(new TQmlLootOfRarity(rarity, loot, this));
    }
    for (const int element : SENSITIVITY_ELEMENTS) {
        const marok::cyclopedia::TMonsterSensitivity* pFound = nullptr;
        if (m_race.pSensitivityDetails) {
            const auto& list = m_race.pSensitivityDetails->sensitivities;
            const auto it = std::find_if(list.begin(), list.end(),
                                         [element](const auto& entry) { return entry.element == element; });
            pFound = it != list.end() ? &*it : nullptr;
        }
        // The server sends a signed percentage in 16 bits.
        m_sensitivities.append(new TQmlMonsterSensitivity(element, pFound ? static_cast<qint16>(pFound->value) : 0,
                                                          pFound != nullptr, this));
    }
}

TQmlMonsterRace::~TQmlMonsterRace() = default;

QString TQmlMonsterRace::unlockState() const
{
    if (m_race.unlockState == 0)
        return unknownData();
    // State 1 means no stage finished, hence the subtraction: state 3 reads as 2 of 3, and state 4
    // as 3 of 3. The last argument fills the text's third place with nothing.
    return qtTrId("monsters_unlock_state").arg(m_race.unlockState - 1).arg(3).arg(QString());
}

int TQmlMonsterRace::monsterDifficulty() const
{
    // Without loot details the number is 1, so the unknown word appears only for a reported number
    // outside 0 to 5.
    return m_race.pLootDetails ? m_race.pLootDetails->difficulty : 1;
}

QString TQmlMonsterRace::monsterDifficultyString() const
{
    return wordInSentence("monsters_difficulty_tooltip", difficultyWordId(monsterDifficulty()));
}

int TQmlMonsterRace::monsterRarity() const
{
    // Falls back to 0, the common step, when there are no loot details.
    return m_race.pLootDetails ? m_race.pLootDetails->occurrence : 0;
}

QString TQmlMonsterRace::monsterRarityString() const
{
    return wordInSentence("monsters_rarity_tooltip", rarityWordId(monsterRarity()));
}

int TQmlMonsterRace::attackType() const
{
    return m_race.pCombatDetails ? m_race.pCombatDetails->attackType : 0;
}

bool TQmlMonsterRace::isSpellcaster() const
{
    return m_race.pCombatDetails && m_race.pCombatDetails->spellcaster;
}

QString TQmlMonsterRace::combatNumber(quint32 (*value)(const marok::cyclopedia::TMonsterRaceCombatDetails&)) const
{
    // The reader function is called only when combat details exist, so the lambdas passed in need
    // no null test of their own.
    return m_race.pCombatDetails ? marok::shared::formatNumberWithThousandSeparators(value(*m_race.pCombatDetails))
                                 : unknownData();
}

QString TQmlMonsterRace::hitpointsString() const
{
    return combatNumber([](const auto& combat) { return combat.hitpoints; });
}

QString TQmlMonsterRace::experienceString() const
{
    return combatNumber([](const auto& combat) { return combat.experience; });
}

QString TQmlMonsterRace::speedString() const
{
    // The cast fixes the lambda's return type as quint32, which its conversion to combatNumber()'s
    // function pointer requires.
    return combatNumber([](const auto& combat) { return quint32(combat.speed); });
}

QString TQmlMonsterRace::armorString() const
{
    return combatNumber([](const auto& combat) { return quint32(combat.armor); });
}

QString TQmlMonsterRace::bonusPointsOnUnlockString() const
{
    return combatNumber([](const auto& combat) { return quint32(combat.bonusPointsOnUnlock); });
}

QString TQmlMonsterRace::mitigationString() const
{
    if (!m_race.pCombatDetails)
        return unknownData();
    const double mitigation = m_race.pCombatDetails->mitigation;
    // Zero is written as 0% and other values with two decimals, so 1.5 becomes 1.50%. The fixed
    // English locale keeps the decimal point whatever the system's language.
    return QStringLiteral("%1%").arg(QLocale(QLocale::English).toString(mitigation, 'f', mitigation == 0.0 ? 0 : 2));
}

QString TQmlMonsterRace::monsterLocations() const
{
    // An empty list counts as unknown too, so the view never gets a blank text.
    if (!m_race.pSensitivityDetails || m_race.pSensitivityDetails->locations.empty())
        return unknownData();
    QStringList names;
    for (const QString& location : m_race.pSensitivityDetails->locations)
        names << location;
    return names.join(QStringLiteral(", "));
}

bool TQmlMonsterRace::bonusEffectAssigned() const
{
    // The assigned effect may be read only when this is true; the getters below rely on it for the
    // null test as well.
    return m_race.pBonusEffectDetails && m_race.pBonusEffectDetails->hasAssignedEffect;
}

QString TQmlMonsterRace::bonusEffectName() const
{
    return bonusEffectAssigned() ? m_race.pBonusEffectDetails->assignedEffect.name : QString();
}

QString TQmlMonsterRace::bonusEffectDescription() const
{
    return bonusEffectAssigned() ? m_race.pBonusEffectDetails->assignedEffect.description : QString();
}

QString TQmlMonsterRace::bonusEffectIcon() const
{
    return bonusEffectAssigned()
        ? marok::shared::monsterBonusEffectImageUrl(m_race.pBonusEffectDetails->assignedEffect.id)
        : QString();
}

QStringList TQmlMonsterRace::availableBonusEffects() const
{
    // The cases go from no details, through an assigned charm, to no unlocked charms; in each, the
    // single line returned is not a choice.
    if (!m_race.pBonusEffectDetails)
        return {unknownData()};
    if (bonusEffectAssigned())
        return {m_race.pBonusEffectDetails->assignedEffect.name};
    if (m_unlockedBonusEffects.empty())
        return {qtTrId("monsters_no_unlocked_effects")};
    QStringList names;
    // Keeps the order of m_unlockedBonusEffects, so an index in the names is also an index in that
    // list.
    for (const auto& effect : m_unlockedBonusEffects)
        names << effect.name;
    return names;
}

bool TQmlMonsterRace::bonusEffectSelectionEnabled() const
{
    // True exactly when availableBonusEffects() returns the list of choices instead of a single
    // line.
    return m_race.pBonusEffectDetails && !bonusEffectAssigned() && !m_unlockedBonusEffects.empty();
}

QString TQmlMonsterRace::unassignCostString() const
{
    if (!bonusEffectAssigned())
        return unknownData();
    return marok::shared::formatNumberWithThousandSeparators(qint64(m_race.pBonusEffectDetails->assignedEffect.value));
}

bool TQmlMonsterRace::canAssignAnotherEffect() const
{
    // Depends on the flag in the race's details, not on the unlocked charms, so it can differ from
    // bonusEffectSelectionEnabled().
    return m_race.pBonusEffectDetails && !bonusEffectAssigned() && m_race.pBonusEffectDetails->selectionEnabled;
}

void TQmlMonsterRace::setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford)
{
    // Returns early on an equal value, so bindings are evaluated again only on a real change.
    if (canAfford == m_canAffordUnassignment)
        return;
    m_canAffordUnassignment = canAfford;
    Q_EMIT canAffordCurrentlySelectedEffectUnassignmentChanged();
}

}  // namespace marok::gamewindow
