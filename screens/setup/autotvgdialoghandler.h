#ifndef AUTOTVGDIALOGHANDLER_H
#define AUTOTVGDIALOGHANDLER_H

#include <QObject>

class CustomDialog;
class ESSetup;

// Stand-in: the question that offers the recommended TVG of both channels
// when the automatic functions come on, so far only keeping what the setup
// page stack hands it; the recommended-TVG issue completes it with its
// setting connections and the question.
class AutoTvgDialogHandler : public QObject
{
    Q_OBJECT

public:
    explicit AutoTvgDialogHandler(QObject *parent = nullptr);

    void setCustomDialog(CustomDialog *dialog);
    void setSetup(ESSetup *setup);
    void setRecommendedTvg(int value);

private:
    CustomDialog *dialog = nullptr;
    ESSetup *setup = nullptr;
    int recommendedTvg = 0;
};

#endif // AUTOTVGDIALOGHANDLER_H
