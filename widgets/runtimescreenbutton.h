#ifndef RUNTIMESCREENBUTTON_H
#define RUNTIMESCREENBUTTON_H

#include "presentation/buttontype.h"
#include "widgets/customcolordefinitions.h"

#include <QColor>
#include <QWidget>

namespace Ui {
class RuntimeScreenButton;
}

// The large touch button of the runtime pages: a small name at the top, the
// value with its unit at the bottom, and either one button over the whole
// face (a value that is typed or chosen) or two halves with arrows (an
// enumeration stepped up or down). It only shows and reports; whoever binds
// it sets the mode, the texts and the integrity. Known name and unit words
// are set in italics. GUI thread only.
class RuntimeScreenButton : public QWidget
{
    Q_OBJECT

public:
    explicit RuntimeScreenButton(QWidget *parent = nullptr);
    ~RuntimeScreenButton() override;

    void setSingleButtonMode(bool single);
    void setButtonsDefault(bool on);
    // Draws the name and the value in the warning colour while not ok.
    void setIntegrityOk(bool ok);
    void setName(const QString &text);
    void setValue(const QString &text);
    void setTextLabelBackground();

    // Every word of the list that stands alone between single blanks
    // becomes italic; anything else is kept as it is.
    static QString italicizeWords(const QString &text, const QStringList &words);

signals:
    void buttonPressed(ButtonType button_type);
    void buttonReleased();

protected slots:
    void reloadUpAndDownArrowIcons(enum_ColorPalette color_enum);
    void reloadUpAndDownArrowIcons(QColor color);

protected:
    Ui::RuntimeScreenButton *ui;
};

#endif // RUNTIMESCREENBUTTON_H
