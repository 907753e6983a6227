#ifndef ABSTRACTBUTTONINFO_H
#define ABSTRACTBUTTONINFO_H

#include "presentation/buttontype.h"

#include <QObject>
#include <QPointer>
#include <QString>

class EnumPropertyInfo;
class PropertyInfo;
class RuntimeScreenButton;
class SignalEmitter;

// The relay on which the button infos announce presses and releases of the
// runtime buttons and bottom bars; the runtime and bottom-bar interfaces
// listen there.
SignalEmitter *buttonInfoSignalEmitter();

// Binds one runtime button (an information button or a bottom bar) to the
// property the operator chose for it in the page's choice setting: keeps
// the button's title, value and integrity colour in step with that property,
// rebinds it when the choice or the selected connector changes, and
// announces the presses with the half that was pressed. GUI thread only.
class AbstractButtonInfo : public QObject
{
    Q_OBJECT

public:
    // The button's object name carries the binding, parts joined by "_":
    // prefix, screen, choice setting, page settings object, "btn", page.
    AbstractButtonInfo(
        RuntimeScreenButton *button, EnumPropertyInfo *informationChoice, QObject *parent);

    // Shows the property and writes it back as the button's choice.
    void setShownPropertyInfo(PropertyInfo *info);

    PropertyInfo *shownPropertyInfo() const { return m_shownPropertyInfo; }
    QString key() const { return m_key; }
    QString objectNamePrefix() const { return prefix; }
    ButtonType lastButtonType() const { return m_lastButtonType; }
    QString connector() const { return m_connector; }
    RuntimeScreenButton *button() const;
    EnumPropertyInfo *informationChoice() const { return m_informationChoice; }

protected slots:
    // The choice or the connector changed: shows the property they name now,
    // without writing the choice back.
    virtual void changePropertyInfo(QString property_name) = 0;
    void changeValue(QString);
    void changeDisplayedName(QString name_to_display);
    virtual void buttonPressed(ButtonType button_type) = 0;
    virtual void buttonReleased() = 0;
    void setCurrentButtonConnector(QString connector);
    void integrityOfPropertyChanged(bool integrity_ok);

protected:
    // The property of the current choice for the current connector;
    // throws `failure` (after a debug line) when none exists.
    PropertyInfo *findChosenProperty(bool runtimeValuesFirst, const char *failure) const;
    // Rebinds to the property of the current choice.
    void rebindToChoice(bool runtimeValuesFirst, const char *failure);

    ButtonType m_lastButtonType = up_btn;

private:
    void unbindShownProperty();
    void bindShownProperty();
    void copyToButton();

    QString m_connector = QStringLiteral("1");
    // The button belongs to its screen, which may go first.
    QPointer<RuntimeScreenButton> m_button;
    QString prefix;
    QString m_key;
    PropertyInfo *m_shownPropertyInfo = nullptr;
    EnumPropertyInfo *m_informationChoice;
};

#endif // ABSTRACTBUTTONINFO_H
