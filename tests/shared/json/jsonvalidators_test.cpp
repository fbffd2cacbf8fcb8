/*
 * Drives the JSON validators and the free reader functions on small parsed documents. A validator
 * carries a JSON value together with a validity flag: each step down into an object or array hands
 * back a further validator, and a step that fails clears the flag for good, so a chain of calls
 * can be judged once at its end. The readers work without such a flag: they return the member, or
 * a default when it is missing or has the wrong type, and log a warning only for the wrong type.
 */
#include "main/messagecapture.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QJsonObject parseObject(const char* json)
{
    // Text that does not parse, or whose top level is no object, gives an empty object here
    // instead of an error, so a typing slip in a literal shows up as missing members.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(JsonObjectValidatorTest, MissingMemberInvalidatesTheObjectForGood)
{
    shared::TJsonObjectValidator validator(parseObject(R"({"a": 1, "b": [1]})"));
    const shared::TJsonValueValidator missing = validator.value(QStringLiteral("missing"));
    EXPECT_FALSE(missing.isValid());
    EXPECT_TRUE(missing.jsonValue().isUndefined());
    EXPECT_FALSE(validator.isValid());

    // Later steps on present members cannot make it valid again.
    EXPECT_FALSE(validator.value(QStringLiteral("a")).isValid());
    EXPECT_FALSE(validator.array(QStringLiteral("b")).isValid());
    EXPECT_FALSE(validator.isValid());
}

TEST(JsonObjectValidatorTest, ArrayNarrowsTheObject)
{
    struct Case
    {
        const char* json;
        bool valid;
        // Zero for a refused member as well as for an empty list, so only the flag tells the two
        // apart.
        int size;
    };
    const Case cases[] = {
        {R"({"list": [1, 2, 3]})", true, 3}, {R"({"list": []})", true, 0},    {R"({"list": {"a": 1}})", false, 0},
        {R"({"list": "1,2"})", false, 0},    {R"({"other": [1]})", false, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        // A new validator for each row, because a failed row would leave its cleared flag to the
        // next.
        shared::TJsonObjectValidator validator(parseObject(testCase.json));
        const shared::TJsonArrayValidator array = validator.array(QStringLiteral("list"));
        EXPECT_EQ(array.isValid(), testCase.valid);
        EXPECT_EQ(validator.isValid(), testCase.valid);
        EXPECT_EQ(array.jsonArray().size(), testCase.size);
    }
}

TEST(JsonObjectValidatorTest, InvalidFromTheStartStaysInvalid)
{
    // The second argument is the starting flag. Member "a" is present and is an array, so both
    // calls would succeed on a validator that started valid.
    shared::TJsonObjectValidator validator(parseObject(R"({"a": [1]})"), false);
    EXPECT_FALSE(validator.value(QStringLiteral("a")).isValid());
    EXPECT_FALSE(validator.array(QStringLiteral("a")).isValid());
    EXPECT_FALSE(validator.isValid());
}

// Checks the two type tests against each other: 3.5 has the type Double but is no integer, and the
// string "3" is not converted to a number.
TEST(JsonValueValidatorTest, TypeTestsOnlyEverClearTheFlag)
{
    struct Case
    {
        QJsonValue value;
        QJsonValue::Type type;
        bool hasType;
        bool isInteger;
    };
    // An integer is a whole number within 32 signed bits. The rows stand on both edges: 2147483647
    // and -2147483648 pass, while 2147483648 and -2147483649, one step further out, fail although
    // their type is still Double.
    const Case cases[] = {
        {QJsonValue(3.0), QJsonValue::Double, true, true},
        {QJsonValue(3.5), QJsonValue::Double, true, false},
        {QJsonValue(-2147483648.0), QJsonValue::Double, true, true},
        {QJsonValue(2147483647.0), QJsonValue::Double, true, true},
        {QJsonValue(2147483648.0), QJsonValue::Double, true, false},
        {QJsonValue(-2147483649.0), QJsonValue::Double, true, false},
        {QJsonValue(1e300), QJsonValue::Double, true, false},
        {QJsonValue(QStringLiteral("3")), QJsonValue::String, true, false},
        {QJsonValue(true), QJsonValue::Bool, true, false},
        {QJsonValue(QJsonValue::Null), QJsonValue::Null, true, false},
        {QJsonValue(QJsonValue::Undefined), QJsonValue::Double, false, false},
        {QJsonValue(QJsonArray{1}), QJsonValue::Object, false, false},
    };
    for (const Case& testCase : cases) {
        // A JSON document has an object or an array at its top level, so the bare value is wrapped
        // in an array to be printed.
        SCOPED_TRACE(QJsonDocument(QJsonArray{testCase.value}).toJson(QJsonDocument::Compact).toStdString());
        shared::TJsonValueValidator typed(testCase.value, true);
        EXPECT_EQ(typed.hasType(testCase.type).isValid(), testCase.hasType);
        // A second validator, so that the outcome of the type test cannot carry over into this
        // one.
        shared::TJsonValueValidator integral(testCase.value, true);
        EXPECT_EQ(integral.isInteger().isValid(), testCase.isInteger);
        // A test that holds cannot revive a validator that an earlier step cleared.
        shared::TJsonValueValidator cleared(testCase.value, false);
        // The type asked for is the value's own, so the false result comes from the starting flag
        // and not from a mismatch.
        EXPECT_FALSE(cleared.hasType(testCase.value.type()).isValid());
        EXPECT_FALSE(cleared.isInteger().isValid());
    }
}

// Unlike the object validator, which fails at once on a missing member, this one stays valid with
// an undefined value and fails only when there is no object to descend into.
TEST(JsonValueValidatorTest, ValueDescendsOnlyIntoObjects)
{
    shared::TJsonValueValidator object(QJsonValue(parseObject(R"({"inner": {"n": 4}})")), true);
    shared::TJsonValueValidator inner = object.value(QStringLiteral("inner"));
    EXPECT_TRUE(inner.isValid());
    EXPECT_TRUE(inner.value(QStringLiteral("n")).isInteger().isValid());

    // A missing member is left for the next type test to catch.
    shared::TJsonValueValidator missing = inner.value(QStringLiteral("absent"));
    EXPECT_TRUE(missing.isValid());
    EXPECT_FALSE(missing.hasType(QJsonValue::Double).isValid());

    // A string has no members, so the step fails on both sides: the returned validator is invalid
    // and the one it was called on is cleared too.
    shared::TJsonValueValidator text(QJsonValue(QStringLiteral("x")), true);
    const shared::TJsonValueValidator member = text.value(QStringLiteral("n"));
    EXPECT_FALSE(member.isValid());
    EXPECT_TRUE(member.jsonValue().isUndefined());
    EXPECT_FALSE(text.isValid());
}

TEST(JsonArrayValidatorTest, FirstChecksTheFirstElement)
{
    EXPECT_FALSE(shared::TJsonArrayValidator(QJsonArray()).first().isValid());
    EXPECT_FALSE(shared::TJsonArrayValidator(QJsonArray{QJsonObject()}, false).first().isValid());
    // Only the element at index 0 counts; the number behind the object does not disturb the
    // result.
    shared::TJsonValueValidator first = shared::TJsonArrayValidator(QJsonArray{QJsonObject(), 2}).first();
    EXPECT_TRUE(first.hasType(QJsonValue::Object).isValid());
}

// The warnings of the JSON readers' logging category since the last call.
QStringList takeJsonReaderWarnings(marok::test::TMessageCapture& log)
{
    return log.takeMessages(QtWarningMsg, QByteArrayLiteral("marok.json"));
}

// The value or the default is chosen first and then clamped, the upper bound last. With minimum
// 10, maximum 1 and value 5, the lower bound gives 10 and the upper bound then gives 1.
TEST(JsonReadersTest, ReadJsonIntFallsBackAndClamps)
{
    struct Case
    {
        const char* json;
        int minimum;
        int maximum;
        int defaultValue;
        int expected;
        // True only for a member that is present with another type. A missing, fractional, too
        // large or clamped number passes silently.
        bool logged;
    };
    const Case cases[] = {
        {R"({})", 1, 10, 5, 5, false},
        {R"({"n": 7})", 1, 10, 5, 7, false},
        {R"({"n": 42})", 1, 10, 5, 10, false},
        {R"({"n": -3})", 1, 10, 5, 1, false},
        {R"({"n": true})", 1, 10, 5, 5, true},
        {R"({"n": "7"})", 1, 10, 5, 5, true},
        {R"({"n": null})", 1, 10, 5, 5, true},
        {R"({"n": 2.5})", 1, 10, 5, 1, false},       // a fraction reads as 0, then clamped
        {R"({"n": 1e12})", -100, 100, 5, 0, false},  // beyond int reads as 0
        {R"({})", 1, 10, 50, 10, false},             // the default is clamped too
        {R"({"n": 5})", 10, 1, 5, 1, false},         // minimum above maximum: maximum wins
    };
    marok::test::TMessageCapture log;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        EXPECT_EQ(shared::readJsonInt(parseObject(testCase.json), QStringLiteral("n"), testCase.minimum,
                                      testCase.maximum, testCase.defaultValue),
                  testCase.expected);
        // Takes the warnings in each round, so that the count belongs to this row alone.
        EXPECT_EQ(takeJsonReaderWarnings(log).size(), testCase.logged ? 1 : 0);
    }
}

TEST(JsonReadersTest, ReadJsonDoubleFallsBackAndClamps)
{
    struct Case
    {
        const char* json;
        double expected;
    };
    // The string "1.5" lies inside the range of 0.5 to 2.0, so the result 1.0 shows that it was
    // replaced by the default and not parsed.
    const Case cases[] = {
        {R"({"d": 0.1})", 0.5},   {R"({"d": 1.25})", 1.25}, {R"({"d": 7})", 2.0},
        {R"({"d": "1.5"})", 1.0}, {R"({})", 1.0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        EXPECT_DOUBLE_EQ(shared::readJsonDouble(parseObject(testCase.json), QStringLiteral("d"), 0.5, 2.0, 1.0),
                         testCase.expected);
    }
}

TEST(JsonReadersTest, OtherReadersTakeOnlyTheirOwnType)
{
    const QJsonObject object = parseObject(
        R"({"flag": false, "one": 1, "text": "hello", "object": {"k": 1}, "array": [1, 2], "empty": ""})");
    const QString flag = QStringLiteral("flag");
    const QString one = QStringLiteral("one");
    const QString text = QStringLiteral("text");
    const QString objectKey = QStringLiteral("object");
    const QString arrayKey = QStringLiteral("array");

    marok::test::TMessageCapture log;
    // The default is true, so false can only have come from the member itself.
    EXPECT_FALSE(shared::readJsonBool(object, flag, true));
    EXPECT_TRUE(shared::readJsonBool(object, one, true));  // the number 1 is no bool
    EXPECT_TRUE(shared::readJsonBool(object, QStringLiteral("missing"), true));
    EXPECT_EQ(shared::readJsonString(object, text), QStringLiteral("hello"));
    // A null and an empty QString compare equal, so this and the next line give the same result;
    // only the second leaves a warning.
    EXPECT_EQ(shared::readJsonString(object, QStringLiteral("empty")), QString());
    EXPECT_EQ(shared::readJsonString(object, one), QString());
    EXPECT_EQ(shared::readJsonObject(object, objectKey), parseObject(R"({"k": 1})"));
    EXPECT_TRUE(shared::readJsonObject(object, arrayKey).isEmpty());
    EXPECT_EQ(shared::readJsonArray(object, arrayKey), (QJsonArray{1, 2}));
    EXPECT_TRUE(shared::readJsonArray(object, objectKey).isEmpty());

    const QStringList messages = takeJsonReaderWarnings(log);
    // The four are "one" read as a bool and as a string, "array" read as an object and "object"
    // read as an array. The test stops here on another count, because the lines below index into
    // the list.
    ASSERT_EQ(messages.size(), 4);  // one per member of the wrong type, none for the missing one
    EXPECT_TRUE(messages[0].contains(QStringLiteral("'one'")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("expected a bool")));
}

}  // namespace
