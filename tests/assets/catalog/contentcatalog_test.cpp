// Reading the content and sound catalogues from small documents: what is valid, what is
// registered, and the reason given for each refusal.
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "assets/soundcatalog.h"

#include <QJsonArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace marok::assets;

namespace {

// Collects warnings while alive.
class TWarningCapture
{
public:
    // Qt takes a plain function pointer, so the static handler reaches the object through
    // s_pCurrent, which is set before the handler is installed. One capture may live at a time: a
    // second would take over the pointer and clear it when destroyed.
    TWarningCapture() { s_pCurrent = this, m_previousHandler = qInstallMessageHandler(&TWarningCapture::handle); }
    ~TWarningCapture()
    {
        // The old handler goes back before the pointer is cleared.
        qInstallMessageHandler(m_previousHandler);
        s_pCurrent = nullptr;
    }
    QStringList m_warnings;

private:
    // While a capture lives, messages are not passed on to the previous handler: warnings are kept
    // and the other types dropped.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && s_pCurrent)
            s_pCurrent->m_warnings.append(text);
    }
    static inline TWarningCapture* s_pCurrent = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
};

// The reason a catalogue is refused with, or "" when it is read.
template <typename Catalog>
std::string readReason(Catalog& catalog, const QByteArray& json)
{
    // The catalogue is passed by reference and keeps what it took in before a throw, so a test can
    // look at the state left behind.
    try {
        readCatalogData(catalog, json);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

struct TCatalogCase
{
    const char* name;
    QByteArray json;
    std::string reason;
    bool valid;  // the catalogue's flag; a throw leaves it as it was
    std::vector<QString> registeredSheets;
    int version;
    std::vector<int> entryTypes;  // of every entry kept, valid or not
};

// Three outcomes occur. Text that does not parse is refused with the parser's own message and
// leaves no entries. A document of the wrong shape gives "Invalid catalog data.", and a refused
// entry is still kept with type 0, so appearances followed by 7 gives {2, 0}. Unusable sprite
// fields refuse nothing: the entry stays with type 1 and its sheet is just not registered. For the
// sheet listed twice, the second registration throws, so one entry and one sheet remain and the
// version entry behind it is not reached.
const std::vector<TCatalogCase> CONTENT_CASES = {
    {"a sheet and the appearances",
     R"([{"type": "sprite", "file": "s1.png.lzma", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
         {"type": "appearances", "file": "appearances.dat", "version": 12}])",
     "",
     true,
     {"s1.png.lzma"},
     12,
     {1, 2}},
    // Found by fuzzing: the parser keeps the last of a repeated key, also over an object.
    {"key repeated over an object",
     R"([{"type": "sprite", "file": {"name": "s0.png.lzma"}, "file": "s2.png.lzma", "spritetype": 0,
          "firstspriteid": 1, "lastspriteid": 144}])",
     "",
     true,
     {"s2.png.lzma"},
     0,
     {1}},
    {"malformed JSON", R"([{"type": "sprite", )", "unterminated object", false, {}, 0, {}},
    {"not JSON at all", "catalog", "illegal value", false, {}, 0, {}},
    {"empty file", "", "illegal value", false, {}, 0, {}},
    {"empty array", "[]", "Invalid catalog data.", false, {}, 0, {}},
    {"top-level object", R"({"type": "sprite", "file": "a"})", "Invalid catalog data.", false, {}, 0, {}},
    {"first element a string",
     R"(["x", {"type": "appearances", "file": "a", "version": 3}])",
     "Invalid catalog data.",
     false,
     {},
     0,
     {}},
    {"type name with a capital", R"([{"type": "Sprite", "file": "a"}])", "Invalid catalog data.", false, {}, 0, {0}},
    {"unknown type name",
     R"([{"type": "appearances", "file": "a"}, {"type": "sprites", "file": "b"}])",
     "Invalid catalog data.",
     false,
     {},
     0,
     {2, 0}},
    {"file given as a number", R"([{"type": "appearances", "file": 12}])", "Invalid catalog data.", false, {}, 0, {0}},
    {"entry that is no object",
     R"([{"type": "appearances", "file": "a"}, 7])",
     "Invalid catalog data.",
     false,
     {},
     0,
     {2, 0}},
    {"empty file name", R"([{"type": "staticdata", "file": ""}])", "", true, {}, 0, {5}},
    {"first sprite id not integral",
     R"([{"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 1.5, "lastspriteid": 144}])",
     "",
     true,
     {},
     0,
     {1}},
    {"first sprite id a string",
     R"([{"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": "12", "lastspriteid": 144}])",
     "",
     true,
     {},
     0,
     {1}},
    {"first sprite id beyond int",
     R"([{"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 2147483648, "lastspriteid": 144}])",
     "",
     true,
     {},
     0,
     {1}},
    {"sprite type missing",
     R"([{"type": "sprite", "file": "a", "firstspriteid": 1, "lastspriteid": 144}])",
     "",
     true,
     {},
     0,
     {1}},
    {"sprite type without a size",
     R"([{"type": "sprite", "file": "odd.lzma", "spritetype": 4, "firstspriteid": 1, "lastspriteid": 9},
         {"type": "sprite", "file": "ok.lzma", "spritetype": 3, "firstspriteid": 10, "lastspriteid": 45}])",
     "",
     true,
     {"ok.lzma"},
     0,
     {1, 1}},
    {"sheet listed twice",
     R"([{"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
         {"type": "sprite", "file": "a", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 200},
         {"type": "appearances", "file": "b", "version": 5}])",
     "Spritesheet already stored",
     true,
     {"a"},
     0,
     {1}},
    {"appearances without a version", R"([{"type": "appearances", "file": "a"}])", "", true, {}, 0, {2}},
    {"the last appearances entry with a version wins",
     R"([{"type": "appearances", "file": "a", "version": 3}, {"type": "appearances", "file": "b", "version": 9},
         {"type": "appearances", "file": "c"}, {"type": "appearances", "file": "d", "version": "10"}])",
     "",
     true,
     {},
     9,
     {2, 2, 2, 2}},
    {"every catalogue type name",
     R"([{"type": "staticdata", "file": "a"}, {"type": "staticmapdata", "file": "b"}, {"type": "map", "file": "c"},
         {"type": "sounds", "file": "d"}, {"type": "effect", "file": "e"}, {"type": "soundstream", "file": "f"}])",
     "",
     true,
     {},
     0,
     {5, 6, 7, 9, 10, 11}},
    {"invalid UTF-8 inside a string is no parse error",
     "[{\"type\": \"map\", \"file\": \"m\xff\"}]",
     "",
     true,
     {},
     0,
     {7}},
};

}  // namespace

