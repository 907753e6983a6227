#ifndef RUNTIMEPROPERTYINFO_H
#define RUNTIMEPROPERTYINFO_H

#include "presentation/propertyinfo/propertyinfo.h"

// The presentation object of one measured value of the runtime data: a
// depth, a speed, the heading, the rate of turn, a supply voltage or the
// time. It follows the value, shows it in the user's unit ("-/-" while the
// value is not valid), positions in degrees and minutes and headings padded
// with zeros, tracks whether the value is trustworthy and inside its
// limits, and hands a new value to the junction box.
class RuntimePropertyInfo : public PropertyInfo
{
    Q_OBJECT

public:
    RuntimePropertyInfo(const QString &metadata, SerializableClass *source);

    QString text() override;
    // The value in the display unit, without the unit.
    QString value() const;
    QString valueInBaseUnits() const;
    QString colorClass() const;
    QString speedClass() const;
    // The title, followed by a blank and the display unit when asked for and
    // the unit belongs to the title.
    QString title(bool withUnit) const;

    // A value given by the user in the display unit, or a value in the base
    // unit; both are sent to the junction box as a runtime record (the
    // source property itself is not written here) and shown at once.
    void setValue(const QString &textInDisplayUnits);
    void setValueInBaseUnits(const QString &text);

public slots:
    void updateGUI() override;

protected slots:
    void readValueFromSourceProperty(QVariant variant) override;

private:
    QString positionText() const;
    void sendAndShow();

    QString baseText = QStringLiteral("-/-");
    QString displayText = QStringLiteral("-/-");
    QString colorClassName = QStringLiteral("DEFAULT");
    QString speedClassName = QStringLiteral("NONE");
    bool unitInTitle = false;
};

#endif // RUNTIMEPROPERTYINFO_H
