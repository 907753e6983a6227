#ifndef SETUPPROPERTYINFO_H
#define SETUPPROPERTYINFO_H

#include "presentation/propertyinfo/propertyinfo.h"

#include <QList>
#include <QPointer>

class QPushButton;
class SignalEmitter;

// The relay on which the settings infos announce presses and releases of
// their buttons; the setup model interfaces listen there, so a press is
// handled once whatever screen the button is on.
SignalEmitter *propertyInfoSignalEmitter();

// The presentation object of a setting that a setup screen edits through a
// push button: whether it is local to this display or protected by the
// password, the button bound to it and any further buttons that press it
// too. The concrete kinds announce the presses on the relay.
class SetupPropertyInfo : public PropertyInfo
{
    Q_OBJECT

public:
    SetupPropertyInfo(const QString &metadata, SerializableClass *source);

    bool isProtected() const;
    bool isLocal() const;

    // Marks the setting local when the object belongs to this display; a
    // setting never stops being local.
    void setSource(SerializableClass *source) override;

    QPushButton *button() const;
    // Binds the main button (null unbinds): it shows the setting's text and
    // its presses and releases reach this object.
    void setButton(QPushButton *button);
    // A further button that presses the setting too; with showText set it
    // also shows the setting's text. A button is added once.
    void addButton(QPushButton *button, bool showText);
    void removeButton(QPushButton *button);

public slots:
    virtual void buttonPressed() = 0;
    virtual void buttonReleased() = 0;

protected:
    // Shows a new value: the main button's text, valueChanged with the value
    // and textChanged with the text.
    void showValue(const QString &value);

private:
    bool protectedSetting = false;
    bool localSetting = false;
    QPointer<QPushButton> mainButton;
    QList<QPointer<QPushButton>> extraButtons;
};

#endif // SETUPPROPERTYINFO_H
