/*
 * Declares the shared-settings node for history and logging, with each DATA_PROPERTY paired with a
 * Q_CLASSINFO string holding its type, labels, validator and default. LongTermLogging,
 * EchogramPdfLogging and MarksPdfLogging share the list None;Channel_1;Channel_2;Both_Ch, and all
 * three default to position 3, Both_Ch. Recording defaults to position 1, off. The two new-file
 * counters are int values bounded from 0 to 2147483647, the largest 32-bit signed int, and start
 * at 0.
 */
#ifndef ESHISTORYSETUP_H
#define ESHISTORYSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The depth history and logging: where logs go, which channels are logged
// as long-term history, PDF echograms and marks, and the counters of new
// files ready per channel.
class ESHistorySetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Mode)
    DATA_PROPERTY(int, LogToDevice)
    DATA_PROPERTY(int, LongTermLogging)
    DATA_PROPERTY(int, EchogramPdfLogging)
    DATA_PROPERTY(int, MarksPdfLogging)
    DATA_PROPERTY(int, RawDataLogging)
    DATA_PROPERTY(int, Recording)
    DATA_PROPERTY(int, NewFileReadyCounterCh1)
    DATA_PROPERTY(int, NewFileReadyCounterCh2)
    Q_CLASSINFO("Mode", "type=enum name=Mode enumList=Loop;Stop")
    Q_CLASSINFO("LogToDevice",
        "type=enum name=LogToDevice nameToDisplay=Log_To_Device enumList=Internal;USB;SD")
    Q_CLASSINFO("LongTermLogging",
        "type=enum name=LongTermLogging nameToDisplay=Long_Term_Logging "
        "enumList=None;Channel_1;Channel_2;Both_Ch defaultValue=3")
    Q_CLASSINFO("EchogramPdfLogging",
        "type=enum name=EchogramPdfLogging nameToDisplay=Echogram_PDF_Logging "
        "enumList=None;Channel_1;Channel_2;Both_Ch defaultValue=3")
    Q_CLASSINFO("MarksPdfLogging",
        "type=enum name=MarksPdfLogging nameToDisplay=Marks_PDF_Logging "
        "enumList=None;Channel_1;Channel_2;Both_Ch defaultValue=3")
    Q_CLASSINFO("RawDataLogging",
        "type=enum name=RawDataLogging nameToDisplay=Raw_Data_Logging enumList=Loop;Stop")
    Q_CLASSINFO("Recording",
        "type=enum name=Recording nameToDisplay=Recording enumList=ON;off defaultValue=1")
    Q_CLASSINFO("NewFileReadyCounterCh1",
        "type=value name=NewFileReadyCounterCh1 nameToDisplay=NewFileReadyCounterCh1 "
        "defaultValue=0 validator=int;0;2147483647")
    Q_CLASSINFO("NewFileReadyCounterCh2",
        "type=value name=NewFileReadyCounterCh2 nameToDisplay=NewFileReadyCounterCh2 "
        "defaultValue=0 validator=int;0;2147483647")

public:
    // The default object name is "HistorySetup". The body is empty, so nothing here sets defaults
    // or reads files.
    explicit ESHistorySetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("HistorySetup"));
};

#endif // ESHISTORYSETUP_H
