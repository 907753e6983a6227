#ifndef RUNTIMESCREENBUTTON_H
#define RUNTIMESCREENBUTTON_H

#include <QWidget>

class QLabel;
class QPushButton;

// Stand-in: the runtime data button with the face the runtime pages build
// on (single button, two halves, name and value labels) and the dark name
// background; the runtime data button issue completes it with its modes,
// signals, word marking and arrows.
class RuntimeScreenButton : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeScreenButton(QWidget *parent = nullptr);

    void setName(const QString &text);
    void setValue(const QString &text);
    void setTextLabelBackground();

private:
    QPushButton *singleButton;
    QPushButton *downButton;
    QPushButton *upButton;
    QLabel *textLabel;
    QLabel *valueLabel;
};

#endif // RUNTIMESCREENBUTTON_H
