#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <set>

namespace marok::game {

// One row of the skills widget, the status widgets and the character and tournament panels,
// for one skill kind (ESkillKind). QML binds to its properties; the widget controllers write
// them, and every property changes only together with `changed` and only to a new value.
class TSkillsWidgetEntryData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY changed)
    Q_PROPERTY(QString valueString READ getValueString NOTIFY changed)
    Q_PROPERTY(EValueColorType valueStringColor READ getValueStringColor NOTIFY changed)
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed)
    Q_PROPERTY(bool progressBarVisible READ isProgressBarVisible NOTIFY changed)
    Q_PROPERTY(QColor progressBarColor READ getProgressBarColor NOTIFY changed)
    Q_PROPERTY(double progressBarValue READ getProgressBarValue NOTIFY changed)
    Q_PROPERTY(ESeparatorType separatorType READ getSeparatorType NOTIFY changed)
    Q_PROPERTY(bool changeHighlight READ getChangeHighlight NOTIFY changed)
    Q_PROPERTY(bool showButton READ getShowButton NOTIFY changed)
    Q_PROPERTY(QString iconSource READ getIconSource NOTIFY changed)
    Q_PROPERTY(QString iconTooltip READ getIconTooltip NOTIFY changed)
    Q_PROPERTY(QString additionalValueString READ getAdditionalValueString NOTIFY changed)
    Q_PROPERTY(bool entryVisible READ isEntryVisible NOTIFY changed)

public:
    enum ESeparatorType { NONE = 0, BIGGER_SPACE = 1, SEPARATOR = 2, CAPTION = 3, XP_BOOST_BUTTON = 4 };
    Q_ENUM(ESeparatorType)
    enum EValueColorType { DEFAULT = 0, MODIFIER_POSITIVE = 1, MODIFIER_NEGATIVE = 2, MODIFIER_ZERO = 3 };
    Q_ENUM(EValueColorType)

    // Kind 1 with an empty caption, as QML creates it.
    explicit TSkillsWidgetEntryData(QObject* pParent = nullptr);
    // A row of separator type NONE is captioned by its kind, any other is a group heading.
    TSkillsWidgetEntryData(int kind, ESeparatorType separatorType, QObject* pParent = nullptr);
    ~TSkillsWidgetEntryData() override;

    // The translated caption of a row of the kind.
    static QString skillCaption(int kind);
    // The caption of a group heading that starts at the kind.
    static QString headingCaption(int kind);
    // Level, magic level, the fighting skills and fishing, stamina and offline training.
    static bool hasProgressBar(int kind);

    int getKind() const { return m_kind; }
    std::set<int>& values() { return m_values; }

    QString getCaption() const { return m_caption; }
    void setCaption(const QString& value) { assign(m_caption, value); }
    QString getValueString() const { return m_valueString; }
    void setValueString(const QString& value) { assign(m_valueString, value); }
    EValueColorType getValueStringColor() const { return m_valueStringColor; }
    void setValueStringColor(EValueColorType value) { assign(m_valueStringColor, value); }
    QString getTooltip() const { return m_tooltip; }
    void setTooltip(const QString& value) { assign(m_tooltip, value); }
    bool isProgressBarVisible() const { return m_progressBarSwitchedOn && hasProgressBar(m_kind); }
    // Has no effect on the look of a kind without a progress bar.
    void setProgressBarSwitchedOn(bool value) { assign(m_progressBarSwitchedOn, value); }
    QColor getProgressBarColor() const { return m_progressBarColor; }
    void setProgressBarColor(const QColor& value) { assign(m_progressBarColor, value); }
    double getProgressBarValue() const { return m_progressBarValue; }
    void setProgressBarValue(double value) { assign(m_progressBarValue, value); }
    ESeparatorType getSeparatorType() const { return m_separatorType; }
    bool getChangeHighlight() const { return m_changeHighlight; }
    void setChangeHighlight(bool value) { assign(m_changeHighlight, value); }
    bool getShowButton() const { return m_showButton; }
    void setShowButton(bool value) { assign(m_showButton, value); }
    QString getIconSource() const { return m_iconSource; }
    void setIconSource(const QString& value) { assign(m_iconSource, value); }
    QString getIconTooltip() const { return m_iconTooltip; }
    void setIconTooltip(const QString& value) { assign(m_iconTooltip, value); }
    QString getAdditionalValueString() const { return m_additionalValueString; }
    void setAdditionalValueString(const QString& value) { assign(m_additionalValueString, value); }
    bool isEntryVisible() const { return m_entryVisible; }
    void setEntryVisible(bool value) { assign(m_entryVisible, value); }

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    int m_kind = 1;
    QString m_caption;
    QString m_valueString;
    EValueColorType m_valueStringColor = DEFAULT;
    QString m_tooltip;
    bool m_progressBarSwitchedOn = false;
    QColor m_progressBarColor;
    double m_progressBarValue = 0.0;
    ESeparatorType m_separatorType = NONE;
    bool m_changeHighlight = false;
    bool m_showButton = false;
    QString m_iconSource;
    QString m_iconTooltip;
    QString m_additionalValueString;
    bool m_entryVisible = true;
    std::set<int> m_values;
};

}  // namespace marok::game
