#ifndef FIELDRANGEVALIDATOR_H
#define FIELDRANGEVALIDATOR_H

#include <QIntValidator>
#include <QStringView>

// The validator of an integer field. A field text of plain decimal digits
// inside the range is accepted here without the locale parsing of
// QIntValidator; any other text goes to QIntValidator, so the answers are
// its answers.
class FieldRangeValidator : public QIntValidator
{
    Q_OBJECT

public:
    FieldRangeValidator(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    // Whether the text is plain decimal digits inside the range, which
    // validate accepts without asking QIntValidator. False says nothing.
    bool acceptsPlainNumber(QStringView text) const;
};

#endif // FIELDRANGEVALIDATOR_H