TEST(ContentCatalogTest, Cases)
{
    for (const TCatalogCase& c : CONTENT_CASES) {
        SCOPED_TRACE(c.name);
        // A new catalogue per case; reading comes first because the checks below look at the state
        // it leaves.
        TContentCatalog catalog;
        EXPECT_EQ(readReason(catalog, c.json), c.reason);
        EXPECT_EQ(catalog.isValid(), c.valid);
        EXPECT_EQ(catalog.getSpritesheetsMetadataManager()->getSpritesheetIds(), c.registeredSheets);
        // Versions 3, 9, none and "10" as a string give 9: an entry without a numeric version
        // leaves the earlier one in place.
        EXPECT_EQ(catalog.getVersion(), c.version);
        std::vector<int> types;
        for (const TAsset& asset : catalog.getEntries())
            types.push_back(asset.m_Type);
        EXPECT_EQ(types, c.entryTypes);
    }
}

TEST(ContentCatalogTest, RegisteredSheetIsFoundWithItsRange)
{
    TContentCatalog catalog;
    readCatalogData(catalog, R"([{"type": "sprite", "file": "s.lzma", "spritetype": 1, "firstspriteid": 145,
                                 "lastspriteid": 216, "extra": true}])");
    // The range 145 to 216 covers 72 ids and 200 is inside it; the lookup goes by sprite id and
    // not by sheet name. The additional key "extra" does not stop the entry from being registered.
    const auto metadata = catalog.getSpritesheetsMetadataManager()->getSpritesheetMetadataForSprite(200);
    EXPECT_EQ(metadata, (marok::sprites::TSpritesheetMetadata{QStringLiteral("s.lzma"), 145, 216, 1}));
    // front() needs an element, so the test stops here when there is none.
    ASSERT_EQ(catalog.getEntries().size(), 1u);
    EXPECT_TRUE(catalog.getEntries().front().m_Valid);
    EXPECT_EQ(catalog.getEntries().front().m_Filename, QStringLiteral("s.lzma"));
}

TEST(ContentCatalogTest, SheetOfAnUnknownSpriteTypeIsNamedInAWarning)
{
    // Has to exist before the read, or the warning would go to the usual handler.
    TWarningCapture capture;
    TContentCatalog catalog;
    readCatalogData(catalog, R"([{"type": "sprite", "file": "odd.lzma", "spritetype": 9, "firstspriteid": 1,
                                 "lastspriteid": 2}])");
    ASSERT_EQ(capture.m_warnings.size(), 1);
    EXPECT_TRUE(capture.m_warnings.front().contains(QStringLiteral("'odd.lzma'")))
        << capture.m_warnings.front().toStdString();
    // An unknown sprite type costs the sheet but not the catalogue.
    EXPECT_TRUE(catalog.isValid());
}

