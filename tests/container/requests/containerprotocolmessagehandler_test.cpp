// The container handler's requests for object names: one GetObjectInfo message for a set of
// object identities, each with the extra byte the server tells them apart by.
#include "appearances/objectappearanceinstancetypeid.h"
#include "container/containerprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::container::TContainerProtocolMessageHandler;
using TSentObjects = std::vector<std::pair<quint32, quint32>>;

// Every field that could end up in the extra byte is filled with a different non-zero number,
// whatever the kind. The byte that is sent then shows which field it was taken from, or that none
// was.
TObjectAppearanceInstanceTypeID identity(quint16 typeId, TObjectAppearanceInstanceTypeID::EKind kind)
{
    TObjectAppearanceInstanceTypeID id;
    id.typeId = typeId;
    id.kind = kind;
    id.liquidType = 11;
    id.hookDirection = 2;
    id.tier = 3;
    id.count = 40;
    return id;
}

class ContainerObjectInfoRequests : public ::testing::Test
{
protected:
    // Each message becomes one entry of m_sent, a list of type ID and extra byte pairs. The tests
    // can therefore check how many messages went out as well as what each contained and in which
    // order.
    ContainerObjectInfoRequests()
    {
        QObject::connect(&m_handler, &TContainerProtocolMessageHandler::sendGetObjectInfoMessage, &m_handler,
                         [this](const marok::protobuf::protocol::GameclientMessageGetObjectInfo& message) {
                             TSentObjects objects;
                             for (const auto& object : message.objects())
                                 objects.emplace_back(object.type_id(), object.data());
                             m_sent.push_back(objects);
                         });
    }

    TContainerProtocolMessageHandler m_handler{{}, {}, {}, {}, {}, {}, {}};
    std::vector<TSentObjects> m_sent;
};

TEST_F(ContainerObjectInfoRequests, TheExtraByteIsTheLiquidForLiquidsTheTierForTieredObjectsElseZero)
{
    struct TCase
    {
        TObjectAppearanceInstanceTypeID::EKind kind;
        quint32 data;
    };
    // Only two kinds send something: Liquid its liquid type, 11, and Upgradeable its tier, 3. The
    // others send 0, even though the identity carries a hook direction of 2 and a count of 40.
    for (const TCase& testCase :
         {TCase{TObjectAppearanceInstanceTypeID::Plain, 0}, TCase{TObjectAppearanceInstanceTypeID::Liquid, 11},
          TCase{TObjectAppearanceInstanceTypeID::Cumulative, 0}, TCase{TObjectAppearanceInstanceTypeID::Hangable, 0},
          TCase{TObjectAppearanceInstanceTypeID::Upgradeable, 3}}) {
        SCOPED_TRACE(int(testCase.kind));
        // The fixture lives through the whole loop, so the message of the previous kind has to be
        // dropped before the next request.
        m_sent.clear();
        m_handler.requestGetObjectInfo(identity(3031, testCase.kind));
        EXPECT_EQ(m_sent, std::vector<TSentObjects>({{{3031u, testCase.data}}}));
    }
}

TEST_F(ContainerObjectInfoRequests, ASetGoesAsOneMessageInTheSetsOrderWhateverTheCounts)
{
    TContainerProtocolMessageHandler::TObjectAppearanceInstanceTypeIDs identities;
    identities.insert(identity(3500, TObjectAppearanceInstanceTypeID::Plain));
    identities.insert(identity(2874, TObjectAppearanceInstanceTypeID::Liquid));
    // This identity differs from the first only in its count, 1 instead of 40. The set takes it
    // for the same one, so the message lists 3500 once. Type 2874 is sent first although it was
    // inserted second.
    auto sameKindOtherCount = identity(3500, TObjectAppearanceInstanceTypeID::Plain);
    sameKindOtherCount.count = 1;
    identities.insert(sameKindOtherCount);

    m_handler.requestGetObjectsInfo(identities);

    EXPECT_EQ(m_sent, std::vector<TSentObjects>({{{2874u, 11u}, {3500u, 0u}}}));
}

TEST_F(ContainerObjectInfoRequests, AnEmptySetStillSendsOneMessage)
{
    m_handler.requestGetObjectsInfo({});
    // The expected value is one message without objects, which is not the same as no message.
    EXPECT_EQ(m_sent, std::vector<TSentObjects>({TSentObjects{}}));
}

}  // namespace
