/*
 * Ties a title button to the frequency setup button of transducer connector "1" or "2" and keeps
 * the title text "position/frequency" current for that connector. setConnector drops the
 * connections made for the previous connector. It then relays the title button's pressed and
 * released to the setup button, when the frequency setting has one, and follows that setting's
 * valueChanged. setButton has to come before setConnector for the button to be wired.
 * changeLabelText reads both settings from the setup data registry and emits the joined text.
 */
#include "screens/transducerfrequencyselector.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {

// Looks a setting up in the group named "TransducerSetup" plus the connector, e.g.
// "TransducerSetup2" for connector "2"; the result may be null.
EnumPropertyInfo *transducerInfo(const QString &property, const QString &connector)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        property, QStringLiteral("TransducerSetup") + connector);
}

bool isConnector(const QString &text)
{
    return text == QLatin1String("1") || text == QLatin1String("2");
}

} // namespace

TransducerFrequencySelector::TransducerFrequencySelector(QObject *parent) : QObject(parent) { }

void TransducerFrequencySelector::setButton(QAbstractButton *button)
{
    this->button = button;
}

void TransducerFrequencySelector::setConnector(const QString &connector)
{
    if (!isConnector(connector))
        return;
    // The old connections go even when no button has been set yet, so a stale valueChanged never
    // reaches the title.
    disconnectConnector();
    connectorName = connector;
    if (!button)
        return;

    EnumPropertyInfo *frequency = transducerInfo(QStringLiteral("SensorFrequency"), connector);
    if (!frequency)
        return;
    if (QPushButton *setupButton = frequency->button()) {
        connections.append(
            connect(button, &QAbstractButton::pressed, setupButton, &QAbstractButton::pressed));
        connections.append(
            connect(button, &QAbstractButton::released, setupButton, &QAbstractButton::released));
    }
    connections.append(connect(frequency, &PropertyInfo::valueChanged, this,
        &TransducerFrequencySelector::changeLabelText));
    // Emits the title at once rather than waiting for the first value change.
    changeLabelText();
}

void TransducerFrequencySelector::changeLabelText()
{
    if (!isConnector(connectorName))
        return;
    EnumPropertyInfo *position = transducerInfo(QStringLiteral("Position"), connectorName);
    EnumPropertyInfo *frequency = transducerInfo(QStringLiteral("SensorFrequency"), connectorName);
    // If either setting is missing, nothing is emitted and the title keeps its last text.
    if (!position || !frequency)
        return;
    emit signalRightTitleLableText(position->text() + QLatin1Char('/') + frequency->text());
}

// By the kept handles, so the relays of the old setup button go even when
// its setting has been given another button since.
void TransducerFrequencySelector::disconnectConnector()
{
    for (const QMetaObject::Connection &connection : qAsConst(connections))
        disconnect(connection);
    connections.clear();
}
