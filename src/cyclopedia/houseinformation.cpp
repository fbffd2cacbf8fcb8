/*
 * Keeps the current state of one house and words it for display. The state and its optional parts
 * are set separately, so whoever changes the state must also clear or set the parts that belong to
 * it.
 */
#include "cyclopedia/houseinformation.h"

#include <QColor>
#include <QStringList>

namespace marok::cyclopedia {

namespace houseinformation_text {

// The auction's state stands out in green.
const QColor AUCTIONED_TEXT_COLOUR(0, 240, 0);

// The text goes in as markup, so a caller must escape foreign text first. The colour (0, 240, 0)
// is written as #00f000.
QString inFontColour(const QString& text, const QColor& colour)
{
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(), text);
}

}  // namespace houseinformation_text

const THouseAuctionInfo THouseInformation::EMPTY_AUCTION_INFO;
const THouseRentalInfo THouseInformation::EMPTY_RENTAL_INFO;
const THouseTransferInfo THouseInformation::EMPTY_TRANSFER_INFO;

THouseInformation::THouseInformation(TStaticHouseData staticData)
    : m_staticData(std::move(staticData))
{
}

// Leaves the state value alone; callers set the new one themselves.
void THouseInformation::clearParts()
{
    m_auction.reset();
    m_rental.reset();
    m_transfer.reset();
    m_moveOut.reset();
}

std::pair<int, quint8> THouseInformation::getMoveOutInformation() const
{
    return m_moveOut ? std::make_pair(m_moveOut->moveOutTime, m_moveOut->cancelErrorCode)
                     : std::make_pair(0, quint8(0));
}

QString THouseInformation::getStateText() const
{
    // Renovation outranks the state, whatever that is.
    if (!m_available)
        return qtTrId("houses_scheduled_for_renovation");
    QStringList parts;
    switch (m_state) {
    case Auctioned:
        parts << houseinformation_text::inFontColour(qtTrId("houses_state_auctioned"),
                                                     houseinformation_text::AUCTIONED_TEXT_COLOUR);
        // A missing auction part reads as the empty one and so also counts as no bids.
        if (getAuctionInformation().highestBidderName.isEmpty())
            parts << qtTrId("houses_state_auctioned_no_bits");
        break;
    case Unoccupied:
        parts << qtTrId("houses_state_unoccupied");
        break;
    case Rented:
    case TransferPending:
    case MoveOutPending:
        // Pending states still name the renter, so they need the rental part kept.
        parts << qtTrId("houses_state_rented_by") << getRentalInformation().renterName.toHtmlEscaped();
        break;
    case Unknown:
        parts << qtTrId("updating");
        break;
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace marok::cyclopedia
