// The clipboard helper: text through the system clipboard (offscreen platform) and JSON
// objects as one line of Base64 CBOR.

#include "shared/clipboard/clipboardhelper.h"

#include "main/casenames.h"

#include <QCborArray>
#include <QCborValue>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <string>

namespace {

using shared::TClipboardHelper;

// One object to send through the codec; the name becomes part of the test's name.
struct TRoundTripCase
{
    std::string name;
    QJsonObject object;
};

class JsonObjectRoundTrip : public ::testing::TestWithParam<TRoundTripCase>
{
};

TEST_P(JsonObjectRoundTrip, DecodesToAnEqualObject)
{
    TClipboardHelper helper;
    const QString encoded = helper.encodeJsonObject(GetParam().object);

    // Checks the text form as well as the round trip: without padding and line breaks the result
    // stays a single unbroken token.
    EXPECT_FALSE(encoded.endsWith(QLatin1Char('='))) << encoded.toStdString();
    EXPECT_FALSE(encoded.contains(QLatin1Char('\n')));
    EXPECT_EQ(helper.decodeJsonObject(encoded), GetParam().object);
}

// The flat object includes a null value, which must come back as a key holding null and not
// vanish. The nested one mixes integer, fraction and string in an array and has a key outside
// ASCII.
INSTANTIATE_TEST_SUITE_P(
    Objects, JsonObjectRoundTrip,
    ::testing::Values(
        TRoundTripCase{"Empty", QJsonObject()},
        TRoundTripCase{"Flat", QJsonObject{{"name", "Aldric"}, {"level", 42}, {"active", true}, {"gap", QJsonValue()}}},
        TRoundTripCase{"Nested",
                       QJsonObject{{"bar", QJsonArray{1, 2.5, "three"}}, {"inner", QJsonObject{{"ü", "ß"}}}}}),
    marok::test::TCaseNameMember());

TEST(ClipboardHelper, EncodesTheObjectAsBase64OfItsCbor)
{
    const QJsonObject object{{"a", 1}};
    // Builds the expected text with Qt alone, so encoder and decoder cannot agree on a wrong
    // format. For {"a": 1} the CBOR is A1 61 61 01, which gives "oWFhAQ" once the two padding
    // signs are dropped.
    const QByteArray cbor = QCborValue::fromJsonValue(object).toCbor();

    EXPECT_EQ(TClipboardHelper().encodeJsonObject(object),
              QString::fromLatin1(cbor.toBase64(QByteArray::OmitTrailingEquals)));
}

struct TGarbageCase
{
    std::string name;
    QString text;
};

class JsonObjectGarbage : public ::testing::TestWithParam<TGarbageCase>
{
};

TEST_P(JsonObjectGarbage, DecodesToAnEmptyObject)
{
    // Failure shows as an empty object, the same result an encoded empty object gives, so a caller
    // cannot tell the two apart by the result.
    EXPECT_TRUE(TClipboardHelper().decodeJsonObject(GetParam().text).isEmpty());
}

// The array row is well-formed CBOR and is refused for its kind. In the truncated row A2 announces
// two pairs and 61 a one-character key, then the bytes end.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonObjectGarbage,
    ::testing::Values(TGarbageCase{"Empty", QString()}, TGarbageCase{"NoBase64Characters", QStringLiteral("!!!???")},
                      TGarbageCase{"PlainWords", QStringLiteral("hello there, this is no object")},
                      // A CBOR array, not a map.
                      TGarbageCase{"CborArray",
                                   QString::fromLatin1(QCborValue(QCborArray({1, 2})).toCbor().toBase64())},
                      // A map header that promises more than follows.
                      TGarbageCase{"TruncatedMap", QString::fromLatin1(QByteArray("\xA2\x61", 2).toBase64())}),
    marok::test::TCaseNameMember());

TEST(ClipboardHelper, TextGoesThroughTheSystemClipboard)
{
    TClipboardHelper helper;
    helper.setText(QStringLiteral("copied text"));
    EXPECT_EQ(helper.getText(), QStringLiteral("copied text"));
}

TEST(ClipboardHelper, JsonObjectsGoThroughTheSystemClipboard)
{
    TClipboardHelper helper;
    const QJsonObject object{{"preset", "hunting"}, {"slots", QJsonArray{3, 4}}};

    helper.setJsonObjectToClipboard(object);

    // The object travels as ordinary clipboard text, identical to what encodeJsonObject returns,
    // so text placed by setText in that form is the same content.
    EXPECT_EQ(helper.getText(), helper.encodeJsonObject(object));
    EXPECT_EQ(helper.getJsonObjectFromClipboard(), object);
}

}  // namespace
