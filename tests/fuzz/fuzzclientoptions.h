#pragma once

#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "fuzzmemoryfiles.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace marok::fuzz {

// A few presets in place of the shipped ones: the options complete every set they read with the
// defaults' global shortcuts, and with the shipped hundred of them copying and writing defaults
// was nearly all the work of an input. The readers of the user's file are the same.
class TFuzzDefaultHotkeySets : public marok::config::IDefaultHotkeySets
{
public:
    const marok::config::THotkeySet& defaultHotkeySet(const QString& setName) const override
    {
        static const marok::config::THotkeyOptions defaults = marok::config::defaultHotkeyOptionsFromDocument(R"({
            "hotkeySets": {
                "GlobalShortcuts": {
                    "chatOff": [ { "keysequence": "Ctrl+B", "actionsetting": { "action": "ToggleBattlelist" } } ],
                    "chatOn": [ { "keysequence": "Ctrl+L", "actionsetting": { "action": "Logout" } } ]
                },
                "Knight": { "chatOff": [ { "keysequence": "F1", "actionsetting": { "chatText": "hi" } } ], "chatOn": [] },
                "Paladin": { "chatOff": [], "chatOn": [] },
                "Sorcerer": { "chatOff": [], "chatOn": [] },
                "Druid": { "chatOff": [], "chatOn": [] }
            }
        })");
        return defaults.hotkeySet(setName);
    }
};

// One options store across inputs, as the client keeps one, reading its document from memory
// files of type `TFiles`: every load starts from the defaults, so a value left over from an
// earlier input is itself a finding.
template <typename TFiles>
struct TFuzzedClientOptions
{
    TFuzzedClientOptions()
        : pFiles(std::make_shared<TFiles>())
        , pHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(home.path()), pFiles))
        , optionsPath(pHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME))
        , options(pHelper, std::make_shared<TFuzzDefaultHotkeySets>())
    {
    }

    // Loads `file` as the user's document, as the client does at start.
    void load(const QByteArray& file)
    {
        pFiles->setFile(optionsPath, file);
        options.loadFromFile();
        // The change signals the load queued, as the client's event loop would deliver them.
        QCoreApplication::processEvents();
    }

    QTemporaryDir home;
    std::shared_ptr<TFiles> pFiles;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pHelper;
    QString optionsPath;
    marok::config::TClientOptions options;
};

}  // namespace marok::fuzz
