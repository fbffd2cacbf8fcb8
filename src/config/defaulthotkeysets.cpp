/*
 * Loads the default hotkey sets from a JSON document embedded as a Qt resource and lends them out
 * by name. The document is parsed on the first request for a set, not when
 * standardDefaultHotkeySets() creates the object. While parsing, the global shortcuts are merged
 * into the four vocation presets, so later lookups need no merging. The free functions at the end
 * return copies from this one shared instance.
 */
#include "config/defaulthotkeysets.h"

#include "config/hotkeyconstants.h"
#include "config/hotkeyoptionsjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerDefaultHotkeySetResource()
{
    Q_INIT_RESOURCE(defaulthotkeysets);
}

namespace marok::config {

namespace {

class TEmbeddedDefaultHotkeySets : public IDefaultHotkeySets
{
public:
    const THotkeySet& defaultHotkeySet(const QString& setName) const override
    {
        // A function-local static: parsed once, with initialisation guarded by the language, and
        // alive until the program ends, so the returned reference stays valid.
        static const THotkeyOptions defaults = loadEmbeddedDocument();
        return defaults.hotkeySet(setName);
    }

private:
    // A failure leaves the static uninitialised, so the next call tries again.
    static THotkeyOptions loadEmbeddedDocument()
    {
        // Has to come before the file is opened, as the resource path does not exist until the
        // resource is registered.
        initDefaultHotkeySetResources();
        QFile file(DEFAULT_HOTKEY_SETS_RESOURCE_PATH);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("Json parse error for global shortcuts");
        }
        return defaultHotkeyOptionsFromDocument(file.readAll());
    }
};

}  // namespace

void initDefaultHotkeySetResources()
{
    registerDefaultHotkeySetResource();
}

THotkeyOptions defaultHotkeyOptionsFromDocument(const QByteArray& utf8Json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(utf8Json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw std::runtime_error("Json parse error for global shortcuts");
    }
    THotkeyOptions options = hotkeyOptionsFromJson(document.object());
    // A copy taken before the presets are changed. If the document has no such set it is empty,
    // and the presets stay as loaded.
    const THotkeyBindingsPerChatMode globalShortcuts = options.getHotkeySet(GLOBAL_SHORTCUTS_HOTKEY_SET_NAME);
    for (const QString& presetName :
         {KNIGHT_HOTKEY_SET_NAME, PALADIN_HOTKEY_SET_NAME, SORCERER_HOTKEY_SET_NAME, DRUID_HOTKEY_SET_NAME}) {
        for (const auto& [chatMode, bindings] : globalShortcuts) {
            for (const auto& [keySequence, setting] : bindings) {
                // addHotkey() drops an existing binding of the same key in that chat mode, which
                // is how the global shortcut wins. It also creates a preset the document lacks.
                options.addHotkey(presetName, chatMode, keySequence, setting);
            }
        }
    }
    return options;
}

std::shared_ptr<const IDefaultHotkeySets> standardDefaultHotkeySets()
{
    static const auto sets = std::make_shared<TEmbeddedDefaultHotkeySets>();
    return sets;
}

THotkeySet defaultGlobalShortcuts(const QString& setName)
{
    return standardDefaultHotkeySets()->defaultHotkeySet(setName);
}

THotkeyBindingsPerChatMode defaultGlobalShortcutsBindings(const QString& setName)
{
    return standardDefaultHotkeySets()->defaultBindings(setName);
}

}  // namespace marok::config
