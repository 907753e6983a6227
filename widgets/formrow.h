#ifndef FORMROW_H
#define FORMROW_H

#include "widgets/setuprowbuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLatin1String>
#include <QPushButton>

#include <cstddef>

// A setting row of a form written in code: the form's label and button
// members with their object names, the label's text and the text the button
// shows until the binding gives it its value. A form lists its rows in
// tables of these, so that building and translating read the same table.
template <typename Form> struct FormRow
{
    QLabel *Form::*label;
    const char *labelName;
    QPushButton *Form::*button;
    const char *buttonName;
    const char *text;
    const char *buttonText;
};

// All labels first, so that every button lies above every label of its list.
template <typename Form, std::size_t N>
void addFormRows(Form *form, const SetupRowBuilder &builder, const FormRow<Form> (&rows)[N])
{
    for (std::size_t index = 0; index < N; ++index)
        form->*rows[index].label
            = builder.addLabel(QLatin1String(rows[index].labelName), int(index));
    for (std::size_t index = 0; index < N; ++index) {
        form->*rows[index].button
            = builder.addButton(QLatin1String(rows[index].buttonName), builder.rowTop(int(index)));
    }
}

template <typename Form, std::size_t N>
void translateFormRows(const Form *form, const char *context, const FormRow<Form> (&rows)[N])
{
    for (const FormRow<Form> &row : rows) {
        (form->*row.label)->setText(QCoreApplication::translate(context, row.text));
        (form->*row.button)->setText(QCoreApplication::translate(context, row.buttonText));
    }
}

#endif // FORMROW_H
