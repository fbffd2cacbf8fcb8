/*
 * Declares the controller between the passive ability dialog in QML and the code that stores
 * button assignments. QML reads the properties and calls the slots, while the chosen ability
 * leaves through a signal carrying the button id. The three properties that depend on the
 * selection share one notify signal, and the list model is constant because the same proxy serves
 * for the controller's whole life.
 */
#pragma once

#include "game/passiveabilityinfostorage.h"
#include "gamewindow/actionbars/assignactiondialogcontrollerbase.h"
#include "gamewindow/actionbars/passiveabilitylistmodel.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// Chooses a passive ability for a button.
class TAssignPassiveAbilityActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint passiveAbilityListIndex READ getPassiveAbilityListIndex NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityName READ getPassiveAbilityName NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityIconUrl READ getPassiveAbilityIconUrl NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QVariant passiveAbilityListModel READ getPassiveAbilityListModel CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TAssignPassiveAbilityActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TAssignPassiveAbilityActionDialogController() override;

    // Opens with the first ability of the list.
    void openForButton(TActionButtonID buttonId) override;
    // Takes the ability as given, without the table check that passiveAbilitySelected makes.
    void openWithAction(TActionButtonID buttonId, quint8 ability);
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    uint getPassiveAbilityListIndex() const;
    QString getPassiveAbilityName() const;
    QString getPassiveAbilityIconUrl() const;
    QVariant getPassiveAbilityListModel() const;
    quint8 getSelectedPassiveAbility() const { return m_selectedPassiveAbility; }
    TPassiveAbilityListDataModelSortFilterProxy& passiveAbilityListProxy() { return *m_pProxy; }

Q_SIGNALS:
    void selectedPassiveAbilityChanged();
    // Emitted on Apply and OK, never with ability 0. The button type is fully qualified because
    // moc records the signature as it is written.
    void requestAssignPassiveAbility(marok::gamewindow::TActionButtonID ButtonId, quint8 PassiveAbility);

public Q_SLOTS:
    void passiveAbilitySelected(uint PassiveAbilityEnumId);
    void onApplyClicked();
    void onOkClicked();
    void onCloseClicked() override;

private:
    // Empty without a storage or for an ability it does not know.
    std::optional<game::TPassiveAbilityInfo> selectedPassiveAbilityInfo() const;

    // Not owned and may be null: name and icon are then empty, and so is the list.
    game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    // Declared before m_pProxy, whose construction takes this pointer.
    std::shared_ptr<TPassiveAbilityListDataModel> m_pModel;
    std::unique_ptr<TPassiveAbilityListDataModelSortFilterProxy> m_pProxy;
    // 0 means that nothing is selected.
    quint8 m_selectedPassiveAbility = 0;
};

}  // namespace marok::gamewindow
