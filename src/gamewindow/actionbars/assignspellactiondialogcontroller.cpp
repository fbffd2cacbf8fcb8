/*
 * Drives the dialog that puts a spell, together with its parameter text, on an action button. The
 * selected id and the parameters are the shared state: opening sets both, choosing another spell
 * drops the old parameters, and closing clears both. Name, formula, icon and hints are looked up
 * in the storage at each read, while the row comes from the filtered list. Apply sends button,
 * spell and parameters out by signal.
 */
#include "gamewindow/actionbars/assignspellactiondialogcontroller.h"

#include "game/spellinfostorage.h"
#include "shared/images/imageurls.h"

#include <QtDebug>

namespace marok::gamewindow {

const QUrl TAssignSpellActionDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml"));

TAssignSpellActionDialogController::TAssignSpellActionDialogController(game::TSpellInfoStorage* pSpellInfoStorage,
                                                                       quint8 actionBarId, QQmlEngine* pEngine,
                                                                       QQuickItem* pParentItem)
    : TAssignActionDialogControllerBase(actionBarId, DIALOG_URL, pEngine, pParentItem)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_spellListProxy(pSpellInfoStorage)
{
}

TAssignSpellActionDialogController::~TAssignSpellActionDialogController() = default;

void TAssignSpellActionDialogController::openForButton(TActionButtonID buttonId)
{
    // Stays 0 when the filtered list has no rows; the dialog then opens without a selection and
    // Apply does nothing.
    quint16 firstSpell = 0;
    if (m_spellListProxy.rowCount() > 0)
        firstSpell = quint16(m_spellListProxy.index(0, 0).data(TSpellListDataModel::SpellIdRole).toUInt());
    openWithAction(buttonId, firstSpell, QString());
}

void TAssignSpellActionDialogController::openWithAction(TActionButtonID buttonId, quint16 spell,
                                                        const QString& parameters)
{
    closeDialog();
    // Spell and parameters are in place before the dialog is made, as no change signal is emitted
    // here.
    m_selectedSpell = spell;
    m_parameters = parameters;
    openFreshDialog(buttonId);
}

void TAssignSpellActionDialogController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_spellListProxy.setPlayerDataSource(pGameSession);
}

std::optional<game::TSpellInfo> TAssignSpellActionDialogController::selectedSpellInfo() const
{
    return m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_selectedSpell) : std::nullopt;
}

uint TAssignSpellActionDialogController::getSpellListIndex() const
{
    for (int row = 0; row < m_spellListProxy.rowCount(); ++row)
        if (m_spellListProxy.index(row, 0).data(TSpellListDataModel::SpellIdRole).toUInt() == m_selectedSpell)
            return uint(row);
    // A selected spell that the filter hides has no row, though its name and icon can still be
    // found. The result is then the largest uint, 4294967295 for 32 bits.
    return uint(-1);
}

QString TAssignSpellActionDialogController::getSpellName() const
{
    const auto info = selectedSpellInfo();
    return info ? info->name : QString();
}

QString TAssignSpellActionDialogController::getSpellFormula() const
{
    const auto info = selectedSpellInfo();
    return info ? info->formula : QString();
}

QString TAssignSpellActionDialogController::getSpellIconUrl() const
{
    const auto info = selectedSpellInfo();
    return info ? shared::spellIconImageUrl(info->iconIndex) : QString();
}

QString TAssignSpellActionDialogController::getSpellParameterHints() const
{
    const auto info = selectedSpellInfo();
    return info ? info->parameterHints : QString();
}

bool TAssignSpellActionDialogController::getSpellNeedsParameters() const
{
    // Derived from the hint text: a spell without hints takes no parameters, and neither does an
    // unknown one.
    return !getSpellParameterHints().isEmpty();
}

void TAssignSpellActionDialogController::setShowOnlyKnownSpells(bool show)
{
    if (m_showOnlyKnownSpells == show)
        return;
    m_showOnlyKnownSpells = show;
    // The proxy's switch has the opposite sense, hence the negation. It is set before the signals
    // so that QML reads rows of the new filter.
    m_spellListProxy.setShowUnknownSpells(!show);
    // The spell itself stays the same, but its row may have moved or gone, and spellListIndex is
    // notified by this signal.
    Q_EMIT selectedSpellChanged();
    Q_EMIT spellFilterChanged();
}

QVariant TAssignSpellActionDialogController::getSpellListModel() const
{
    // The cast is needed because this getter is const and the proxy is a direct member, while QML
    // takes a plain QObject pointer.
    return QVariant::fromValue<QObject*>(const_cast<TSpellListDataModelSortFilterProxy*>(&m_spellListProxy));
}

void TAssignSpellActionDialogController::spellSelected(uint SpellEnumId)
{
    // Ids come from QML: only spells of the table can be chosen.
    if (SpellEnumId > 0xFFFF || game::getStaticSpellInfoMap().count(quint16(SpellEnumId)) == 0) {
        // Testing the range before the cast keeps 65537 from passing as spell 1.
        qWarning() << "Assign spell: no spell" << SpellEnumId;
        return;
    }
    // Choosing the same spell again leaves its parameters alone.
    if (quint16(SpellEnumId) == m_selectedSpell)
        return;
    m_selectedSpell = quint16(SpellEnumId);
    // The parameters belonged to the previous spell.
    m_parameters.clear();
    Q_EMIT selectedSpellChanged();
}

void TAssignSpellActionDialogController::onApplyClicked(const QString& Parameters)
{
    if (m_selectedSpell == 0)
        return;
    m_parameters = Parameters;
    Q_EMIT selectedSpellChanged();
    Q_EMIT requestAssignSpell(getButtonId(), m_selectedSpell, m_parameters);
}

void TAssignSpellActionDialogController::onOkClicked(const QString& Parameters)
{
    // Apply runs before the close, which resets the spell to 0 and would leave nothing to assign.
    onApplyClicked(Parameters);
    onCloseClicked();
}

void TAssignSpellActionDialogController::onCloseClicked()
{
    m_selectedSpell = 0;
    m_parameters.clear();
    closeDialog();
}

}  // namespace marok::gamewindow
