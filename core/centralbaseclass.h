#ifndef CENTRALBASECLASS_H
#define CENTRALBASECLASS_H

#include <QObject>
#include <QString>
#include <QStringList>

// The base of the system object: reads the command line and leads the
// start-up. Product systems fill its virtual hooks.
class CentralBaseClass : public QObject
{
    Q_OBJECT

public:
    // The option state of one start call.
    struct StartOptions
    {
        QString interfaceName;
        QString loadingMessage;
        bool saveInterface = false;
        bool loadInterface = false;
        bool maximizeWindow = false;
        bool framelessWindow = false;
    };

    explicit CentralBaseClass(QObject *parent = nullptr);
    ~CentralBaseClass() override;

    void start(int argc, char **argv);

    // Options are recognised by case-sensitive substring, so "-x" and "--x"
    // work too. A value taken by an option is visited again as an argument.
    StartOptions parseOptions(const QStringList &arguments);

    virtual void parseExtraArgument(QString &argument);

protected:
    virtual void selectNetworkInterface(QString interfaceName, QString &loadingMessage,
        bool saveInterface, bool loadInterface, bool maximizeWindow, bool framelessWindow);
};

#endif // CENTRALBASECLASS_H
