#pragma once

#include "gamewindow/inspect/inspectdialogcontrollerbase.h"

#include <QString>
#include <QUrl>

namespace marok::gamewindow {

// The inspection of a player, opened whenever the server sends one: the ten equipment slots
// and the outfit, the details of the chosen entry, and the ways on to the character information
// and the skill wheel.
class TInspectPlayerDialogController : public TInspectDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showCharacterInfoButton READ getShowCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    static const QUrl DIALOG_URL;
    static constexpr int EQUIPMENT_SLOT_COUNT = 10;
    static constexpr int CHARACTER_INFORMATION_PAGE = 2;

    TInspectPlayerDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TInspectPlayerDialogController() override;

    void createDialogItem() override;
    // True when the player inspects their own character.
    bool getShowCharacterInfoButton() const;
    quint32 inspectedPlayerId() const { return m_inspectedPlayerId; }

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);

public Q_SLOTS:
    // The ids the server cannot name (-1) or that do not fit count as none.
    void showDialog(std::vector<marok::gamewindow::TInspectObjectData> InspectObjectList, qint64 InspectedPlayerId);
    void closeDialog() override;
    void okButtonClicked();
    void openCharacterInfoClicked();
    void copyToClipboarClicked(const QString& Text);
    void openSkillWheelDialog();

private:
    using TDialogControllerBase::showDialog;
    QString ownCharacterName() const;

    quint32 m_inspectedPlayerId = 0;
};

// The eleven entries of a player inspection: the equipment slots 1 to 10, the later record of a
// slot winning, then the outfit of the last record. None for no records.
QList<QObject*> inspectPlayerEntries(const std::vector<TInspectObjectData>& records);

}  // namespace marok::gamewindow