struct TSpriteRangeCase
{
    const char* name;
    // 64 bits wide because the table writes -2147483648LL: without the suffix the digits are a
    // positive number too large for int, and the minus is applied afterwards.
    qint64 first;
    qint64 last;
    bool registered;
};

// A sheet of sprite type 0 (32 x 32 sprites on 384 x 384) holds 144 sprites: a range that is
// negative, reversed or larger than that cannot be this sheet's, and would make lookups of other
// ids find it.
TEST(ContentCatalogTest, SpriteIdRangesThatCannotFitOneSheetAreNotRegistered)
{
    // The two cases near the top both span 144 ids (2147483646 - 2147483503 + 1 and 2147483647 -
    // 2147483504 + 1), so the second is refused for where it ends and not for its size. 1 to 145
    // is 145 ids, one too many.
    const TSpriteRangeCase cases[] = {
        {"plain", 1, 144, true},
        {"single sprite", 7, 7, true},
        {"near the top of int", 2147483503, 2147483646, true},
        // An id one past the last would not be an int.
        {"ending at the largest int", 2147483504, 2147483647, false},
        {"negative first", -5, 10, false},
        {"both negative", -20, -10, false},
        {"reversed", 200, 100, false},
        {"one more than a sheet holds", 1, 145, false},
        {"the whole int range", 0, 2147483647, false},
        {"from the most negative int", -2147483648LL, 2147483647, false},
    };
    for (const TSpriteRangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWarningCapture capture;
        TContentCatalog catalog;
        // %1 and %2 are filled by two calls to arg(); the inserted numbers hold no percent sign,
        // so the second call cannot hit the first one's text.
        readCatalogData(catalog,
                        QStringLiteral(R"([{"type": "sprite", "file": "s.lzma", "spritetype": 0,
                                                     "firstspriteid": %1, "lastspriteid": %2}])")
                            .arg(c.first)
                            .arg(c.last)
                            .toUtf8());
        // A refused range drops the sheet but leaves the catalogue valid.
        EXPECT_TRUE(catalog.isValid());
        EXPECT_EQ(catalog.getSpritesheetsMetadataManager()->getSpritesheetIds().size(), c.registered ? 1u : 0u);
        if (c.registered) {
            EXPECT_TRUE(capture.m_warnings.isEmpty());
        } else {
            // The count has to hold before front() is used. A failure ends the whole test, so the
            // cases after it are not run.
            ASSERT_EQ(capture.m_warnings.size(), 1);
            EXPECT_TRUE(capture.m_warnings.front().contains(QStringLiteral("'s.lzma'")))
                << capture.m_warnings.front().toStdString();
        }
    }
}

TEST(ContentCatalogTest, MetadataExistsBeforeReading)
{
    // Nothing is read, so these are the values a new object starts with. Version 0 is also what a
    // read catalogue reports when no appearances entry carries a version.
    const TContentCatalog catalog;
    ASSERT_NE(catalog.getSpritesheetsMetadataManager(), nullptr);
    EXPECT_FALSE(catalog.isValid());
    EXPECT_EQ(catalog.getVersion(), 0);
}

TEST(SoundCatalogTest, ReadsEntriesWithoutRegisteringAnything)
{
    TSoundCatalog catalog;
    EXPECT_EQ(
        readReason(catalog, R"([{"type": "sounds", "file": "sounds.dat"}, {"type": "soundstream", "file": "m"}])"), "");
    ASSERT_EQ(catalog.getEntries().size(), 2u);
    EXPECT_EQ(catalog.getEntries()[0].m_Type, AssetTypeSounds);
    EXPECT_EQ(catalog.getEntries()[1].m_Type, AssetTypeSoundStream);

    // The same sheet twice makes a content catalogue throw "Spritesheet already stored"; here it
    // reads without a reason, which shows that the sound catalogue does not register sheets.
    TSoundCatalog sprites;
    EXPECT_EQ(readReason(sprites, R"([{"type": "sprite", "file": "s", "spritetype": 0, "firstspriteid": 1,
                                      "lastspriteid": 2}, {"type": "sprite", "file": "s", "spritetype": 0,
                                      "firstspriteid": 1, "lastspriteid": 2}])"),
              "");
    TSoundCatalog objectDocument;
    EXPECT_EQ(readReason(objectDocument, "{}"), "Invalid catalog data.");
}

TEST(CatalogDocumentTest, ParsesThroughUtf8)
{
    const QJsonDocument document = parseCatalogDocument(u8"[{\"file\": \"k\u00e4se\"}]");
    EXPECT_EQ(document.array().at(0).toObject().value(QStringLiteral("file")).toString(), QStringLiteral(u"k\u00e4se"));
}
