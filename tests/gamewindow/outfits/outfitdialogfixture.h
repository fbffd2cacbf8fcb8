/*
 * Gives a test a translated window, a session double and its services, and opens a dialog by
 * storing its data and then raising the handler's signal. What the controller publishes in answer
 * is collected in m_published. A test creates its controller after SetUp, calls recordPublications
 * on it and connects it to m_pSession before opening anything, because the signal reaches only
 * what is connected by then. The controller has to be gone before TearDown releases the session.
 */
#pragma once

// The outfit dialogs with their real views over a session double whose outfit dialog storage
// the test fills, as the server's messages would.
#include "dialogviewfixture.h"
#include "gamesessiondouble.h"
#include "kitsessionservices.h"

#include "game/gamesessionmetainfo.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "gameactions/gameaction.h"

#include <memory>
#include <vector>

namespace marok::test {

class OutfitDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        // The appearances go into m_services before the session is built from it; derived fixtures
        // hand the same services to their controllers.
        useKitAppearances(m_services);
        m_pSession = std::make_shared<TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pDialogPlaceholder->setSize(QSizeF(900, 700));
        showWindow(QSize(900, 700));
    }

    void TearDown() override
    {
        m_pSession.reset();
        DialogViewTest::TearDown();
    }

    marok::game::TOutfitDialogStorage& storage() const { return *m_pSession->getOutfitDialogStorage(); }

    // What the server's outfit message leaves in the storage, then its signal.
    void openOutfitDialog(const marok::game::TSelectOutfitDialogData& data)
    {
        // The signal carries no data, so the storage must be filled before it is raised. Each
        // opening stores its own copy, and the caller's data is left alone.
        storage().setSelectOutfitDialogData(std::make_shared<marok::game::TSelectOutfitDialogData>(data));
        Q_EMIT m_pSession->getPlayerProtocolMessageHandler()->showSelectOutfitDialog();
    }

    void openBossPodiumDialog(const marok::game::TConfigureBossPodiumData& data)
    {
        storage().setBossPodiumDialogData(std::make_shared<marok::game::TConfigureBossPodiumData>(data));
        Q_EMIT m_pSession->getPlayerProtocolMessageHandler()->showConfigureBossPodiumDialog();
    }

    template <typename TController>
    void recordPublications(TController* pController)
    {
        // The lambda holds this fixture without a context object, so the controller must not
        // publish after the fixture is gone. The shared pointers keep the actions alive after the
        // dialog closes.
        QObject::connect(pController, &TController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_published.push_back(std::move(pAction));
                         });
    }

    TGameSessionServices m_services;
    std::shared_ptr<TGameSessionDouble> m_pSession;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

inline marok::game::TOutfitDialogEntry outfitEntry(quint16 lookType, const char* name,
                                                   marok::game::EOutfitType type = marok::game::OutfitTypeOwned,
                                                   quint8 addons = 0, qint32 offer = 0)
{
    marok::game::TOutfitDialogEntry entry;
    entry.lookType = lookType;
    entry.name = QString::fromLatin1(name);
    entry.type = type;
    entry.addons = addons;
    entry.storeOfferId = offer;
    return entry;
}

}  // namespace marok::test
