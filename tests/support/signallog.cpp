/*
 * Logs signals into one ordered list. The constructor connects each signal declared by the
 * object's own class to one of four slots, chosen by the type of its first parameter. Each slot
 * formats its argument and passes it to add, which names the entry after the calling signal; marks
 * share the list.
 */
#include "signallog.h"

#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"

#include <QMetaMethod>
#include <QtTest>

namespace vgrtest {

SignalLog::SignalLog(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod signal = meta->method(index);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        // A first parameter that is neither int nor double goes to the text slot; if it cannot
        // convert, the connect fails and QVERIFY ends the test.
        const char *slot = "textValue(QString)";
        if (signal.parameterCount() == 0)
            slot = "noValue()";
        else if (signal.parameterType(0) == QMetaType::Int)
            slot = "intValue(int)";
        else if (signal.parameterType(0) == QMetaType::Double)
            slot = "doubleValue(double)";
        QVERIFY(
            connect(object, signal, this, metaObject()->method(metaObject()->indexOfSlot(slot))));
    }
    connect(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString, this,
        [this](const QString &mark) { entries << "mark(" + mark + ")"; });
}

void SignalLog::noValue()
{
    add(QString());
}

void SignalLog::intValue(int value)
{
    add(QString::number(value));
}

void SignalLog::doubleValue(double value)
{
    // QString::number keeps six significant digits, so 2.5 logs "2.5" but 1234567.0 logs
    // "1.23457e+06".
    add(QString::number(value));
}

void SignalLog::textValue(const QString &text)
{
    add(text);
}

void SignalLog::add(const QString &value)
{
    // sender() and senderSignalIndex() are set only while a signal is calling the slot, so the
    // slots must not be called directly.
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    entries << QString::fromLatin1(signal.name()) + "(" + value + ")";
}

} // namespace vgrtest
