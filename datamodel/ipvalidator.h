#ifndef IPVALIDATOR_H
#define IPVALIDATOR_H

#include "datamodel/validator.h"

// A dotted IPv4 unit address: four decimal numbers, the last 1 to 254, and
// none in the IEC 61162-450 multicast range. An accepted address is also
// classified: approved (a private range) and preferred (a private range
// other than 10.0.0.0/8); the classification of the last validation is kept
// for the questions that follow it.
class IpValidator : public Validator
{
public:
    explicit IpValidator(const QString &message);

    bool validate(const QString &text) override;

    bool isApprovedAddress() const;
    bool isPreferredRange() const;
    QString unapprovedAddressMessage() const;

    // The text as four dot-separated plain decimal numbers from 0 to 255,
    // each written without leading zeros; a null text for anything else
    // (fewer parts, hexadecimal, signs, blanks, other characters). Where an
    // address goes into a URL or another program's arguments, only this form
    // is passed on.
    static QString dottedDecimalAddress(const QString &text);

private:
    bool approved = true;
    QString unapprovedMessage;
    bool preferred = true;
};

#endif // IPVALIDATOR_H
