#pragma once

#include "gameactions/dialogactions.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "qmlcomponents/marokenumsqmltype.h"

#include <QUrl>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// The outcome of a fusion or a transfer at the exaltation forge: the object that went in, the one
// that came out, and the bonus that applied. The forge dialog holds it, shows it for each result
// and hands it the session whose forge costs it reads; a new result replaces the one shown.
class TExaltationResultDialogController : public TDialogControllerBase
{
    Q_OBJECT
    using EFusionBonusEffect = marok::qmlcomponents::TMarokEnumsQmlType::EFusionBonusEffect;
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool isFusion READ isFusion CONSTANT)
    Q_PROPERTY(bool wasSuccessful READ wasSuccessful CONSTANT)
    Q_PROPERTY(ushort inputObjectTypeId READ inputObjectTypeId CONSTANT)
    Q_PROPERTY(uchar inputObjectUpgradeTier READ inputObjectUpgradeTier CONSTANT)
    Q_PROPERTY(ushort resultObjectTypeId READ resultObjectTypeId CONSTANT)
    Q_PROPERTY(uchar resultObjectUpgradeTier READ resultObjectUpgradeTier CONSTANT)
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EFusionBonusEffect fusionBonus READ fusionBonus CONSTANT)
    Q_PROPERTY(uchar dustCost READ dustCost CONSTANT)
    Q_PROPERTY(uchar coreCount READ coreCount CONSTANT)
    Q_PROPERTY(qulonglong goldCost READ goldCost CONSTANT)
    Q_PROPERTY(ushort bonusObjectTypeId READ bonusObjectTypeId CONSTANT)
    Q_PROPERTY(uchar bonusObjectUpgradeTier READ bonusObjectUpgradeTier CONSTANT)

public:
    static const QUrl DIALOG_URL;
    // Read without a session.
    static constexpr uchar UNKNOWN_DUST_COST = 255;

    TExaltationResultDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                      QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TExaltationResultDialogController() override;

    void setGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    void createDialogItem() override;

    bool smoothTextureFiltering() const;
    bool isFusion() const { return m_result.isFusion; }
    bool wasSuccessful() const { return m_result.wasSuccessful; }
    ushort inputObjectTypeId() const { return m_result.inputObjectTypeId; }
    uchar inputObjectUpgradeTier() const { return m_result.inputObjectUpgradeTier; }
    ushort resultObjectTypeId() const { return m_result.resultObjectTypeId; }
    uchar resultObjectUpgradeTier() const { return m_result.resultObjectUpgradeTier; }
    // A bonus outside the enumeration reads as none.
    EFusionBonusEffect fusionBonus() const;
    // The forge's fusion dust cost, looked up at each read.
    uchar dustCost() const;
    // The core count of the bonus text, capped at 255.
    uchar coreCount() const;
    // The forge's fusion price of the input object's classification and tier, looked up at each
    // read; 0 for an object without classification, a pair the forge does not price, or no session.
    qulonglong goldCost() const;
    ushort bonusObjectTypeId() const { return m_result.bonusObjectTypeId; }
    uchar bonusObjectUpgradeTier() const { return m_result.bonusObjectUpgradeTier; }

public Q_SLOTS:
    // Replaces a result shown before and starts the view afresh.
    void showDialog(const marok::exaltation::TExaltationResultInfo& ResultInfo);
    // Closes the dialog; every field reads 0 afterwards.
    void requestClose();

private:
    using TDialogControllerBase::showDialog;

    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    marok::exaltation::TExaltationResultInfo m_result;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
};

}  // namespace marok::gamewindow
