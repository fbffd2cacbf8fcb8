#pragma once

#include "gamewindow/skillwheel/skillwheellinememo.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace skillwheel {
struct TSkillWheelModel;
}

namespace marok::gamewindow {

class TSkillWheelTally;

// One tile as the wheel item draws it. The dialog keeps its 36 records while it shows a wheel
// and brings them up to date in place on every change of points, each telling `changed` when
// one of its values moved.
class TSkillWheelTileQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile id READ id CONSTANT)
    Q_PROPERTY(double fillPercent READ fillPercent NOTIFY changed)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(int mediumPerkId READ mediumPerkId NOTIFY changed)
    Q_PROPERTY(int smallPerkId READ smallPerkId NOTIFY changed)

public:
    // The wheel's tile 0..35; throws std::runtime_error "unhandled enum value" for another.
    TSkillWheelTileQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int tile, QObject* pParent = nullptr);
    // The same from the wheel's tally, counted already.
    TSkillWheelTileQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, const TSkillWheelTally& tally, int tile,
                           QObject* pParent = nullptr);

    marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile id() const { return m_id; }
    double fillPercent() const { return m_fillPercent; }
    bool unlocked() const { return m_unlocked; }
    int mediumPerkId() const { return m_mediumPerkId; }
    int smallPerkId() const { return m_smallPerkId; }

    // The record's tile on the wheel as it is now; `tally` is the wheel's.
    void update(const ::skillwheel::TSkillWheelModel& wheel, const TSkillWheelTally& tally);

Q_SIGNALS:
    void changed();

private:
    int m_tile = 0;
    marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile m_id;
    double m_fillPercent = 0.0;
    bool m_unlocked = false;
    int m_mediumPerkId = -1;
    int m_smallPerkId = -1;
};

// One quarter's large perk as the wheel's corners draw it; kept and brought up to date in place
// like the tile records.
class TSkillWheelLargePerkQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EPosition id READ id CONSTANT)
    Q_PROPERTY(double fillPercent READ fillPercent NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int largePerkId READ largePerkId NOTIFY changed)

public:
    // Quarter 0..3; throws std::out_of_range "invalid map<K, T> key" for another.
    TSkillWheelLargePerkQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int quarter, QObject* pParent = nullptr);
    // The same from the wheel's tally, counted already; throws std::out_of_range for another.
    TSkillWheelLargePerkQMLInfo(const TSkillWheelTally& tally, int quarter, QObject* pParent = nullptr);

    marok::qmlcomponents::TMarokEnumsQmlType::EPosition id() const { return m_id; }
    // Progress from the level's threshold to the next one; 1.0 at the last level.
    double fillPercent() const { return m_fillPercent; }
    int level() const { return m_level; }
    int largePerkId() const { return m_largePerkId; }

    // The record's quarter on the wheel as `tally` counted it.
    void update(const TSkillWheelTally& tally);

Q_SIGNALS:
    void changed();

private:
    void assign(int points, int level, int largePerkId);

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

#define MAROK_SKILLWHEEL_INFO_PROPERTY(type, name)                                                                     \
    Q_PROPERTY(type name READ name WRITE set_##name NOTIFY changed)                                                    \
public:                                                                                                                \
    type name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void set_##name(const type& value)                                                                                 \
    {                                                                                                                  \
        if (assignChanged(m_##name, value))                                                                            \
            Q_EMIT changed();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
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

    // Both end with one changed, whatever changed before. Texts this object made before are
    // used again where the tile shows the same; clear() forgets them.
    void fill(const ::skillwheel::TSkillWheelModel& wheel, int tile);
    void clear();

Q_SIGNALS:
    void changed();

private:
    TSkillWheelLineMemo<QString> m_texts;
    TSkillWheelLineMemo<QStringList> m_descriptions;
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

    // As the tile's: texts made before are used again; clear() forgets them.
    void fill(const ::skillwheel::TSkillWheelModel& wheel, int quarter);
    void clear();

Q_SIGNALS:
    void changed();

private:
    TSkillWheelLineMemo<QString> m_texts;
};

#undef MAROK_SKILLWHEEL_INFO_PROPERTY

struct TPerkInfo
{
    QString label;
    QString effect;
    // Shown as a help tooltip.
    QString additionalInfo;

    bool operator==(const TPerkInfo& other) const
    {
        return label == other.label && effect == other.effect && additionalInfo == other.additionalInfo;
    }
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
    // setEntries, unless the rows are those shown already: then views hear nothing.
    void setEntriesIfChanged(const std::vector<TPerkInfo>& rows);

protected:
    QVariant entryData(const TPerkInfo& row, int role) const override;
};

// The summaries of a wheel; empty for none.
std::vector<TPerkInfo> smallPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel);
std::vector<TPerkInfo> largePerkSummary(const ::skillwheel::TSkillWheelModel* pWheel);
std::vector<TPerkInfo> mediumPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel);

// The same of a wheel's tally into `rows` (replacing what they held, keeping their storage),
// with texts taken from `texts` where it has them.
void smallPerkSummary(const TSkillWheelTally& tally, TSkillWheelLineMemo<QString>& texts, std::vector<TPerkInfo>& rows);
void largePerkSummary(const TSkillWheelTally& tally, TSkillWheelLineMemo<QString>& texts, std::vector<TPerkInfo>& rows);
void mediumPerkSummary(const TSkillWheelTally& tally, TSkillWheelLineMemo<QString>& texts,
                       std::vector<TPerkInfo>& rows);

// The points a quarter needs for a large-perk level 0..3.
int largePerkLevelThreshold(int level);

}  // namespace marok::gamewindow
