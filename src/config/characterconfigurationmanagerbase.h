#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace marok::config {
class ICharacterConfigurationBase;
class TActionBarOptions;
class TSidebarOptions;
}  // namespace marok::config
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::config {

// Reads and writes the settings sections of one character, one JSON file per section in a
// directory named after the character. It sees the sections through their common interface:
// the typed sections belong to components above this one, and TCharacterConfigurationManager
// (with the session) holds them.
class TCharacterConfigurationManagerBase : public QObject
{
    Q_OBJECT

public:
    TCharacterConfigurationManagerBase(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                       std::shared_ptr<TSidebarOptions> pSidebarOptions,
                                       std::shared_ptr<TActionBarOptions> pActionBarOptions,
                                       QObject* pParent = nullptr);
    ~TCharacterConfigurationManagerBase() override;

    std::shared_ptr<TSidebarOptions> getSidebarOptions() const { return m_pSidebarOptions; }
    std::shared_ptr<TActionBarOptions> getActionBarOptions() const { return m_pActionBarOptions; }

    using TTextMessageActionFactory = std::function<std::shared_ptr<marok::gameactions::IGameAction>(const QString&)>;

    // The owner hands over the fourteen sections as their common interface, since this layer cannot
    // see the concrete classes; each takes its place by its key. Until all fourteen keys are there
    // the manager neither reads nor writes, and it makes no connections. What each section holds now
    // is kept as its defaults, applied before another character's files.
    void setSections(const std::vector<std::shared_ptr<ICharacterConfigurationBase>>& sections);
    // Builds the on-screen message for a failed directory (the action lives in a higher layer).
    void setTextMessageActionFactory(TTextMessageActionFactory factory);

    // Writes the current character's settings; nothing while no character is loaded or nothing changed.
    virtual void saveConfiguration();
    virtual void loadConfigurationForCharacter(quint32 characterId);
    virtual bool isConfigurationLoaded() const;
    // Reads the current character's files again (after a backup was restored over them);
    // nothing while no character is loaded.
    void reloadConfigurationFromDisk();

public Q_SLOTS:
    void onConfigurationChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();

protected:
    quint32 getCharacterId() const { return m_characterId; }

private:
    bool prepareCharacterDirectory(const QString& errorText);
    // On screen through the text-message action, and in the log.
    void tellThePlayer(const QString& text);
    void loadSection(ICharacterConfigurationBase& section, const QJsonObject& defaults);
    // False when the file could not be written.
    bool saveSection(const ICharacterConfigurationBase& section);
    QString getSectionPath(const ICharacterConfigurationBase& section) const;

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TActionBarOptions> m_pActionBarOptions;
    // In read and write order; empty until all fourteen are given.
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_sections;
    std::vector<QJsonObject> m_sectionDefaults;
    TTextMessageActionFactory m_textMessageActionFactory;
    quint32 m_characterId = 0;
    bool m_loaded = false;
    bool m_changed = false;
    // Whether the current run of failed section writes has been told to the player.
    bool m_writeFailureTold = false;
};

}  // namespace marok::config
