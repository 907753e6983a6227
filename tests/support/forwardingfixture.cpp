/*
 * Builds complete checksummed sentences from bodies and sets up a forwarding controller on the
 * fixture's own information and setup objects. watch then switches the monitor on for one channel
 * with the given format.
 */
#include "forwardingfixture.h"

#include "nmea/nmeamessage.h"

namespace vgrtest {

QString completeSentence(const QString &body)
{
    return QLatin1Char('$') + appendChecksum(body);
}

ForwardingFixture::ForwardingFixture()
{
    forwarding.init(&information);
    forwarding.setCommunicationsSetup(&setup);
}

void ForwardingFixture::watch(int channel, int format)
{
    information.setCommsInfoOn(1);
    information.setChannelNumber(channel);
    information.setDataDirection(2);
    information.setDataFormat(format);
}

} // namespace vgrtest
