/*
 * Makes one row per name, using the name itself as the button's object name and the label at the
 * same index as its text. labels.value yields an empty text past the list's end.
 */
#include "widgets/stringbasedgenericsetup.h"

StringBasedGenericSetup::StringBasedGenericSetup(QWidget *parent) : SimpleGenericSetup(parent) { }

void StringBasedGenericSetup::createSetup(
    QSize size, const QStringList &names, const QStringList &labels)
{
    setSize(size);
    addOptions(names, labels);
}

void StringBasedGenericSetup::addOptions(const QStringList &names, const QStringList &labels)
{
    Q_ASSERT(labels.size() >= names.size());
    for (int row = 0; row < names.size(); ++row)
        addOption(labels.value(row), names.at(row), row);
    updateContentSize();
}

QString StringBasedGenericSetup::buttonObjectName(const QString &option) const
{
    return option;
}
