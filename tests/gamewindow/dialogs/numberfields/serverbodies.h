#pragma once

#include "numberfield.h"

#include "fakeloginserver.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace marok::gamewindow::test::numberfields {

// The field's number in the first body the fake game server hears after `act` that begins with
// `opcode`, read by `numberOf` from the rest of it; with `waitForIt` the body may still be on its
// way.
inline std::optional<qint64> numberInBodySentBy(marok::test::TFakeLoginGameServer& server,
                                                const std::function<void()>& act, bool waitForIt, const QString& opcode,
                                                const std::function<qint64(const QString&)>& numberOf)
{
    const int framesBefore = int(server.events("frame").size());
    act();
    std::optional<qint64> value;
    const auto found = [&] {
        const QJsonArray frames = server.events("frame");
        for (int i = framesBefore; i < frames.size(); ++i) {
            const QString body = frames.at(i).toObject().value("body").toString();
            if (body.startsWith(opcode)) {
                value = numberOf(body.mid(opcode.size()));
                return true;
            }
        }
        return false;
    };
    if (!found() && waitForIt)
        static_cast<void>(QTest::qWaitFor(found, marok::test::waitLimitMilliseconds()));
    return value;
}

// The little-endian number of `bytes` bytes at `byteOffset` after `opcode` in the first body the
// fake game server hears after `act` that begins with it.
inline std::optional<qint64> littleEndianInBodySentBy(marok::test::TFakeLoginGameServer& server,
                                                      const std::function<void()>& act, bool waitForIt,
                                                      const QString& opcode, int byteOffset, int bytes)
{
    return numberInBodySentBy(server, act, waitForIt, opcode, [byteOffset, bytes](const QString& body) {
        return littleEndianNumber(body, byteOffset, bytes);
    });
}

}  // namespace marok::gamewindow::test::numberfields
