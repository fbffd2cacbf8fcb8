#pragma once

#include "gamewindow/analysers/huntingsessionsummary.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace marok::config {
class TCharacterConfigurationManager;
}
namespace marok::cyclopedia {
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TProgressStorage;
}  // namespace marok::cyclopedia
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gamewindow {

class THuntingSessionLinesModel;

// The sidebar widget that sums up the hunting session: its length, experience, loot and supply
// values with their balance, damage and healing, the kills and the loot. It keeps no figure of
// its own: every read goes through the session to the character's analyser storages. Its menu
// resets the session, shows the base experience, and copies or saves the summary.
class THuntingSessionWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY characterConfigurationChanged FINAL)
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString gainString READ gainString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString wasteString READ wasteString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(qlonglong gainWasteSum READ gainWasteSum NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString gainWasteSumString READ gainWasteSumString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString damageString READ damageString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString damagePerHourString READ damagePerHourString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString healingString READ healingString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString healingPerHourString READ healingPerHourString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QStringList lootedItems READ lootedItems NOTIFY lootedItemsChanged FINAL)
    Q_PROPERTY(QStringList killedMonsters READ killedMonsters NOTIFY killedMonstersChanged FINAL)
    // The same lines as rows for the view: a changed count redraws its own line, where a script
    // walk over a list property reads the whole list again for every line.
    Q_PROPERTY(QObject* lootedItemsModel READ lootedItemsModel CONSTANT FINAL)
    Q_PROPERTY(QObject* killedMonstersModel READ killedMonstersModel CONSTANT FINAL)

public:
    static const char* const WIDGET_URL;
    static constexpr int RESET_HUNTING_SESSION_ACTION = 252;

    THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~THuntingSessionWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    // Where the saved summaries go; without it the two save entries do nothing.
    void setMarokFileSystemHelper(std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper);

    bool showBaseXp() const;
    QString sessionLengthString() const;
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString gainString() const;
    QString wasteString() const;
    qlonglong gainWasteSum() const;
    QString gainWasteSumString() const;
    QString damageString() const;
    QString damagePerHourString() const;
    QString healingString() const;
    QString healingPerHourString() const;
    QStringList lootedItems() const;
    QStringList killedMonsters() const;
    QObject* lootedItemsModel() const;
    QObject* killedMonstersModel() const;

    Q_INVOKABLE void requestConfigurationContextMenu();

    // The session's figures now; nothing without a session.
    std::optional<THuntingSessionFigures> currentFigures() const;
    void toggleBaseXp();
    void copySummary();
    void saveSummaryAsText();
    void saveSummaryAsJson();

Q_SIGNALS:
    void gainOrWasteChanged();
    void lootedItemsChanged();
    void sessionLengthChanged();
    void damageOrHealingChanged();
    void killedMonstersChanged();
    void experienceChanged();
    void characterConfigurationChanged();

private:
    std::shared_ptr<config::TCharacterConfigurationManager> configurationManager() const;
    std::shared_ptr<cyclopedia::THuntingSessionStorage> huntingSession() const;
    std::shared_ptr<cyclopedia::TProgressStorage> progress() const;
    std::shared_ptr<cyclopedia::TGainWasteStorage> gainWaste() const;
    std::shared_ptr<cyclopedia::TImpactStorage> impact() const;
    void connectStorages();
    // The gain and waste storage names the looted object whose line changed, or every line.
    void onLootedItemsChanged(quint16 ChangedObjectType);
    void refreshLootedItemsModel();
    void refreshKilledMonstersModel();
    // The path in the log directory for a summary saved now; empty without a helper.
    QString exportFilePath(const QString& extension) const;

    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<THuntingSessionLinesModel> m_pLootedItemsModel;
    std::unique_ptr<THuntingSessionLinesModel> m_pKilledMonstersModel;
};

}  // namespace marok::gamewindow
