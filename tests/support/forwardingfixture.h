#ifndef FORWARDINGFIXTURE_H
#define FORWARDINGFIXTURE_H

#include "core/communicationforwardingcontroller.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"

#include <QObject>
#include <QString>

namespace vgrtest {

// "$" + body + "*" + checksum + "\r\n".
QString completeSentence(const QString &body);

// The communication monitor and forwarding controller as the system sets it
// up, on settings objects of its own.
struct ForwardingFixture
{
    ForwardingFixture();
    // The monitor on for one channel, both directions.
    void watch(int channel, int format = 1);

    QObject hub;
    ESCommunicationInformation information { &hub };
    ESCommunicationsSetup setup { &hub };
    CommunicationForwardingController forwarding;
};

} // namespace vgrtest

#endif // FORWARDINGFIXTURE_H
