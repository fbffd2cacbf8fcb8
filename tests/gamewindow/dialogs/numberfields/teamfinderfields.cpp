// The team finder's number fields: the assemble page's levels, team size, free slots and start
// time, which go out with the start, and the join page's filters, which act as they are typed.
#include "fixturefield.h"
#include "teamfinderpagefixture.h"

#include "gamewindow/teamfinder/teamslistmodels.h"
#include "gamewindow/teamfinder/teamstarttimemanager.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"

#include <QDateTime>

namespace marok::gamewindow::test::numberfields {

namespace {

using Tab = TSocialDialogController::EDialogTab;

class TTeamFinderField : public TFixtureField<TeamFinderPageTest>
{
public:
    bool setUp() override
    {
        TeamFinderPageTest::SetUpTestSuite();
        m_pEventFilterManager = makeClientEventFilterManager();
        return TFixtureField::setUp();
    }
    void tearDown() override
    {
        TFixtureField::tearDown();
        TeamFinderPageTest::TearDownTestSuite();
    }

private:
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

// Where a field of the start's body sits: its byte offset and length, or the start time's hour or
// minute.
enum class EStartPart { Bytes, Hour, Minute };

// A field of the assemble form for the maze's heart, which the start sends.
class TAssembleField : public TTeamFinderField
{
public:
    TAssembleField(const char* fieldName, EStartPart part, int byteOffset = 0, int bytes = 0)
        : m_fieldName(QString::fromLatin1(fieldName))
        , m_part(part)
        , m_byteOffset(byteOffset)
        , m_bytes(bytes)
    {
    }

    void open() override
    {
        dialog().showDialog(Tab::AssembleTeam);
        QQuickItem* pSearch = item(QStringLiteral("activitySearchField"));
        ASSERT_NE(pSearch, nullptr);
        playerClicks(pSearch);
        playerTypes(QStringLiteral("maze HEART"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("activityRow_0")) != nullptr; }));
        playerClicks(item(QStringLiteral("activityRow_0")));
        playerClicks(
            item(m_part == EStartPart::Bytes ? QStringLiteral("startImmediately") : QStringLiteral("startAtTime")));
    }
    QQuickItem* field() override { return item(m_fieldName); }
    QString shownText() override { return m_part == EStartPart::Bytes ? textOf(field()) : contentText(field()); }
    QQuickItem* actButton() override { return item(QStringLiteral("startTeamButton")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        for (const QString& sent : sentDuring(act)) {
            if (!sent.startsWith(QStringLiteral("2c03")))
                continue;
            const QString body = sent.mid(4);
            if (m_part == EStartPart::Bytes)
                return littleEndianNumber(body, m_byteOffset, m_bytes);
            const QTime time = QDateTime::fromSecsSinceEpoch(littleEndianNumber(body, 10, 4), Qt::UTC).time();
            return m_part == EStartPart::Hour ? time.hour() : time.minute();
        }
        return std::nullopt;
    }

private:
    QString m_fieldName;
    EStartPart m_part;
    int m_byteOffset;
    int m_bytes;
};

// A filter of the join page: it takes what is typed at once, so the click that ends the typing
// goes to the team list, and what is done is the filter the list keeps.
class TJoinFilterField : public TTeamFinderField
{
public:
    TJoinFilterField(const char* fieldName, const char* filterName)
        : m_fieldName(QString::fromLatin1(fieldName))
        , m_filterName(filterName)
    {
    }

    void open() override
    {
        if (item(QStringLiteral("joinPage")) == nullptr || !item(QStringLiteral("joinPage"))->isVisible())
            dialog().showDialog(Tab::JoinTeam);
        ASSERT_NE(field(), nullptr);
    }
    // The join page's own, where the assemble page has controls of the same names.
    QQuickItem* field() override { return findItem(item(QStringLiteral("joinPage")), m_fieldName); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return item(QStringLiteral("teamTable")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        act();
        // An empty filter filters nothing, as 0 does.
        const QString filter = joinPage().teamsProxy().property(m_filterName).toString();
        bool ok = filter.isEmpty();
        const qint64 value = ok ? 0 : filter.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return value;
    }

protected:
    QString m_fieldName;
    const char* m_filterName;
};

// A start-time picker of the join page: the list takes the picked time a moment after the last
// change, as it does with a search, so the check waits until the list's time has come to the
// picker's.
class TJoinStartTimeField : public TJoinFilterField
{
public:
    TJoinStartTimeField(const char* fieldName, bool hour)
        : TJoinFilterField(fieldName, nullptr)
        , m_hour(hour)
    {
    }

    void open() override
    {
        TJoinFilterField::open();
        playerClicks(findItem(item(QStringLiteral("joinPage")), QStringLiteral("startAtTime")));
    }
    QString shownText() override { return contentText(field()); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        act();
        auto& manager = joinPage().teamsProxy().startTime();
        const auto taken = [&] { return m_hour ? manager.hour() : manager.minute(); };
        const int picked = field()->property("value").toInt();
        static_cast<void>(QTest::qWaitFor([&] { return taken() == picked; }, marok::test::waitLimitMilliseconds()));
        if (taken() < 0)
            return std::nullopt;
        return taken();
    }

private:
    bool m_hour;
};

template <class TField, class... TArguments>
std::function<std::unique_ptr<INumberField>()> makeField(TArguments... arguments)
{
    return [arguments...] { return std::make_unique<TField>(arguments...); };
}

}  // namespace

std::vector<TFieldKind> teamFinderFields()
{
    // The start's body: min and max level (two bytes each), vocations, size and free slots (two
    // bytes each), party, then the start time.
    return {
        {"TeamFinderMinLevel", 0, 9999, makeField<TAssembleField>("minLevelField", EStartPart::Bytes, 0, 2), true},
        {"TeamFinderMaxLevel", 0, 9999, makeField<TAssembleField>("maxLevelField", EStartPart::Bytes, 2, 2), true},
        {"TeamFinderTeamSize", 0, 999, makeField<TAssembleField>("teamSizeField", EStartPart::Bytes, 5, 2), true},
        {"TeamFinderFreeSlots", 0, 999, makeField<TAssembleField>("freeSlotsField", EStartPart::Bytes, 7, 2), true},
        {"TeamFinderStartHour", 0, 23, makeField<TAssembleField>("startHour", EStartPart::Hour), true},
        {"TeamFinderStartMinute", 0, 59, makeField<TAssembleField>("startMinute", EStartPart::Minute), true},
        {"TeamFinderJoinLevel", 0, 9999, makeField<TJoinFilterField>("levelFilterField", "filterLevel")},
        {"TeamFinderJoinMinTeamSize", 0, 999, makeField<TJoinFilterField>("minTeamSizeField", "minTeamSize")},
        {"TeamFinderJoinMaxTeamSize", 0, 999, makeField<TJoinFilterField>("maxTeamSizeField", "maxTeamSize")},
        {"TeamFinderJoinStartHour", 0, 23, makeField<TJoinStartTimeField>("startHour", true)},
        {"TeamFinderJoinStartMinute", 0, 59, makeField<TJoinStartTimeField>("startMinute", false)},
    };
}

}  // namespace marok::gamewindow::test::numberfields
