#pragma once

#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "config/hotkeyoptions.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTextStream;

namespace marok::config {

// One line of the older stand-alone client's configuration file: "key = value".
struct TPreprocessedLine
{
    QString key;
    QString value;
};

// What a hotkey import needs to know of an object type; the appearances sit above this layer.
struct THotkeyObjectTraits
{
    bool multiUse = false;
    // A liquid container or a liquid pool.
    bool liquid = false;
    bool upgradeClassified = false;
};

// Reads the older stand-alone client's configuration file into a private set of options, chat
// options, name lists and hotkeys, which the game client then takes over. Nothing in the file is
// an error: lines that do not fit are skipped, values that are no numbers take defaults.
class TStandAloneClientConfigConverter
{
public:
    using TObjectTraitsLookup = std::function<THotkeyObjectTraits(quint16 objectTypeId)>;

    // Without a lookup every object counts as a plain one.
    explicit TStandAloneClientConfigConverter(TObjectTraitsLookup objectTraitsLookup);
    ~TStandAloneClientConfigConverter();

    void convert(QTextStream& stream);

    const TClientOptions& getOptions() const { return m_options; }
    const TChatOptions& getChatOptions() const { return m_chatOptions; }
    const TWhiteBlacklistOptions& getWhiteBlacklistOptions() const { return m_whiteBlacklistOptions; }
    const THotkeyOptions& getHotkeyOptions() const { return m_hotkeyOptions; }

private:
    using TParser = std::function<bool(const TPreprocessedLine&)>;

    bool parseGeneralOptions(const TPreprocessedLine& line);
    bool parseConsoleOptions(const TPreprocessedLine& line);
    bool parseCreatureOptions(const TPreprocessedLine& line);
    bool parseGraphicOptions(const TPreprocessedLine& line);
    // Keys the older client had that this one reads and does not take over.
    bool parseIgnoredOptions(const TPreprocessedLine& line) const;
    bool parseChannelOptions(const TPreprocessedLine& line);
    bool parseWhiteBlackListOptions(const TPreprocessedLine& line);
    bool parseHotkeyOptions(const TPreprocessedLine& line);
    bool parseHotkey(const QStringList& items);

    TObjectTraitsLookup m_objectTraitsLookup;
    TClientOptions m_options;
    TChatOptions m_chatOptions;
    TWhiteBlacklistOptions m_whiteBlacklistOptions;
    THotkeyOptions m_hotkeyOptions;
    std::vector<TParser> m_parsers;
};

}  // namespace marok::config
