#ifndef OPTIONSELECTOR_H
#define OPTIONSELECTOR_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class SetupLongPressScreen;

// Offers a list of texts in the main window's value list and reports the
// one chosen. The value list is shared by every screen, so the selector
// listens to it only from opening until the list closes.
class OptionSelector : public QObject
{
    Q_OBJECT

public:
    explicit OptionSelector(QObject *parent = nullptr);

    void setDialog(SetupLongPressScreen *dialog);
    void setDialog(SetupLongPressScreen *dialog, const QString &title);
    void setTitle(const QString &title);

signals:
    void optionSelectedSig(QString option);

public slots:
    void openDialog(QStringList options);

protected slots:
    virtual void optionSelected(QString option);
    void createConnectionsToDialog();
    void destroyConnectionsToDialog();

private:
    QPointer<SetupLongPressScreen> dialog;
    QString title;
};

#endif // OPTIONSELECTOR_H
