#ifndef PROPERTYINFO_H
#define PROPERTYINFO_H

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class SerializableClass;
class Validator;

// The presentation object of one property of a settings or runtime object,
// built from the property's metadata text. It gives the screens the
// property's title, its value as text in the user's unit, its validator and
// its auto-mode marker; it follows the property's change signal on its
// source object and hands changes to the source's single-property
// serialization, which sends a shared setting to the junction box and saves
// a local one. Metadata errors are thrown as text. Main thread only.
class PropertyInfo : public QObject
{
    Q_OBJECT

public:
    PropertyInfo(const QString &metadata, SerializableClass *source);
    ~PropertyInfo() override;

    virtual QString text() = 0;
    // Hands (name, value) to the source's single-property serialization.
    virtual QString serializeValue(const QVariant &value);
    virtual QString longPress() const;
    virtual SerializableClass *source() const;
    // Moves the following of the property's change signal to another object.
    virtual void setSource(SerializableClass *source);

    QString name() const;
    // The title, a blank, the suffix and, while the auto functions are on,
    // a blank and the auto marker.
    QString displayedName() const;
    QString nameSuffix() const;
    void setNameSuffix(const QString &suffix);

    Validator *validator() const;

    QString unit() const;
    QString displayUnit() const;
    void setDisplayUnit(const QString &unit);
    QString measurement() const;
    QString changeable() const;
    QString toDisplayUnit(const QString &text) const;
    QString toBaseUnit(const QString &text) const;

    QString alternativeText() const;
    void setAlternativeText(const QString &text);
    bool showAlternativeText() const;
    void setShowAlternativeText(bool show);

    bool hasAutoMode() const;
    bool isSourceValid() const;
    bool sourceIntegrity() const;
    bool integrity() const;
    void setIntegrity(bool integrity);
    bool isValueOk() const;
    void setValueOk(bool ok);

    void setNumberOfDecimals(int decimals);
    void setWholeFrom100(bool whole);
    static void setDefaultNumberOfDecimals(int decimals);
    static int defaultNumberOfDecimals();
    static void setDefaultWholeFrom100(bool whole);
    int decimalsFor(double value) const;
    // The decimals of this property without the rule for values from 100
    // upwards: its own number, or the class-wide default.
    int fixedDecimals() const;

signals:
    void valueChanged(QString value);
    void textChanged(QString text);
    void displayedNameChanged(QString name);
    void integrityChanged(bool integrity);
    void valueOkChanged(bool ok);

public slots:
    // Recomputes the shown texts (after a change of display unit) and emits
    // them again.
    virtual void updateGUI() = 0;

protected slots:
    virtual void readValueFromSourceProperty(QVariant variant) = 0;
    void readFromProperty(int value);
    void readFromProperty(uint value);
    void readFromProperty(QString value);
    void readFromProperty(double value);
    void changeSpeedUnit(int index);
    void changeDepthUnit(int index);
    void autoModeChanged(int autoMode);

protected:
    // Emits textChanged only while something listens: building the text can
    // be skipped for the many infos that no button shows.
    void emitTextChanged();
    // Writes a value into the source's property through the property system.
    void writeToSource(const QVariant &value);
    // The stored validity of the property as it was at the last read.
    bool lastSourceValid = false;

private:
    QString convertValue(const QString &text, const QString &from, const QString &to) const;
    void followUnitScale(const char *scaleName, int index);
    void bindToSource();

    QString propertyName;
    QString nameToDisplay;
    QString suffix;
    QString longPressOptions;
    QString baseUnit;
    QString shownUnit;
    QString measurementName = QStringLiteral("other");
    QString changeableText = QStringLiteral("false");
    SerializableClass *sourceObject = nullptr;
    QString alternative;
    bool alternativeShown = false;
    bool autoMode = false;
    bool autoActive = false;
    std::unique_ptr<Validator> validatorObject;
    bool integrityState = true;
    bool valueOk = true;
    int numberOfDecimals = -1;
    bool wholeFrom100 = false;
};

#endif // PROPERTYINFO_H
