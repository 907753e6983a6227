#ifndef RUNTIMEPRESSFILTER_H
#define RUNTIMEPRESSFILTER_H

#include <QObject>

class RuntimeScreens;

// Stand-in: the filter through which a press on the runtime screens brings
// back their side and bottom information; the press filter issue completes
// it.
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
