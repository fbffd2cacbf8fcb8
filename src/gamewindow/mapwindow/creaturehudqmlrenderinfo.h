/*
 * Exposes one creature's HUD record to QML as read-only properties. The getters work on the single
 * stored record and cache nothing, so a value is right as soon as update has stored the record,
 * and the notify signals only tell bindings to read again. C++ feeds it through update; QML reads
 * the properties and, for the extra icons, the rows of the child model.
 */
#pragma once

#include "game/creaturehudrenderinfo.h"
#include "gamewindow/mapwindow/creatureothericonmodel.h"

#include <QColor>
#include <QObject>
#include <QStringList>

namespace marok::worldmap {

// What one creature's HUD item binds to: the creature's record as Qt properties. A new record
// announces only the properties whose inputs changed.
class TCreatureHUDQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName NOTIFY nameChanged)
    Q_PROPERTY(double healthPercent READ getHealthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ getManaPercent NOTIFY manaPercentChanged)
    Q_PROPERTY(double manaShieldPercent READ getManaShieldPercent NOTIFY manaShieldPercentChanged)
    Q_PROPERTY(QColor healthColor READ getHealthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ getShowCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ getShowHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ getShowManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showManaShieldBar READ getShowManaShieldBar NOTIFY showManaShieldBarChanged)
    Q_PROPERTY(bool showBars READ getShowBars NOTIFY showBarsChanged)
    Q_PROPERTY(bool showArcs READ getShowArcs NOTIFY showArcsChanged)
    Q_PROPERTY(double arcDistance READ getArcDistance NOTIFY showArcsChanged)
    Q_PROPERTY(double arcOpacity READ getArcOpacity NOTIFY showArcsChanged)
    Q_PROPERTY(unsigned int arcWidth READ getArcWidth NOTIFY showArcsChanged)
    Q_PROPERTY(double arcHeight READ getArcHeight NOTIFY showArcsChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(
        QStringList horizontalCreatureIcons READ getHorizontalCreatureIcons NOTIFY horizontalCreatureIconsChanged)
    Q_PROPERTY(QStringList verticalCreatureIcons READ getVerticalCreatureIcons NOTIFY verticalCreatureIconsChanged)
    Q_PROPERTY(QObject* creatureOtherIcons READ getCreatureOtherIcons CONSTANT)
    Q_PROPERTY(bool isFiendishMonster READ isFiendishMonster NOTIFY fiendishMonsterChanged)

public:
    explicit TCreatureHUDQmlRenderInfo(QObject* pParent = nullptr);
    ~TCreatureHUDQmlRenderInfo() override;

    // Emits its signals before it returns, so directly connected handlers run inside this call and
    // already see the new record.
    void update(const TCreatureHUDRenderInfo& info);
    // A reference to the stored record: the next update changes what it shows.
    const TCreatureHUDRenderInfo& getRenderInfo() const { return m_info; }

    QString getName() const { return m_info.name; }
    // The record holds percent, QML gets a fraction: 45 becomes 0.45. Mana and mana shield follow
    // the same rule.
    double getHealthPercent() const { return m_info.healthPercent / 100.0; }
    double getManaPercent() const { return m_info.manaPercent / 100.0; }
    double getManaShieldPercent() const { return m_info.manaShieldPercent / 100.0; }
    // Computed on each read from the health, the bar switch, the upper floor flag and the
    // brightness; a new input needs its own check in update.
    QColor getHealthColor() const;
    // The record's switches are numbers; whatever is not zero counts as on.
    bool getShowCreatureName() const { return m_info.showCreatureName != 0; }
    bool getShowHealthBar() const { return m_info.showHealthBar != 0; }
    bool getShowManaBar() const { return m_info.showManaBar != 0; }
    bool getShowManaShieldBar() const { return m_info.showManaShieldBar != 0; }
    bool getShowBars() const { return m_info.showBars != 0; }
    bool getShowArcs() const { return m_info.showArcs != 0; }
    double getArcDistance() const { return m_info.arcDistance; }
    double getArcOpacity() const { return m_info.arcOpacity; }
    unsigned int getArcWidth() const { return m_info.arcWidth; }
    double getArcHeight() const { return m_info.arcHeight; }
    float getScaleFactor() const { return m_info.scaleFactor; }
    // Built anew on each call, in the order party, player killer, summon, or with the speech image
    // alone.
    QStringList getHorizontalCreatureIcons() const;
    QStringList getVerticalCreatureIcons() const;
    // Constant for QML: the model object stays the same and only its rows change, which the model
    // itself reports.
    QObject* getCreatureOtherIcons() const { return m_pOtherIcons; }
    // The same model with its real type, for C++ callers.
    TCreatureOtherIconModel* otherIconModel() const { return m_pOtherIcons; }
    bool isFiendishMonster() const;

Q_SIGNALS:
    void nameChanged();
    void healthPercentChanged();
    void manaPercentChanged();
    void manaShieldPercentChanged();
    // Also sent when the health bar is switched, since that decides which health the colour stands
    // for.
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void showManaShieldBarChanged();
    void showBarsChanged();
    // Serves the arc switch and the four arc measures together.
    void showArcsChanged();
    void scaleFactorChanged();
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    // Sent with every change of the icons, even when the answer stays the same.
    void fiendishMonsterChanged();

private:
    // Reads m_info, so it must run after update has stored the new record.
    void rebuildOtherIcons();

    TCreatureHUDRenderInfo m_info;
    // Created in the constructor as a child of this object, which deletes it.
    TCreatureOtherIconModel* m_pOtherIcons;
};

// The colour of a HUD's name and health: grey under an upper floor, else the health bar's colour
// (full health's while the bar is off), darkened by the brightness at the creature.
QColor creatureHUDHealthColor(const TCreatureHUDRenderInfo& info);

}  // namespace marok::worldmap
