#include "core/centralbaseclass.h"

#include <QDebug>

CentralBaseClass::CentralBaseClass(QObject *parent) : QObject(parent) { }

CentralBaseClass::~CentralBaseClass() = default;

void CentralBaseClass::start(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLatin1(argv[i]));
        qDebug().noquote() << "ARG: " + QString::number(i) + " " + arguments.last();
    }
    StartOptions options = parseOptions(arguments);
    selectNetworkInterface(options.interfaceName, options.loadingMessage, options.saveInterface,
        options.loadInterface, options.maximizeWindow, options.framelessWindow);
}

CentralBaseClass::StartOptions CentralBaseClass::parseOptions(const QStringList &arguments)
{
    StartOptions options;
    if (arguments.size() < 2)
        return options;
    const int last = arguments.size() - 1;
    for (int i = 1; i <= last; ++i) {
        QString argument = arguments.at(i);
        if (argument.contains(QLatin1String("spec-net-interface")) && i < last)
            options.interfaceName = arguments.at(i + 1);
        else if (argument.contains(QLatin1String("load-msg")) && i < last)
            options.loadingMessage = arguments.at(i + 1);
        else if (argument.contains(QLatin1String("save-net-interface")))
            options.saveInterface = true;
        else if (argument.contains(QLatin1String("load-net-interface")))
            options.loadInterface = true;
        else if (argument.contains(QLatin1String("maximize-window")))
            options.maximizeWindow = true;
        else if (argument.contains(QLatin1String("frameless-window")))
            options.framelessWindow = true;
        else
            parseExtraArgument(argument);
    }
    return options;
}

void CentralBaseClass::parseExtraArgument(QString &argument)
{
    Q_UNUSED(argument)
}

void CentralBaseClass::selectNetworkInterface(QString interfaceName, QString &loadingMessage,
    bool saveInterface, bool loadInterface, bool maximizeWindow, bool framelessWindow)
{
    qDebug().noquote() << "Network interface selection and the system start-up are not built"
                          " yet; the event loop runs without them. Interface:"
                       << interfaceName << "message:" << loadingMessage << "save:" << saveInterface
                       << "load:" << loadInterface << "maximize:" << maximizeWindow
                       << "frameless:" << framelessWindow;
}
