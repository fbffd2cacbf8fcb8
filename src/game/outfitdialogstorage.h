#pragma once

#include "config/characterconfigurationbase.h"
#include "game/selectoutfitdialogdata.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::game {

// The outfit presets of the session's character, one list for customising the character and
// one for show-off sockets, and the data of the outfit dialogs the server opened last. The
// presets are the per-character section "outfitdialog"; the storage does not look inside them.
class TOutfitDialogStorage : public marok::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TOutfitDialogStorage(QObject* pParent = nullptr);
    ~TOutfitDialogStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    // Replaces both lists by the objects of the section's arrays; anything else is skipped.
    void fromJson(const QJsonObject& section) override;

    // The outfit dialog controller edits the lists in place and then emits their signal.
    std::vector<QJsonObject>& customiseCharacterPresets() { return m_customiseCharacterPresets; }
    std::vector<QJsonObject>& configureShowOffSocketPresets() { return m_configureShowOffSocketPresets; }

    std::shared_ptr<TSelectOutfitDialogData> getSelectOutfitDialogData() const { return m_pSelectOutfitDialogData; }
    void setSelectOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> pData);
    std::shared_ptr<TConfigureBossPodiumData> getBossPodiumDialogData() const { return m_pBossPodiumDialogData; }
    void setBossPodiumDialogData(std::shared_ptr<TConfigureBossPodiumData> pData);

Q_SIGNALS:
    void customizeCharacterPresetsChanged();
    void configureShowOffSocketPresetsChanged();

private:
    std::vector<QJsonObject> m_customiseCharacterPresets;
    std::vector<QJsonObject> m_configureShowOffSocketPresets;
    std::shared_ptr<TSelectOutfitDialogData> m_pSelectOutfitDialogData = std::make_shared<TSelectOutfitDialogData>();
    std::shared_ptr<TConfigureBossPodiumData> m_pBossPodiumDialogData = std::make_shared<TConfigureBossPodiumData>();
};

}  // namespace marok::game
