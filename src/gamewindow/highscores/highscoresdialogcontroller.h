#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

class QAbstractListModel;

namespace shared {
class IClockService;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::highscores {
class THighscoresData;
class THighscoresStorage;
struct THighscoresRequest;
}  // namespace marok::highscores

namespace marok::gamewindow {

// The highscores dialog: one page of a server-side highscore list with the filters it was made
// with. The player chooses world, world types, protection category, vocation and category, moves
// between pages and jumps to the own character's page; every request shows the loading image
// until the server answers.
class THighscoresDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld WRITE setIndexOfSelectedWorld NOTIFY
                   indexOfSelectedWorldChanged)
    Q_PROPERTY(QStringList availableProtectionCategories READ availableProtectionCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedProtectionCategory READ indexOfSelectedProtectionCategory WRITE
                   setIndexOfSelectedProtectionCategory NOTIFY indexOfSelectedProtectionCategoryChanged)
    Q_PROPERTY(QStringList availableVocations READ availableVocations NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedVocation READ indexOfSelectedVocation WRITE setIndexOfSelectedVocation NOTIFY
                   indexOfSelectedVocationChanged)
    Q_PROPERTY(QStringList availableCategories READ availableCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedCategory READ indexOfSelectedCategory WRITE setIndexOfSelectedCategory NOTIFY
                   indexOfSelectedCategoryChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)
    Q_PROPERTY(marok::highscores::THighscoresData* highscoreData READ highscoreData NOTIFY dataChanged)
    Q_PROPERTY(QObject* worldTypeModel READ worldTypeModel CONSTANT)
    Q_PROPERTY(bool showLoyaltyTitle READ showLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(EValueType valueType READ valueType NOTIFY dataChanged)
    Q_PROPERTY(QString dataActualisationText READ dataActualisationText NOTIFY dataChanged)

public:
    enum EValueType { Skill = 0, Points = 1, Score = 2 };
    Q_ENUM(EValueType)

    static const QUrl DIALOG_URL;
    static constexpr int OPEN_HIGHSCORES_ACTION = 285;
    // The storage's error code of a connection or database error.
    static constexpr int CONNECTION_OR_DATABASE_ERROR = 1;

    THighscoresDialogController(std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* pEngine,
                                QQuickItem* pParentItem);
    ~THighscoresDialogController() override;

    // The new session, or none: the open dialog goes either way.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    void createDialogItem() override;

    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool dataAvailable() const { return m_dataAvailable; }
    QStringList availableWorlds() const;
    int indexOfSelectedWorld() const { return m_indexOfSelectedWorld; }
    void setIndexOfSelectedWorld(int index);
    QStringList availableProtectionCategories() const;
    int indexOfSelectedProtectionCategory() const { return m_indexOfSelectedProtectionCategory; }
    void setIndexOfSelectedProtectionCategory(int index);
    QStringList availableVocations() const;
    int indexOfSelectedVocation() const { return m_indexOfSelectedVocation; }
    void setIndexOfSelectedVocation(int index);
    QStringList availableCategories() const;
    int indexOfSelectedCategory() const { return m_indexOfSelectedCategory; }
    void setIndexOfSelectedCategory(int index);
    int selectedPage() const;
    int totalPages() const;
    int selectedIndex() const;
    marok::highscores::THighscoresData* highscoreData() const { return m_pHighscoreData.get(); }
    QObject* worldTypeModel() const;
    bool showLoyaltyTitle() const;
    EValueType valueType() const;
    QString dataActualisationText() const;
    const std::vector<int>& selectedWorldTypes() const { return m_selectedWorldTypes; }

    Q_INVOKABLE void requestClose();
    // Adds the world type to the selection or takes it out; types outside 0..4 are refused.
    Q_INVOKABLE void toggleSelectedWorldType(int RawWorldType);

Q_SIGNALS:
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void dataChanged();
    void indexOfSelectedWorldChanged();
    void indexOfSelectedProtectionCategoryChanged();
    void indexOfSelectedVocationChanged();
    void indexOfSelectedCategoryChanged();

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;
    // Opens on the open-highscores action; other actions are ignored.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void applyFilters();

private:
    class TWorldTypeModel;

    std::shared_ptr<highscores::THighscoresStorage> storage() const;
    void onHighScoresUpdated();
    void onHighScoresError();
    void rebuildWorldTypeModel();
    void setShowLoadingComponent(bool show);
    void setDataAvailable(bool available);
    // Sends the request of a page or filter control: the loading image shows whenever a request
    // goes out, and an answer ends it.
    void sendRequest(const highscores::THighscoresRequest& request);
    // A request for `page` with the chosen filters.
    highscores::THighscoresRequest chosenRequest(int page) const;
    QString chosenWorld() const;
    int chosenVocation() const;
    int chosenCategory() const;
    int chosenProtectionCategory() const;

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_storageConnections;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_showLoadingComponent = true;
    bool m_dataAvailable = true;
    std::unique_ptr<highscores::THighscoresData> m_pHighscoreData;
    std::unique_ptr<TWorldTypeModel> m_pWorldTypeModel;
    int m_indexOfSelectedWorld = -1;
    int m_indexOfSelectedProtectionCategory = -1;
    int m_indexOfSelectedVocation = -1;
    int m_indexOfSelectedCategory = -1;
    std::vector<int> m_selectedWorldTypes;
};

using THighscoresDialogPart = TControllerPart<THighscoresDialogController>;

// Makes the controller's value types known to QML properties; once per process is enough, more
// calls do nothing.
void registerHighscoresMetaTypes();

// The highscores dialog, opened by the client router's open-highscores action.
std::unique_ptr<THighscoresDialogPart> createHighscoresDialogPart(const TFeaturePartContext& context,
                                                                  std::shared_ptr<::shared::IClockService> pClock);

}  // namespace marok::gamewindow
