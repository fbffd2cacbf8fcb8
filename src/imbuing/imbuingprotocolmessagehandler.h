/*
 * Declares the link between the server's imbuing messages and the client's dialog and tracker.
 * User interface code calls the request methods, each of which emits one send signal for the
 * outgoing side. Incoming messages reach the slots, which update a storage, emit a request signal
 * for the dialog, or both. The object shares ownership of its storages and services, so they live
 * at least as long as it does.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::imbuing {
class TImbuementDurationsStorage;
class TImbuingStorage;
}  // namespace marok::imbuing
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
// Declarations suffice because the messages appear here only as references; code that builds or
// reads one must include the generated protobuf header itself.
class GameclientMessageApplyClearingCharm;
class GameclientMessageApplyImbuement;
class GameclientMessageCloseImbuingDialog;
class GameclientMessageTrackImbuements;
class GameserverMessageCloseImbuingDialog;
class GameserverMessageDead;
class GameserverMessageImbuementDurations;
class GameserverMessageImbuingDialogRefresh;
class GameserverMessageShowMessageDialog;
}  // namespace marok::protobuf::protocol

namespace marok::imbuing {

// Keeps the imbuing dialog and the imbuement durations in step with the server.
class TImbuingProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TImbuingProtocolMessageHandler(
        std::shared_ptr<TImbuingStorage> pImbuingStorage,
        std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TImbuingProtocolMessageHandler() override;

    std::shared_ptr<TImbuingStorage> getImbuingStorage() const { return m_pImbuingStorage; }
    std::shared_ptr<TImbuementDurationsStorage> getImbuementDurationsStorage() const
    {
        return m_pImbuementDurationsStorage;
    }
    // May return null, since the constructor accepts a missing factory.
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    // May return null; imbued items are then created with a timestamp of 0.
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    // The imbuing dialog's and the tracker's requests.
    virtual void applyImbuement(unsigned char Slot, unsigned ImbuementID, bool UseProtectionCharm);
    virtual void applyClearingCharm(unsigned char Slot);
    virtual void closeImbuingDialog();
    // Carries the wanted state, not a toggle, so repeating a call with the same value asks for the
    // same thing again.
    virtual void trackImbuements(bool Track);

public Q_SLOTS:
    // Server messages, as the session's queue passes them. An imbued item in an inventory slot
    // outside 1..13 throws std::runtime_error "unhandled enum value" before the list changes.
    virtual void handleImbuingDialogRefreshMessage(
        const marok::protobuf::protocol::GameserverMessageImbuingDialogRefresh& Message);
    // Reacts only to the result kinds of imbuing and clearing; a message of another kind is
    // ignored here.
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    virtual void handleCloseImbuingDialogMessage(
        const marok::protobuf::protocol::GameserverMessageCloseImbuingDialog& Message);
    virtual void handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead& Message);
    // Replaces the whole list of imbued items and emits no signal of this class; listeners connect
    // to the durations storage.
    virtual void handleImbuementDurationsMessage(
        const marok::protobuf::protocol::GameserverMessageImbuementDurations& Message);

Q_SIGNALS:
    // One signal serves opening and updating, so the receiver decides by whether its dialog is
    // already open. The data is read from the imbuing storage, not from arguments.
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    // The text is the server's own, passed on unchanged and without the kind of result, so a
    // receiver cannot tell success from failure by type.
    void requestShowResultDialog(const QString& ResultMessage);
    // For this and the other send signals, the message lives only as long as the emitting call, so
    // a directly connected slot must finish with it or copy it.
    void sendApplyImbuement(const marok::protobuf::protocol::GameclientMessageApplyImbuement& Message);
    void sendApplyClearingCharm(const marok::protobuf::protocol::GameclientMessageApplyClearingCharm& Message);
    void sendCloseImbuingDialog(const marok::protobuf::protocol::GameclientMessageCloseImbuingDialog& Message);
    void sendTrackImbuementsMessage(const marok::protobuf::protocol::GameclientMessageTrackImbuements& Message);

private:
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::imbuing
