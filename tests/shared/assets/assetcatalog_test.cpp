/*
 * Feeds JSON text to an asset entry parser and to a catalog reader and checks what each keeps. The
 * text goes through one helper into a QJsonDocument. Single objects are given straight to TAsset,
 * while whole arrays go to a recording subclass whose hook notes the file names of the entries
 * that reach it. Comparing that list with getEntries() shows the difference between entries that
 * are stored and entries that are accepted. The last test takes its large array from a Python
 * process and then reads further documents into the same catalog.
 */
#include "main/testsupport.h"
#include "shared/assets/assetcatalog.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using marok::assets::TAsset;

// Remembers which entries reached the hook.
class RecordingCatalog : public marok::assets::TAssetCatalog
{
public:
    QStringList seenFiles;

protected:
    // Runs inside readFromJson. The check ties the raw JSON object to the parsed asset, so an
    // entry handed over with its neighbour's object would fail here even if both are valid.
    void onAssetRead(const TAsset& asset, const QJsonObject& entry) override
    {
        EXPECT_EQ(entry.value(QStringLiteral("file")).toString(), asset.m_Filename);
        seenFiles.append(asset.m_Filename);
    }
};

// Text that is not JSON, the empty string included, gives a null document. Its object() is empty,
// so callers need no separate error path.
QJsonDocument parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json);
}

TEST(AssetTest, EntryParserMapsCatalogNames)
{
    struct Case
    {
        QByteArray entry;
        bool valid;
        // Compared as a plain number, so renumbering the asset types fails this table even where
        // the enum names still match.
        int type;
        QString file;
    };
    // The file name is kept even when the type is refused: an unknown type with file "x" gives
    // type 0 and file "x". A file that is not a string reads as empty and makes the entry invalid,
    // as with 12 below.
    const Case cases[] = {
        {R"({"type": "sprite", "file": "sprites-1.bmp.lzma", "spritetype": 0})", true, 1, "sprites-1.bmp.lzma"},
        {R"({"type": "appearances", "file": "appearances.dat"})", true, 2, "appearances.dat"},
        {R"({"type": "staticdata", "file": "staticdata.dat"})", true, 5, "staticdata.dat"},
        {R"({"type": "staticmapdata", "file": "staticmapdata.dat"})", true, 6, "staticmapdata.dat"},
        {R"({"type": "map", "file": "map.dat"})", true, 7, "map.dat"},
        {R"({"type": "sounds", "file": "sounds.dat"})", true, 9, "sounds.dat"},
        {R"({"type": "effect", "file": "effect.ogg"})", true, 10, "effect.ogg"},
        {R"({"type": "soundstream", "file": "music.ogg"})", true, 11, "music.ogg"},
        {R"({"type": "", "file": ""})", false, 0, ""},
        {R"({"type": "Sprite", "file": "x"})", false, 0, "x"},  // names are case-sensitive
        {R"({"type": "mapresource", "file": "x"})", false, 0, "x"},
        {R"({"type": "sprite", "file": 12})", false, 0, ""},
        {R"({"type": 1, "file": "x"})", false, 0, ""},
        {R"({"file": "x"})", false, 0, ""},
        {R"({})", false, 0, ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.entry.toStdString());
        TAsset asset;
        EXPECT_EQ(asset.fromJson(parse(testCase.entry).object()), testCase.valid);
        EXPECT_EQ(asset.m_Valid, testCase.valid);
        EXPECT_EQ(asset.m_Type, testCase.type);
        EXPECT_EQ(asset.m_Filename, testCase.file);
        // Holds for accepted and refused entries alike: parsing leaves this flag set.
        EXPECT_TRUE(asset.m_ReportLoadError);
    }
}

