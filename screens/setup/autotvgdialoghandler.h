#ifndef AUTOTVGDIALOGHANDLER_H
#define AUTOTVGDIALOGHANDLER_H

#include <QObject>

class CustomDialog;
class ESSetup;
class EsTransducerSetup;

// The question that offers the recommended TVG of both transducer channels
// when the automatic functions are on. Whether the question is open is the
// setting "AutoTvgDialog" shared with the junction box: the handler opens
// and closes the question by writing and sending it, and follows its
// changes from wherever they come, so the junction box can open or close it
// too. The question uses the main window's shared dialog; the handler hides
// that dialog only while its own question is open, never another screen's
// question.
class AutoTvgDialogHandler : public QObject
{
    Q_OBJECT

public:
    explicit AutoTvgDialogHandler(QObject *parent = nullptr);

    void setCustomDialog(CustomDialog *dialog);
    // Once: the settings root, whose automatic functions and question state
    // the handler follows from then on.
    void setSetup(ESSetup *setup);
    void setRecommendedTvg(int value);

public slots:
    // Asks, unless both channels already have the recommended TVG; then
    // the question is closed at once.
    void showAutoTvgDialog();

private slots:
    void openDialog();
    void changeTvgToAutoValue();
    void destroyConnectionsToAutoFunctionsDialog();
    void setDialogClosed();

private:
    void autoFunctionsChanged(int value);
    void autoTvgDialogChanged(int value);
    EsTransducerSetup *transducer(int channel) const;

    CustomDialog *dialog = nullptr;
    ESSetup *setup = nullptr;
    int recommendedTvg = 0;
    // True while the question's Yes and No are connected to this handler.
    bool questionOpen = false;
};

#endif // AUTOTVGDIALOGHANDLER_H
