/*
 * Declares the controller behind the spell dialog: QML reads the selection through properties,
 * changes it through slots, and the result leaves as a signal. The properties about the selected
 * spell share one notify signal, so a single emit refreshes them together. The known-spells switch
 * has its own signal and is writable from QML. The list model is constant, since filtering changes
 * the rows inside the proxy and not the proxy itself.
 */
#pragma once

#include "game/spelltable.h"
#include "gamewindow/actionbars/assignactiondialogcontrollerbase.h"
#include "gamewindow/spelllist/spelllistmodels.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::game {
class IGameSession;
class TSpellInfoStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// Chooses a spell, with its parameters, for a button.
class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint spellListIndex READ getSpellListIndex NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellName READ getSpellName NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellFormula READ getSpellFormula NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellIconUrl READ getSpellIconUrl NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameterHints READ getSpellParameterHints NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameters READ getSpellParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool spellNeedsParameters READ getSpellNeedsParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(
        bool showOnlyKnownSpells READ getShowOnlyKnownSpells WRITE setShowOnlyKnownSpells NOTIFY spellFilterChanged)
    Q_PROPERTY(QVariant spellListModel READ getSpellListModel CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TAssignSpellActionDialogController(game::TSpellInfoStorage* pSpellInfoStorage, quint8 actionBarId,
                                       QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TAssignSpellActionDialogController() override;

    // Opens with the first spell of the list and no parameters.
    void openForButton(TActionButtonID buttonId) override;
    // The spell is taken as given, without the table check of spellSelected.
    void openWithAction(TActionButtonID buttonId, quint16 spell, const QString& parameters);
    // The list follows the known spells of the session's player.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    uint getSpellListIndex() const;
    QString getSpellName() const;
    QString getSpellFormula() const;
    QString getSpellIconUrl() const;
    QString getSpellParameterHints() const;
    QString getSpellParameters() const { return m_parameters; }
    bool getSpellNeedsParameters() const;
    bool getShowOnlyKnownSpells() const { return m_showOnlyKnownSpells; }
    // Also announces the selected spell as changed, because its row depends on the filter.
    void setShowOnlyKnownSpells(bool show);
    QVariant getSpellListModel() const;

    quint16 getSelectedSpell() const { return m_selectedSpell; }
    TSpellListDataModelSortFilterProxy& spellListProxy() { return m_spellListProxy; }

Q_SIGNALS:
    void selectedSpellChanged();
    void spellFilterChanged();
    // Emitted on Apply and OK, never with spell 0. Parameters holds the text exactly as the dialog
    // passed it.
    void requestAssignSpell(marok::gamewindow::TActionButtonID ButtonId, quint16 Spell, QString Parameters);

public Q_SLOTS:
    void spellSelected(uint SpellEnumId);
    void onApplyClicked(const QString& Parameters);
    void onOkClicked(const QString& Parameters);
    // Forgets spell and parameters as well as closing, so a caller that still needs them must read
    // them before.
    void onCloseClicked() override;

private:
    // Empty without a storage or for a spell it does not know.
    std::optional<game::TSpellInfo> selectedSpellInfo() const;

    // Not owned and may be null, in which case the texts about the spell are empty.
    game::TSpellInfoStorage* m_pSpellInfoStorage;
    // Held by value: the pointer given to QML by getSpellListModel is valid as long as this
    // controller.
    TSpellListDataModelSortFilterProxy m_spellListProxy;
    // 0 means that nothing is selected.
    quint16 m_selectedSpell = 0;
    // Belongs to m_selectedSpell and is cleared when another spell is chosen.
    QString m_parameters;
    // Outlives closing: the next opening finds the filter as it was left.
    bool m_showOnlyKnownSpells = true;
};

}  // namespace marok::gamewindow
