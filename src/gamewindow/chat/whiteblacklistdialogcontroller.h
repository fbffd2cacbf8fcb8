/*
 * Declares the dialog that edits the chat filter and the row objects its view binds to. The view
 * reads and writes the switches through properties, adds and removes rows through the invokable
 * methods, and edits a row directly through that row's own properties. All of this touches only
 * the members of the controller and its rows; the shared filter is read in openDialog and written
 * in onOkClicked.
 */
#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace marok::chat {
class TWhiteBlacklist;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// One editable row of the white or black list.
class TWhiteBlacklistQmlEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool permanently READ permanently WRITE setPermanently NOTIFY changed)
    Q_PROPERTY(bool editmodeEnabled READ editmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)

public:
    TWhiteBlacklistQmlEntry(QString name, bool permanently, bool editmodeEnabled);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool permanently() const { return m_permanently; }
    void setPermanently(bool permanently);
    bool editmodeEnabled() const { return m_editmodeEnabled; }
    void setEditmodeEnabled(bool enabled);

Q_SIGNALS:
    // Serves both the name and the permanence, so a change of either makes bindings on both read
    // again.
    void changed();
    // The misspelt name is the one the property declaration uses as its notifier, and handlers in
    // QML derive their names from it; renaming it means changing them all together.
    void edditmodeEnabledChanged();

private:
    QString m_name;
    bool m_permanently;
    bool m_editmodeEnabled;
};

// Edits the chat filter: the names of both lists and the five switches. Everything is copied
// from the filter on opening and written back only on OK.
class TWhiteBlacklistDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ blacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool whitelistActive READ whitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignoreYelling READ ignoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged)
    Q_PROPERTY(
        bool ignorePrivateMessages READ ignorePrivateMessages WRITE setIgnorePrivateMessages NOTIFY displayDataChanged)
    Q_PROPERTY(bool allowVips READ allowVips WRITE setAllowVips NOTIFY displayDataChanged)

public:
    static const QUrl DIALOG_URL;
    // handleGameAction compares an action's type with this number and ignores the others.
    static constexpr int OPEN_WHITE_BLACKLIST_ACTION = 154;

    // The filter may be null: the dialog then opens with empty lists, and OK writes nothing.
    TWhiteBlacklistDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                    std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);
    ~TWhiteBlacklistDialogController() override;

    void createDialogItem() override;
    void closeDialog() override;
    virtual void openDialog();

    bool blacklistActive() const { return m_blacklistActive; }
    void setBlacklistActive(bool active) { setFlag(m_blacklistActive, active); }
    bool whitelistActive() const { return m_whitelistActive; }
    void setWhitelistActive(bool active) { setFlag(m_whitelistActive, active); }
    bool ignoreYelling() const { return m_ignoreYelling; }
    void setIgnoreYelling(bool ignore) { setFlag(m_ignoreYelling, ignore); }
    bool ignorePrivateMessages() const { return m_ignorePrivateMessages; }
    void setIgnorePrivateMessages(bool ignore) { setFlag(m_ignorePrivateMessages, ignore); }
    bool allowVips() const { return m_allowVips; }
    void setAllowVips(bool allow) { setFlag(m_allowVips, allow); }

    // The controller owns these rows. The pointers must not be kept beyond closeDialog or the next
    // openDialog, as both schedule the rows for deletion.
    const QList<QObject*>& blacklistEntries() const { return m_blacklistEntries; }
    const QList<QObject*>& whitelistEntries() const { return m_whitelistEntries; }

    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

Q_SIGNALS:
    // One signal for all five switches: changing one makes the view read each of them again.
    // setFlag sends it only when a value really changes.
    void displayDataChanged();

public Q_SLOTS:
    void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);
    void onCancelClicked();
    void onOkClicked();
    virtual void onControllerFinished();

private:
    void setFlag(bool& flag, bool value);
    void addNewEntry(QList<QObject*>& entries, const char* sourceName);
    void removeEntryAtIndex(QList<QObject*>& entries, int RowIndex, const char* sourceName);
    void handEntriesToView(const QList<QObject*>& entries, const char* sourceName);
    void clearEntries();

    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    // These starting values show only when there is no filter; otherwise openDialog overwrites
    // them on each opening.
    bool m_blacklistActive = true;
    bool m_whitelistActive = true;
    bool m_ignoreYelling = false;
    bool m_ignorePrivateMessages = false;
    bool m_allowVips = false;
    // Holds TWhiteBlacklistQmlEntry objects as QObject pointers, the form in which QML takes a
    // list as a model. The code therefore casts each row back before using it.
    QList<QObject*> m_blacklistEntries;
    QList<QObject*> m_whitelistEntries;
};

using TWhiteBlacklistPart = TControllerPart<TWhiteBlacklistDialogController>;

std::unique_ptr<TWhiteBlacklistPart> createWhiteBlacklistPart(const TFeaturePartContext& context,
                                                              std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);

}  // namespace marok::gamewindow
