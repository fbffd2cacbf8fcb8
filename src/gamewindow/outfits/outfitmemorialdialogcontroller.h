/*
 * Declares a read-only view of one memorial data record for QML. Each property getter reads from
 * the single stored record, costs through a clamp and owner lists unchanged. The properties are
 * CONSTANT and have no notify signal, so an item that is already open does not learn of new data;
 * replacing the record therefore goes together with reopening the dialog, which
 * showOutfitMemorialDialog does. There is no path from here back to the server.
 */
#pragma once

#include "game/outfitmemorialdata.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QStringList>
#include <QUrl>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// The outfit memorial the server sends: what each stage of the golden and the token outfit
// costs and who owns it. It shows the last data it got and asks nothing.
class TOutfitMemorialDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int baseGoldenOutfitCost READ baseGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int oneAddonGoldenOutfitCost READ oneAddonGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int fullGoldenOutfitCost READ fullGoldenOutfitCost CONSTANT)
    Q_PROPERTY(QStringList baseGoldenOutfitOwners READ baseGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonGoldenOutfitOwners READ oneAddonGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullGoldenOutfitOwners READ fullGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(int baseTokenOutfitSilverToken READ baseTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int baseTokenOutfitGoldToken READ baseTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitSilverToken READ oneAddonTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitGoldToken READ oneAddonTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitSilverToken READ fullTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitGoldToken READ fullTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(QStringList baseTokenOutfitOwners READ baseTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonTokenOutfitOwners READ oneAddonTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullTokenOutfitOwners READ fullTokenOutfitOwners CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TOutfitMemorialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TOutfitMemorialDialogController() override;

    void createDialogItem() override;
    // Can be called repeatedly; each call drops the earlier session's connections before it adds
    // its own.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);

    // Costs past the range of int show as the largest int.
    int baseGoldenOutfitCost() const { return clamped(m_data.baseGoldenOutfitCost); }
    int oneAddonGoldenOutfitCost() const { return clamped(m_data.oneAddonGoldenOutfitCost); }
    int fullGoldenOutfitCost() const { return clamped(m_data.fullGoldenOutfitCost); }
    QStringList baseGoldenOutfitOwners() const { return m_data.baseGoldenOutfitOwners; }
    QStringList oneAddonGoldenOutfitOwners() const { return m_data.oneAddonGoldenOutfitOwners; }
    QStringList fullGoldenOutfitOwners() const { return m_data.fullGoldenOutfitOwners; }
    // Token outfits have two prices per stage, silver and gold tokens, each clamped on its own.
    int baseTokenOutfitSilverToken() const { return clamped(m_data.baseTokenOutfitSilverTokens); }
    int baseTokenOutfitGoldToken() const { return clamped(m_data.baseTokenOutfitGoldTokens); }
    int oneAddonTokenOutfitSilverToken() const { return clamped(m_data.oneAddonTokenOutfitSilverTokens); }
    int oneAddonTokenOutfitGoldToken() const { return clamped(m_data.oneAddonTokenOutfitGoldTokens); }
    int fullTokenOutfitSilverToken() const { return clamped(m_data.fullTokenOutfitSilverTokens); }
    int fullTokenOutfitGoldToken() const { return clamped(m_data.fullTokenOutfitGoldTokens); }
    QStringList baseTokenOutfitOwners() const { return m_data.baseTokenOutfitOwners; }
    QStringList oneAddonTokenOutfitOwners() const { return m_data.oneAddonTokenOutfitOwners; }
    QStringList fullTokenOutfitOwners() const { return m_data.fullTokenOutfitOwners; }

    // Lets the QML item ask for its own closing; the stored record is kept.
    Q_INVOKABLE void requestClose();

public Q_SLOTS:
    // Takes the record by value, so it can be moved into m_data without depending on the sender's
    // copy.
    void showOutfitMemorialDialog(marok::game::TOutfitMemorialData OutfitMemorialData);

private:
    // Static because it needs no controller state. A new cost getter should use it too, as the
    // record holds unsigned values and QML gets int.
    static int clamped(quint32 value);

    ::shared::TQtConnectionManager m_sessionConnections;
    // Held so that the session stays alive while this controller is connected to it.
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    // Holds only the latest record; before the first message it is value from the default
    // construction.
    marok::game::TOutfitMemorialData m_data;
};

}  // namespace marok::gamewindow
