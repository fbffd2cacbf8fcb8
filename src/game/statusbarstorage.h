#pragma once

#include "config/characterconfigurationbase.h"

#include <QtGlobal>

#include <array>

namespace marok::game {

// Where the status bar sits, its style and which skill bars it shows; saved per character.
class TStatusbarStorage : public marok::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    enum EPosition : qint32 { OFF = 0, TOP = 1, BOTTOM = 2, LEFT = 3, RIGHT = 4 };
    enum EStyle : qint32 { DEFAULT = 0, COMPACT = 1, LARGE = 2, PARALLEL = 3 };
    // The skill bars in the order of the section's keys.
    enum EShowFlag : int {
        SHOW_EXPERIENCE = 0,
        SHOW_MAGIC_LEVEL,
        SHOW_AXE_FIGHTING,
        SHOW_CLUB_FIGHTING,
        SHOW_FIST_FIGHTING,
        SHOW_SWORD_FIGHTING,
        SHOW_SHIELDING,
        SHOW_DISTANCE_FIGHTING,
        SHOW_FISHING,
        SHOW_FLAG_COUNT
    };

    static const QString SECTION_KEY;

    explicit TStatusbarStorage(QObject* pParent = nullptr);
    ~TStatusbarStorage() override;

    QString getKey() const override;
    // Throws std::runtime_error "Unhandled enum value" for a position or style out of range.
    QJsonObject toJson() const override;
    // Takes every key that is present with the right JSON type; the others stay as they are.
    void fromJson(const QJsonObject& section) override;

    EPosition position() const { return m_position; }
    EStyle style() const { return m_style; }
    bool showFlag(EShowFlag flag) const { return m_showFlags.at(flag); }

    void setPosition(EPosition position);
    void setStyle(EStyle style);
    void setShowFlag(EShowFlag flag, bool show);

private:
    EPosition m_position = OFF;
    EStyle m_style = DEFAULT;
    std::array<bool, SHOW_FLAG_COUNT> m_showFlags{true, false, false, false, false, false, false, false, false};
};

}  // namespace marok::game
