#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/skillwheel/skillwheellinememo.h"
#include "gamewindow/skillwheel/skillwheeltally.h"
#include "gamewindow/skillwheel/skillwheelviewdata.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "skillwheelgrid/skillwheelmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>
#include <memory>

namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
class TGameActionOpenOrUpdateSkillWheelDialog;
}  // namespace marok::gameactions

namespace marok::gamewindow {

class TMessageDialogController;

// The skill wheel dialog: one working copy of a wheel as the server sent it, changed by the
// player within the open mode and the promotion points, saved back as a whole, and turned into
// the records, summaries and information panels the view draws.
class TSkillWheelDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int totalSkillPoints READ totalSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(int spentSkillPoints READ spentSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EVocation vocation READ vocation NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> skillParameters READ skillParameters NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> largePerkParameters READ largePerkParameters NOTIFY dataChanged)
    Q_PROPERTY(QObject* selectedTileInformation READ selectedTileInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredTileInformation READ hoveredTileInformation CONSTANT)
    Q_PROPERTY(QObject* selectedLargePerkInformation READ selectedLargePerkInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredLargePerkInformation READ hoveredLargePerkInformation CONSTANT)
    Q_PROPERTY(bool isGridDirty READ isGridDirty NOTIFY dataChanged)
    Q_PROPERTY(bool canBeDecreased READ canBeDecreased NOTIFY dataChanged)
    Q_PROPERTY(bool canBeIncreased READ canBeIncreased NOTIFY dataChanged)
    Q_PROPERTY(bool isLocalPlayer READ isLocalPlayer NOTIFY dataChanged)
    // Whether OK sends the wheel (see maySave); the close question is asked only then.
    Q_PROPERTY(bool canBeSaved READ maySave NOTIFY dataChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY dataChanged)
    Q_PROPERTY(QObject* smallPerkSummeryModel READ smallPerkSummeryModel CONSTANT)
    Q_PROPERTY(QObject* largePerkSummeryModel READ largePerkSummeryModel CONSTANT)
    Q_PROPERTY(QObject* mediumPerkSummeryModel READ mediumPerkSummeryModel CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)

public:
    static const QUrl DIALOG_URL;
    // The character level from which a wheel exists, as the notice names it.
    static constexpr int SKILL_WHEEL_LEVEL = 51;
    // How long an answer to a save only updates the closed dialog.
    static constexpr int SAVE_ANSWER_WINDOW_MS = 1000;

    enum EOpenMode : int {
        SKILL_GIRD_OPEN_MODE_READ_ONLY = 0,
        SKILL_GIRD_OPEN_MODE_EDIT = 1,
        SKILL_GIRD_OPEN_MODE_ADD_POINTS = 2,
    };

    TSkillWheelDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TSkillWheelDialogController() override;

    // Closes the dialog and keeps the session; the wheel stays until the next one arrives.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    // Where the account's premium status is read; its changes reach premiumStatusChanged.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialogItem() override;

    int totalSkillPoints() const { return m_totalPoints; }
    int spentSkillPoints() const;
    marok::qmlcomponents::TMarokEnumsQmlType::EVocation vocation() const;
    QList<QObject*> skillParameters() const { return m_skillParameters; }
    QList<QObject*> largePerkParameters() const { return m_largePerkParameters; }
    QObject* selectedTileInformation() const { return m_selectedTile.pInformation.get(); }
    QObject* hoveredTileInformation() const { return m_hoveredTile.pInformation.get(); }
    QObject* selectedLargePerkInformation() const { return m_selectedQuarter.pInformation.get(); }
    QObject* hoveredLargePerkInformation() const { return m_hoveredQuarter.pInformation.get(); }
    bool isGridDirty() const;
    bool canBeDecreased() const { return m_openMode == SKILL_GIRD_OPEN_MODE_EDIT; }
    bool canBeIncreased() const;
    bool isLocalPlayer() const { return m_isLocalPlayer; }
    QString playerName() const { return m_playerName; }
    QObject* smallPerkSummeryModel() const { return m_pSmallPerkSummary.get(); }
    QObject* largePerkSummeryModel() const { return m_pLargePerkSummary.get(); }
    QObject* mediumPerkSummeryModel() const { return m_pMediumPerkSummary.get(); }
    bool isPremium() const;
    bool rendererSupportsGraphicEffects() const;

