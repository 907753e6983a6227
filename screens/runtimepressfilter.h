#ifndef RUNTIMEPRESSFILTER_H
#define RUNTIMEPRESSFILTER_H

#include <QObject>

class RuntimeScreens;

// Installed on the buttons and echogram pages of the runtime screens: any
// press there brings back the side and bottom information and restarts their
// hiding. The first press on an echogram while the information is hidden
// only reveals it; the unit and transducer select buttons act alone.
class RuntimePressFilter : public QObject
{
    Q_OBJECT

public:
    // parent: the runtime screens it serves.
    explicit RuntimePressFilter(QObject *parent);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    RuntimeScreens *runtimeScreens;
};

#endif // RUNTIMEPRESSFILTER_H
