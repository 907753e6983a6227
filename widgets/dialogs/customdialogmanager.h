#ifndef CUSTOMDIALOGMANAGER_H
#define CUSTOMDIALOGMANAGER_H

#include <QObject>
#include <QPointer>
#include <functional>

class CustomDialog;

// One question or message for the shared dialog, with what to do on each
// answer.
struct DialogRequest
{
    std::function<void()> onOk;
    std::function<void()> onCancel;
    QString text;
    QString icon;
    int disableTime = 0;
};

// Runs the connect-ask-disconnect pattern of the shared dialog with
// callbacks. The manager is cleared before a callback runs, so the callback
// may ask the next question through the same manager.
class CustomDialogManager : public QObject
{
    Q_OBJECT

public:
    explicit CustomDialogManager(QObject *parent = nullptr);

    void showDialog(CustomDialog *dialog, const DialogRequest &request);
    void clear();

public slots:
    void okClicked();
    void cancelClicked();

private:
    QPointer<CustomDialog> m_dialog;
    DialogRequest m_request;
};

#endif // CUSTOMDIALOGMANAGER_H