    // For the tests: the wheel as the player changed it, and whether a save is awaited.
    const ::skillwheel::TSkillWheelModel& workingWheel() const { return m_wheel; }
    bool isWheelValid() const { return m_valid; }
    bool isSaving() const { return m_saving; }
    int openMode() const { return m_openMode; }
    // Whether OK would send the wheel: the player's own, editable, within the budget and, when
    // points may only be added, nowhere below what the server holds.
    bool maySave() const;
    TMessageDialogController& questionDialog() const { return *m_pQuestionDialog; }
    TMessageDialogController& previewDialog() const { return *m_pPreviewDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dataChanged();
    void premiumStatusChanged();

public Q_SLOTS:
    void requestClose();
    void onGridTileRightClicked(int GridTileQML);
    void fillSkill(int GridTileQML);
    void addOneToSkill(int GridTileQML);
    void clearSkill(int GridTileQML);
    void removeOneFromSkill(int GridTileQML);
    void onGridTileSelected(int GridTileQML);
    void onGridTileHovered(int GridTileQML);
    void onLargePerkSelected(int QuarterQML);
    void onLargePerkHovered(int QuarterQML);
    void onOkClicked();
    void onResetClicked();
    void getPremiumClicked();
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void requestSkillWheelPreview();

private:
    struct TTileFocus
    {
        int tile = 0;
        bool set = false;
        std::unique_ptr<TTileInformation> pInformation;
    };
    struct TQuarterFocus
    {
        int quarter = 0;
        bool set = false;
        std::unique_ptr<TLargePerkInformation> pInformation;
    };

    void openOrUpdate(const marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog& action);
    void showNoSkillWheelNotice(bool offerPreview);
    void reset();
    void rebuild();
    void updateQmlLists();
    void clearQmlLists();
    void refreshInformation();
    // Runs a change of the points and, when it applied, rebuilds.
    template <typename TChange>
    void changePoints(const char* operation, int qmlTile, TChange change);
    void setTileFocus(TTileFocus& focus, int qmlTile);
    void setQuarterFocus(TQuarterFocus& focus, int quarter);
    int pointsLeft() const;
    int tilePoints(int tile) const;
    void stopSaving();

    std::unique_ptr<TMessageDialogController> m_pQuestionDialog;
    std::unique_ptr<TMessageDialogController> m_pPreviewDialog;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    bool m_saving = false;
    QTimer m_saveTimer;
    std::array<int, 36> m_savedPoints{};
    ::skillwheel::TSkillWheelModel m_wheel;
    bool m_valid = false;
    int m_totalPoints = 0;
    int m_openMode = SKILL_GIRD_OPEN_MODE_READ_ONLY;
    QList<QObject*> m_skillParameters;
    QList<QObject*> m_largePerkParameters;
    TTileFocus m_selectedTile;
    TTileFocus m_hoveredTile;
    TQuarterFocus m_selectedQuarter;
    TQuarterFocus m_hoveredQuarter;
    bool m_isLocalPlayer = false;
    QString m_playerName;
    std::unique_ptr<TPerkInfoModel> m_pSmallPerkSummary;
    std::unique_ptr<TPerkInfoModel> m_pLargePerkSummary;
    std::unique_ptr<TPerkInfoModel> m_pMediumPerkSummary;
    // What the rebuild reads of the wheel, the summaries' texts made so far and the rows of the
    // summary being built, kept from one rebuild to the next.
    TSkillWheelTally m_tally;
    TSkillWheelLineMemo<QString> m_summaryTexts;
    std::vector<TPerkInfo> m_summaryRows;
};

using TSkillWheelPart = TControllerPart<TSkillWheelDialogController>;

// The skill wheel dialog, publishing to and hearing the client's router, with the client's
// premium time.
std::unique_ptr<TSkillWheelPart> createSkillWheelPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
