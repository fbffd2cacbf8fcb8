#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::tutorial {

class TTutorialProgressUploader;

// Reacts to the tutorial's own actions: reports progress (and the end of the tutorial for the
// character), and switches the client into and out of tutorial mode.
class TTutorialSessiondumpGameActionHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* TUTORIAL_END = "TutorialEnd";

    TTutorialSessiondumpGameActionHandler(std::shared_ptr<TTutorialProgressUploader> pUploader, QString characterName,
                                          QObject* pParent = nullptr);
    ~TTutorialSessiondumpGameActionHandler() override;

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void handleTutorialProgress(const QString& progress);
    void handleTutorialMode(bool enabled);

    std::shared_ptr<TTutorialProgressUploader> m_pUploader;
    QString m_characterName;
};

}  // namespace marok::tutorial
