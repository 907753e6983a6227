#ifndef SERIALIZABLEBASEDGENERICSETUP_H
#define SERIALIZABLEBASEDGENERICSETUP_H

#include "widgets/simplegenericsetup.h"

class QMetaClassInfo;

// A generic settings page over one settings object: a row for each
// property that carries metadata, labelled from the metadata, with a button
// named es_st_<property>_<object>_btn (ls_st_ for the settings of this
// display alone) for the settings screens to bind.
class SerializableBasedGenericSetup : public SimpleGenericSetup
{
    Q_OBJECT

public:
    explicit SerializableBasedGenericSetup(QWidget *parent = nullptr);

    // A non-empty `shown` list names the rows and gives their order; the
    // entries of `hidden` get no row. Either way the rows close up.
    void createSetup(
        QObject *settings, QSize size, const QStringList &shown, const QStringList &hidden);
    void addOptions(QObject *settings, const QStringList &shown, const QStringList &hidden);

    // "labelText=" wins over "nameToDisplay=", which wins over the property
    // name; underscores are shown as blanks.
    static QString labelTextOf(const QMetaClassInfo &info);

    QString buttonObjectName(const QString &option) const override;

private:
    QString namePrefix;
    QString nameSuffix;
};

#endif // SERIALIZABLEBASEDGENERICSETUP_H
