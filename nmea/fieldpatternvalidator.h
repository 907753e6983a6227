#ifndef FIELDPATTERNVALIDATOR_H
#define FIELDPATTERNVALIDATOR_H

#include <QRegularExpressionValidator>
#include <QString>
#include <QStringView>

// The validator of a text field. Most text fields take one letter of a fixed
// set ("[NS]{1,1}", "M{1,1}"); such a field text is accepted here without
// running the expression, which costs far more than the rest of the field.
// Any other text, and every other pattern, goes to the expression, so the
// answers are those of QRegularExpressionValidator.
class FieldPatternValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit FieldPatternValidator(const QRegularExpression &expression, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    // Whether the text is one letter of a one-letter pattern, which validate
    // accepts without running the expression. False says nothing.
    bool acceptsLetter(QStringView text) const;

private:
    void readLetters(const QRegularExpression &expression);

    // The letters of a one-letter pattern; empty for any other pattern.
    QString letters;
};

#endif // FIELDPATTERNVALIDATOR_H
