/*
 * Presents one setting on the setup screens: it reads the local and protected flags from metadata,
 * and keeps one main button and any number of extra buttons whose presses and releases reach this
 * object. showValue and textChanged keep the buttons' texts current. A process-wide SignalEmitter
 * is handed out through propertyInfoSignalEmitter.
 */
#include "presentation/propertyinfo/setuppropertyinfo.h"

#include "datamodel/localserializableclass.h"
#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/propertymetadata.h"

#include <QPushButton>

namespace {
// Made before the program entry runs and kept to the end of the process.
SignalEmitter *const propertyInfoRelay = new SignalEmitter;
} // namespace

SignalEmitter *propertyInfoSignalEmitter()
{
    return propertyInfoRelay;
}

SetupPropertyInfo::SetupPropertyInfo(const QString &metadata, SerializableClass *source)
    : PropertyInfo(metadata, source)
{
    PropertyMetadata(metadata).read(
        { { "isLocal=" }, { "isProtected=" } }, [this](int key, const QString &value) {
            bool ok = false;
            const bool set = PropertyMetadata::flag(value, &ok);
            // Key 0 is isLocal= and key 1 isProtected=; a value that says neither true nor false
            // throws a C string and stops construction.
            if (key == 0) {
                if (!ok)
                    throw "wrong isLocal parameter";
                localSetting = set;
            } else {
                if (!ok)
                    throw "wrong isProtected parameter";
                protectedSetting = set;
            }
        });
}

bool SetupPropertyInfo::isProtected() const
{
    return protectedSetting;
}

bool SetupPropertyInfo::isLocal() const
{
    return localSetting;
}

void SetupPropertyInfo::setSource(SerializableClass *source)
{
    PropertyInfo::setSource(source);
    // A source of the local class makes the setting local whatever the metadata said; moving to
    // another kind of source does not clear it.
    if (source->inherits("LocalSerializableClass"))
        localSetting = true;
}

QPushButton *SetupPropertyInfo::button() const
{
    return mainButton;
}

void SetupPropertyInfo::setButton(QPushButton *button)
{
    // Dropping the old button's connections first stops a replaced button from still reaching this
    // object.
    if (mainButton) {
        disconnect(mainButton, &QPushButton::pressed, this, &SetupPropertyInfo::buttonPressed);
        disconnect(mainButton, &QPushButton::released, this, &SetupPropertyInfo::buttonReleased);
    }
    mainButton = button;
    if (!button)
        return;
    // The main button gets the current text here; later texts come from showValue, not from
    // textChanged.
    button->setText(text());
    connect(button, &QPushButton::pressed, this, &SetupPropertyInfo::buttonPressed);
    connect(button, &QPushButton::released, this, &SetupPropertyInfo::buttonReleased);
}

void SetupPropertyInfo::addButton(QPushButton *button, bool showText)
{
    // A button destroyed meanwhile leaves a null entry; its address may come
    // back as another button.
    extraButtons.removeAll(QPointer<QPushButton>());
    // Null or already held buttons are ignored, so each button is connected at most once.
    if (!button || extraButtons.contains(button))
        return;
    extraButtons.append(button);
    connect(button, &QPushButton::pressed, this, &SetupPropertyInfo::buttonPressed);
    connect(button, &QPushButton::released, this, &SetupPropertyInfo::buttonReleased);
    if (showText) {
        button->setText(text());
        // Only buttons added with showText follow textChanged, and while one does, emitTextChanged
        // has a listener and emits.
        connect(this, &PropertyInfo::textChanged, button, &QPushButton::setText);
    }
}

void SetupPropertyInfo::removeButton(QPushButton *button)
{
    // A button that is not held here keeps its connections untouched.
    if (!extraButtons.removeOne(button))
        return;
    disconnect(button, &QPushButton::pressed, this, &SetupPropertyInfo::buttonPressed);
    disconnect(button, &QPushButton::released, this, &SetupPropertyInfo::buttonReleased);
    disconnect(this, &PropertyInfo::textChanged, button, &QPushButton::setText);
}

void SetupPropertyInfo::showValue(const QString &value)
{
    if (mainButton)
        mainButton->setText(text());
    emit valueChanged(value);
    emitTextChanged();
}
