#pragma once

#include "config/clientoption.h"
#include "config/clientoptionsections.h"
#include "config/hotkeyoptions.h"
#include "config/optionschemes.h"
#include "config/qtrenderer.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

class QFileInfo;

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::config {

class IDefaultHotkeySets;

// The user's options in memory: the typed option values and the structured sections, with
// their change signals. A changed option signals `optionChanged` at once and, after control
// returns to the event loop, one signal per area it belongs to, however many options of that
// area changed in between. Section setters signal at once. Setters signal real changes only.
// A typed access with an id of another type throws std::out_of_range. GUI thread only.
class TClientOptions : public QObject
{
    Q_OBJECT

public:
    // Defaults only; the store `defaults()` hands out.
    explicit TClientOptions(std::shared_ptr<const IDefaultHotkeySets> defaultHotkeySets = nullptr);
    // The live store: defaults, then the user's clientoptions.json.
    explicit TClientOptions(std::shared_ptr<marok::shared::TMarokFileSystemHelper> fileSystemHelper,
                            std::shared_ptr<const IDefaultHotkeySets> defaultHotkeySets = nullptr);
    ~TClientOptions() override;

    // The shared store of default values, used to reset option pages.
    static TClientOptions& defaults();

    virtual void emitAllOptionsChanged();

    virtual bool getBoolOption(EClientOption option) const;
    virtual void setBoolOption(EClientOption option, bool value);
    virtual int getIntOption(EClientOption option) const;
    virtual void setIntOption(EClientOption option, int value);
    virtual float getFloatOption(EClientOption option) const;
    virtual void setFloatOption(EClientOption option, float value);
    virtual QString getStringOption(EClientOption option) const;
    virtual void setStringOption(EClientOption option, QString value);
    virtual QDateTime getDateTimeOption(EClientOption option) const;
    virtual void setDateTimeOption(EClientOption option, QDateTime value);

    virtual bool isRendererChangeConfirmationRequired() const;
    virtual void setRendererChangeConfirmationRequired(bool required);
    virtual EQtRenderer getRenderer() const;
    virtual void setRenderer(EQtRenderer renderer);
    virtual int getAntialiasingMode() const;
    virtual void setAntialiasingMode(int mode);
    virtual EControlScheme getControlScheme() const;
    virtual void setControlScheme(EControlScheme scheme);
    virtual void resetControlScheme();
    virtual ELootScheme getLootScheme() const;
    virtual void setLootScheme(ELootScheme scheme);

    virtual const TClientWindowOptions& getClientWindowOptions() const;
    virtual void setClientWindowOptions(const TClientWindowOptions& options);
    virtual const TButtonBarOptions& getButtonBarOptions() const;
    virtual void setButtonBarOptions(const TButtonBarOptions& options);
    virtual void setHotkeyOptions(const THotkeyOptions& options);
    virtual const THotkeyOptions& getHotkeyOptions() const;
    virtual void setCurrentHotkeySetBindings(const THotkeyBindingsPerChatMode& bindings);
    // The action-bar mappings of the current hotkey set, a copy; mappings that differ replace them
    // and signal hotkeyOptionsChanged.
    virtual TActionBarMappings getActionBarMappings() const;
    virtual void setActionBarMappings(const TActionBarMappings& mappings);
    virtual THotkeyBindingsPerChatMode getCurrentHotkeySetBindings() const;
    virtual void setChatOptions(const TChatOptions& options);
    virtual const TChatOptions& getChatOptions() const;
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions& options);
    virtual const TWhiteBlacklistOptions& getWhiteBlacklistOptions() const;
    virtual void setSurveyInvitationOptions(const TSurveyInvitationOptions& options);
    virtual const TSurveyInvitationOptions& getSurveyInvitationOptions() const;
    virtual void setPinnedCharacters(const std::set<QByteArray>& characters);
    virtual const std::set<QByteArray>& getPinnedCharacters() const;

    // Copies the option values and the renderer confirmation flag, not the sections. No signal.
    virtual void copyOptionValuesFrom(const TClientOptions& other);

    // Loads the user's document over the defaults and then signals every option. A document
    // that cannot be read sets the load-failed flag and the error text instead (the reason is
    // logged), and is moved aside as "clientoptions.json.broken-<time>" so that no save can
    // overwrite it. A document of a newer layout than this client writes is read as far as it
    // is understood; the first save keeps it beforehand (see keptNewerClientOptions).
    virtual void loadFromFile();
    // The tutorial's document over the defaults; the player's sound options stay.
    virtual void loadTutorialOptions();
    // Applies an upgraded document without signalling.
    virtual void fromJson(const QJsonDocument& document);
    virtual QJsonDocument toJson() const;
    // The compact document, zlib-compressed (level 6) and Base64-encoded, for the statistics
    // upload.
    virtual QByteArray toCompressedBase64() const;
    virtual void writeBoolOptions(QJsonObject& json) const;
    virtual void readBoolOptions(const QJsonObject& json);
    virtual void writeIntOptions(QJsonObject& json) const;
    virtual void readIntOptions(const QJsonObject& json);
    virtual void writeFloatOptions(QJsonObject& json) const;
    virtual void readFloatOptions(const QJsonObject& json);
    virtual void writeStringOptions(QJsonObject& json) const;
    virtual void readStringOptions(const QJsonObject& json);
    virtual void readDateTimeOptions(const QJsonObject& json);
    virtual void writeDateTimeOptions(QJsonObject& json) const;

    // Adds the default global shortcuts to every hotkey set that lacks them without taking a
    // key the set already uses, and recreates the vocation presets when no set exists at all.
    virtual void mergeDefaultGlobalShortcuts();

    virtual bool hasLoadFailed() const;
    virtual QString getLoadErrorText() const;
    virtual bool isOptionsModeSet() const;
    virtual void setOptionsMode(int mode);
    virtual int getOptionsMode() const;
    // Compares the bool, int, float and text values; date-times and sections are left out.
    virtual bool hasEqualOptionValues(const TClientOptions& other) const;
    virtual int getColorizeLootStyle() const;
    virtual void setColorizeLootStyle(int style);

    // Puts every option back to its default (the sound options stay when asked to) and shows
    // every control button again. The other sections stay. No signal.
    void setDefaults(bool keepSoundOptions);

    // The layout version of the loaded document when it is newer than this client's and not
    // yet kept aside; 0 otherwise.
    int getNewerDocumentVersion() const;

public Q_SLOTS:
    // Writes the user's document, unless this is the defaults store or another options set is
    // loaded. A failure is reported through failedToSaveClientOptions, never thrown. Before the
    // first save over a document of a newer layout, that document is copied byte for byte to
    // "clientoptions.json.version-<version>-<time>"; while the copy fails nothing is saved.
    virtual void saveToJsonFile();

Q_SIGNALS:
    void clientWindowOptionsChanged();
    void buttonBarOptionsChanged();
    void hotkeyOptionsChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    void failedToSaveClientOptions(QString ErrorString);
    // Once per newer document: the save kept it as `KeptPath` before writing this client's.
    void keptNewerClientOptions(int Version, QString KeptPath);
    void optionChanged(marok::config::EClientOption OptionID);

    void actionBarsOptionsChanged();
    void chatProtocolMessageHandlerOptionsChanged();
    void chatChannelControllerOptionsChanged();
    void mapWindowControllerOptionsChanged();
    void creatureHUDRenderProviderOptionsChanged();
    void creatureMarksOptionsChanged();
    void controlOrLootSchemeOptionsChanged();
    void rotateKeyOptionsChanged();
    void screenshotMangerOptionsChanged();
    void statusBarEnabledChanged();
    void statusPanelEnabledChanged();
    void gameWindowControllerOptionsChanged();
    void itemTrackingStorageOptionsChanged();
    void containerStorageControllerOptionsChanged();
    void characterSelectionControllerOptionsChanged();
    void dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged();
    void appearanceTypeListModelOptionsChanged();
    void marketOtpionsChanged();
    void mouseCursorControllerOptionsChanged();
    void soundOptionsChanged();

private Q_SLOTS:
    void consolidateSignalsAndEnqueueOptionSetSignalsForEmit(marok::config::EClientOption OptionID);

private:
    void connectConsolidationTimers();
    QJsonObject readUpgradedRootObject(const QJsonDocument& document) const;
    // Every section a document may hold back to its default, so that nothing of a document read
    // before outlives the next read.
    void resetSections();
    // `file` is the document as the load looked at it.
    void keepBrokenDocument(const QFileInfo& file);
    bool keepNewerDocument();
    void reportSaveFailure(const QString& text);
    // An upgrade may drop what an older layout held: the file as it was stays beside the new.
    void keepDocumentBeforeUpgrade(const QFileInfo& file, int version);
    // A copy of the file as it is, named by `kind`, before a save writes what was read of it;
    // without the copy, saving is off.
    void keepDocumentCopy(const QFileInfo& file, const QString& kind, const QString& why);
    // The document to save: this client's, or, when another client wrote the file since this one
    // read or wrote it, that file with this client's own changes over it; none when the file
    // holds it already.
    std::optional<QJsonDocument> documentToSave(const QJsonDocument& own, const QFileInfo& file);

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::unordered_map<EClientOption, bool> m_boolOptions;
    std::unordered_map<EClientOption, int> m_intOptions;
    std::unordered_map<EClientOption, float> m_floatOptions;
    std::unordered_map<EClientOption, QString> m_stringOptions;
    std::unordered_map<EClientOption, QDateTime> m_dateTimeOptions;
    bool m_rendererChangeConfirmationRequired = false;
    TClientWindowOptions m_clientWindowOptions;
    TButtonBarOptions m_buttonBarOptions;
    THotkeyOptions m_hotkeyOptions;
    TChatOptions m_chatOptions;
    TWhiteBlacklistOptions m_whiteBlacklistOptions;
    TSurveyInvitationOptions m_surveyInvitationOptions;
    std::set<QByteArray> m_pinnedCharacters;
    bool m_loadFailed = false;
    QString m_loadErrorText;
    int m_optionsMode = 0;
    std::array<QTimer, CLIENT_OPTION_AREA_COUNT> m_areaTimers;
    std::shared_ptr<const IDefaultHotkeySets> m_pDefaultHotkeySets;
    // Set while a document that failed to load could not be moved aside: saving would destroy it.
    bool m_savingBlocked = false;
    // The version of a loaded document newer than this client's, until the save kept it.
    int m_newerDocumentVersion = 0;
    // Whether this client wrote the file since it last loaded it: from then on every save writes
    // only its own changes.
    bool m_savedSinceLoad = false;
    // The file as this client last read or wrote it, and its own document then: a file that
    // another client wrote since gets only the changes of this one over it.
    QJsonDocument m_documentOnDisk;
    QJsonDocument m_ownDocumentOnDisk;
    // Entries of the loaded document that its read dropped: bindings that repeated a key of their
    // set and mode, and bindings, mappings and channels whose numbers named nothing.
    int m_lostEntries = 0;
    bool m_saveFailureReported = false;
};

}  // namespace marok::config
