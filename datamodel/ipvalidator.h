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

private:
    bool approved = true;
    QString unapprovedMessage;
    bool preferred = true;
};

#endif // IPVALIDATOR_H
