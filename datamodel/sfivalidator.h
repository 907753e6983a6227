#ifndef SFIVALIDATOR_H
#define SFIVALIDATOR_H

#include "datamodel/regexvalidator.h"

#include <QStringList>

// An SFI of the right form that no other unit on the network uses. The list
// of SFIs in use belongs to the network registry and is read at every
// validation, so the check always sees its current contents. The message
// says why the last text was refused.
class SfiValidator : public Validator
{
public:
    SfiValidator(const QStringList *sfisInUse, const QString &pattern, const QString &inUseMessage,
        const QString &message);

    bool validate(const QString &text) override;

private:
    RegexValidator form;
    const QStringList *sfisInUse;
    QString inUseMessage;
};

#endif // SFIVALIDATOR_H
