/*
 * Constructs the button with its label and parent, nothing more.
 */
#include "widgets/keyboard/qpushbutton1.h"

QPushButton1::QPushButton1(const QString &text, QWidget *parent) : QPushButton(text, parent) { }