TEST(AssetCatalogTest, DocumentsOfTheWrongShapeAddNothing)
{
    // The third document has a sound entry after a string and still adds nothing. The array in the
    // next test, which has its string in third place, keeps all its entries.
    const QByteArray documents[] = {
        "[]",
        R"({"type": "sprite", "file": "a"})",
        R"(["a", {"type": "sprite", "file": "a"}])",
        "",
    };
    for (const QByteArray& document : documents) {
        SCOPED_TRACE(document.toStdString());
        RecordingCatalog catalog;
        EXPECT_FALSE(catalog.readFromJson(parse(document)));
        EXPECT_FALSE(catalog.isValid());
        EXPECT_TRUE(catalog.getEntries().empty());
        EXPECT_TRUE(catalog.seenFiles.isEmpty());
    }
}

TEST(AssetCatalogTest, OneBadEntryIsKeptAndInvalidatesTheCatalog)
{
    RecordingCatalog catalog;
    EXPECT_FALSE(catalog.readFromJson(parse(R"([
        {"type": "appearances", "file": "first.dat", "version": 3},
        {"type": "unknown", "file": "second.dat"},
        "not an object",
        {"type": "sounds", "file": "third.dat"}
    ])")));
    EXPECT_FALSE(catalog.isValid());
    // The string takes a slot too, so positions in the catalog match positions in the array. The
    // assertion stops the test here because the indexing below needs those elements.
    ASSERT_EQ(catalog.getEntries().size(), 4u);
    EXPECT_EQ(catalog.getEntries()[1].m_Filename, QStringLiteral("second.dat"));
    EXPECT_FALSE(catalog.getEntries()[1].m_Valid);
    EXPECT_FALSE(catalog.getEntries()[2].m_Valid);
    // The hook is reached for the two valid entries only, though all four are stored.
    EXPECT_EQ(catalog.seenFiles, (QStringList{"first.dat", "third.dat"}));
}

// A catalogue as the asset tools write it, generated here with entries of every kind.
TEST(AssetCatalogTest, GeneratedCatalogReadsIntoTypedEntries)
{
    // Makes 1 + 200 + 4 = 205 entries. Sprite number i lands at index i + 1 behind the leading
    // appearances entry, so index 42 holds sprites-41.
    const auto python = marok::test::runPython(QStringLiteral(
        "import json, sys\n"
        "entries = [{'type': 'appearances', 'file': 'appearances-0001.dat', 'version': 7}]\n"
        "for i in range(200):\n"
        "    entries.append({'type': 'sprite', 'file': 'sprites-%d.bmp.lzma' % i, 'spritetype': i % 4,\n"
        "                    'firstspriteid': i * 100 + 1, 'lastspriteid': i * 100 + 100, 'area': 64})\n"
        "entries += [{'type': t, 'file': t + '.dat'} for t in ('staticdata', 'staticmapdata', 'map', 'sounds')]\n"
        "sys.stdout.write(json.dumps(entries, indent=1))\n"));
    ASSERT_EQ(python.exitCode, 0) << python.standardError.toStdString();

    RecordingCatalog catalog;
    EXPECT_TRUE(catalog.readFromJson(parse(python.standardOutput)));
    ASSERT_EQ(catalog.getEntries().size(), 205u);
    EXPECT_EQ(catalog.seenFiles.size(), 205);
    EXPECT_EQ(catalog.getEntries()[0].m_Type, marok::assets::AssetTypeAppearances);
    EXPECT_EQ(catalog.getEntries()[42].m_Type, marok::assets::AssetTypeSprite);
    EXPECT_EQ(catalog.getEntries()[42].m_Filename, QStringLiteral("sprites-41.bmp.lzma"));
    EXPECT_EQ(catalog.getEntries()[204].m_Type, marok::assets::AssetTypeSounds);

    // A second read appends after the first; a bad second document leaves the result as it was.
    EXPECT_TRUE(catalog.readFromJson(parse(R"([{"type": "effect", "file": "hit.ogg"}])")));
    EXPECT_EQ(catalog.getEntries().size(), 206u);
    // An empty array returns true here, on a catalog that already holds valid entries, but false
    // on a fresh one, as the wrong-shape test shows.
    EXPECT_TRUE(catalog.readFromJson(parse("[]")));
    EXPECT_EQ(catalog.getEntries().size(), 206u);
}

}  // namespace
