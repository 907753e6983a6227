/*
 * Splits the text of one ACN sentence at its commas and, when the number of parts matches the ACN
 * field layout, hands them to setFields, which stores them and marks the command as not yet
 * carried out.
 */
#include "alerts/acndata.h"

#include "nmea/msgacn.h"
#include "nmea/nmeafieldlayout.h"

#include <QDebug>
#include <QStringList>

bool AcnData::parse(const QString &text)
{
    // Taken once, on the first call, from the field layout of the ACN message type, so the count
    // is not rebuilt for every sentence.
    static const int acnFieldCount = NmeaFieldLayout::of(&MsgAcn::staticMetaObject).fieldCount();
    body = text;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != acnFieldCount) {
        qDebug() << "Wrong ACM format!";
        return false;
    }
    const QString &instance = parts.at(3);
    // toInt gives 0 for a text that is no decimal number.
    setFields(parts.at(0), parts.at(1), parts.at(2).toInt(),
        instance.isEmpty() ? -1 : instance.toInt(), parts.at(4), parts.at(5), text, QString());
    qDebug().noquote() << "set ACN DATA: " + body + "   Inst; " + QString::number(alertInstance);
    return true;
}

void AcnData::setFields(const QString &time, const QString &manufacturerMnemonicCode,
    int alertIdentifier, int alertInstance, const QString &command,
    const QString &sentenceStatusFlag, const QString &body, const QString &source)
{
    this->time = time;
    this->manufacturerMnemonicCode = manufacturerMnemonicCode;
    this->alertIdentifier = alertIdentifier;
    this->alertInstance = alertInstance;
    this->command = command;
    this->sentenceStatusFlag = sentenceStatusFlag;
    this->body = body;
    this->source = source;
    handled = false;
}
