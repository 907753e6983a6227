#include "alerts/heartbeatreceiver.h"

namespace {
// Created before the program entry runs and never deleted, so any code may
// report a heartbeat at any time.
HeartbeatReceiver *const receiver = HeartbeatReceiver::instance();
} // namespace

HeartbeatReceiver *HeartbeatReceiver::instance()
{
    static HeartbeatReceiver *const theReceiver = new HeartbeatReceiver;
    return theReceiver;
}

void HeartbeatReceiver::heartbeatReceived(QString source_talker, QString source_sfi)
{
    emit signalHeartbeatReceived(source_talker, source_sfi);
}
