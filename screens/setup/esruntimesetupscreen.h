#ifndef ESRUNTIMESETUPSCREEN_H
#define ESRUNTIMESETUPSCREEN_H

#include <QWidget>

// Stand-in: the runtime setup page of the echo-sounder setup pages, so far
// an empty page; the runtime setup screen issue completes it with its rows,
// the runtime preview and the colour bar.
class ESRuntimeSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESRuntimeSetupScreen(QWidget *parent = nullptr);
};

#endif // ESRUNTIMESETUPSCREEN_H
