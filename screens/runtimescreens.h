#ifndef RUNTIMESCREENS_H
#define RUNTIMESCREENS_H

#include <QWidget>

// Stand-in: the runtime view with its echogram pages, holding so far only
// whether the side information is in view. The runtime screens issue
// completes it.
class RuntimeScreens : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeScreens(QWidget *parent = nullptr);

    bool isSideInfoShown() const { return sideInfoShown; }

public slots:
    void showSideInfo();
    void hideSideInfo();

private:
    bool sideInfoShown = true;
};

#endif // RUNTIMESCREENS_H
