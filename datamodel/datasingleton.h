#ifndef DATASINGLETON_H
#define DATASINGLETON_H

#include <QObject>
#include <QString>

class ESDataClass;

// Holds the data class of the system currently selected.
class DataSingleton : public QObject
{
    Q_OBJECT

public:
    static DataSingleton *instance();

    ESDataClass *getData() const;
    void changeCurrentSystem(const QString &system);

private:
    DataSingleton();

    ESDataClass *data = nullptr;
};

#endif // DATASINGLETON_H
