#ifndef SIGNALEMITTER_H
#define SIGNALEMITTER_H

#include "datamodel/port.h"
#include "presentation/enumbuttondir.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ValuePropertyInfo;
class EnumPropertyInfo;
class BottomBarInfo;
class RuntimeButtonInfo;

// A relay with signals only: code that should not know its listeners emits
// here, and listeners connect once. The process keeps four separate
// instances (sentence traffic, serialization, property infos, button infos),
// each reached through its own unit's accessor; they never share connections.
class SignalEmitter : public QObject
{
    Q_OBJECT

signals:
    void signalEmitString(QString string);
    void signalMarkString(QString mark);
    void signalSerializedSetupAndDestinationSfis(
        QString serialized_setup, QStringList destination_sfis);
    void signalNmeaMessageTypeAndPortAndId(QString type, Port port, QString id);
    void signalTypeAndCompleteNmeaMessageAndPort(
        QString type, QString message, Port port, bool to_connected_devices);
    void signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(QString type,
        QList<QString> complete_messages, Port port, QString id, QString destination_sfi);
    void signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI(QString type,
        QList<QString> complete_messages, Port port, QString id, QString destination_sfi);
    void signalButtonOfValuePropertyInfoPressed(ValuePropertyInfo *property_info);
    void signalButtonOfValuePropertyInfoReleased(ValuePropertyInfo *property_info);
    void signalButtonOfEnumPropertyInfoPressed(EnumPropertyInfo *property_info, EnumButtonDir dir);
    void signalButtonOfEnumPropertyInfoReleased(EnumPropertyInfo *property_info, EnumButtonDir dir);
    void signalBottomBarPressed(BottomBarInfo *button_info);
    void signalBottomBarReleased(BottomBarInfo *button_info);
    void signalRuntimeButtonPressed(RuntimeButtonInfo *button_info);
    void signalRuntimeButtonReleased(RuntimeButtonInfo *button_info);
    void signalForwardEpvCommand(int epv_command, QString value);
};

#endif // SIGNALEMITTER_H
