#pragma once

#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <vector>

namespace skillwheel {
struct TSkillWheelModel;
}

namespace marok::gamewindow {

// One tile as the wheel item draws it; a new record is made on every change of the wheel.
class TSkillWheelTileQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile id READ id CONSTANT)
    Q_PROPERTY(double fillPercent READ fillPercent CONSTANT)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(int mediumPerkId READ mediumPerkId CONSTANT)
    Q_PROPERTY(int smallPerkId READ smallPerkId CONSTANT)

public:
    // The wheel's tile 0..35; throws std::runtime_error "unhandled enum value" for another.
    TSkillWheelTileQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int tile, QObject* pParent = nullptr);

    marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile id() const { return m_id; }
    double fillPercent() const { return m_fillPercent; }
    bool unlocked() const { return m_unlocked; }
    int mediumPerkId() const { return m_mediumPerkId; }
    int smallPerkId() const { return m_smallPerkId; }

private:
    marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile m_id;
    double m_fillPercent = 0.0;
    bool m_unlocked = false;
    int m_mediumPerkId = -1;
    int m_smallPerkId = -1;
};

// One quarter's large perk as the wheel's corners draw it.
class TSkillWheelLargePerkQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EPosition id READ id CONSTANT)
    Q_PROPERTY(double fillPercent READ fillPercent CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
    Q_PROPERTY(int largePerkId READ largePerkId CONSTANT)

public:
    // Quarter 0..3; throws std::out_of_range "invalid map<K, T> key" for another.
    TSkillWheelLargePerkQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int quarter, QObject* pParent = nullptr);

    marok::qmlcomponents::TMarokEnumsQmlType::EPosition id() const { return m_id; }
    // Progress from the level's threshold to the next one; 1.0 at the last level.
    double fillPercent() const { return m_fillPercent; }
    int level() const { return m_level; }
    int largePerkId() const { return m_largePerkId; }

private:
    marok::qmlcomponents::TMarokEnumsQmlType::EPosition m_id;
    double m_fillPercent = 0.0;
    int m_level = 0;
    int m_largePerkId = -1;
};

// Stores a property value and reports whether it changed.
template <typename T>
bool assignChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

#define MAROK_SKILLWHEEL_INFO_PROPERTY(type, name)                                                                   \
    Q_PROPERTY(type name READ name WRITE set_##name NOTIFY changed)                                                 \
public:                                                                                                              \
    type name() const { return m_##name; }                                                                           \
    void set_##name(const type& value)                                                                               \
    {                                                                                                                \
        if (assignChanged(m_##name, value))                                                                          \
            Q_EMIT changed();                                                                                        \
    }                                                                                                                \
                                                                                                                     \
private:                                                                                                             \
    type m_##name{};

// What the selection or hover panel tells about one tile. Refilled in place; QML keeps it.
class TTileInformation : public QObject
{
    Q_OBJECT
    MAROK_SKILLWHEEL_INFO_PROPERTY(int, currentSkillPoints)
    MAROK_SKILLWHEEL_INFO_PROPERTY(int, maximumSkillPoints)
    MAROK_SKILLWHEEL_INFO_PROPERTY(bool, canBeDecreased)
    MAROK_SKILLWHEEL_INFO_PROPERTY(bool, canBeIncreased)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, smallPerkSumInfo)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, smallPerkHover)
    MAROK_SKILLWHEEL_INFO_PROPERTY(int, mediumPerkCount)
    MAROK_SKILLWHEEL_INFO_PROPERTY(bool, mediumPerkUnlocked)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, mediumPerkInfo)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, mediumPerkHover)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, mediumPerkAdditional)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, aug1Info)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, aug1InfoHover)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, aug2Info)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, aug2InfoHover)

public:
    explicit TTileInformation(QObject* pParent = nullptr);

    // Both end with one changed, whatever changed before.
    void fill(const ::skillwheel::TSkillWheelModel& wheel, int tile);
    void clear();

Q_SIGNALS:
    void changed();
};

// What the selection or hover panel tells about one quarter's large perk.
class TLargePerkInformation : public QObject
{
    Q_OBJECT
    MAROK_SKILLWHEEL_INFO_PROPERTY(int, currentSkillPoints)
    MAROK_SKILLWHEEL_INFO_PROPERTY(int, nextSkillPointThreshold)
    MAROK_SKILLWHEEL_INFO_PROPERTY(int, currentLevel)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, currentLevelName)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, perkName)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, shortInformation)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, detailedInformation)
    MAROK_SKILLWHEEL_INFO_PROPERTY(QString, largePerkHover)

public:
    explicit TLargePerkInformation(QObject* pParent = nullptr);

    void fill(const ::skillwheel::TSkillWheelModel& wheel, int quarter);
    void clear();

Q_SIGNALS:
    void changed();
};

#undef MAROK_SKILLWHEEL_INFO_PROPERTY

struct TPerkInfo
{
    QString label;
    QString effect;
    // Shown as a help tooltip.
    QString additionalInfo;
};

// One of the dialog's perk summaries.
class TPerkInfoModel : public ::shared::TSimpleVectorAbstractListModel<TPerkInfo>
{
    Q_OBJECT

public:
    enum ERole : int {
        LabelRole = Qt::UserRole + 1,
        EffectRole,
        AdditionalInfoRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const TPerkInfo& row, int role) const override;
};

// The summaries of a wheel; empty for none.
std::vector<TPerkInfo> smallPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel);
std::vector<TPerkInfo> largePerkSummary(const ::skillwheel::TSkillWheelModel* pWheel);
std::vector<TPerkInfo> mediumPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel);

// The points a quarter needs for a large-perk level 0..3.
int largePerkLevelThreshold(int level);

}  // namespace marok::gamewindow
