#ifndef STRINGBASEDGENERICSETUP_H
#define STRINGBASEDGENERICSETUP_H

#include "widgets/simplegenericsetup.h"

// A generic settings page from two lists: the button object names and the
// label texts, row by row.
class StringBasedGenericSetup : public SimpleGenericSetup
{
    Q_OBJECT

public:
    explicit StringBasedGenericSetup(QWidget *parent = nullptr);

    void createSetup(QSize size, const QStringList &names, const QStringList &labels);
    // `labels` has an entry for every name.
    void addOptions(const QStringList &names, const QStringList &labels);

    QString buttonObjectName(const QString &option) const override;
};

#endif // STRINGBASEDGENERICSETUP_H
