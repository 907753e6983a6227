#ifndef SECTIONEDINFORMATIONWIDGET_H
#define SECTIONEDINFORMATIONWIDGET_H

#include <QList>
#include <QPair>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QTableView;

// Information as a stack of sections from the top, each a bold title line
// above a grey table that shows every row of a model at once: no headers,
// scroll bars or selection. Sections are 5 pixels apart, each as wide as the
// widget was when it was added; the widget does not own the models.
class SectionedInformationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SectionedInformationWidget(QWidget *parent = nullptr);
    ~SectionedInformationWidget() override;

    void addSection(const QString &title, QAbstractItemModel *model);
    void clearSections();
    int nextSectionTop() const;
    QLabel *createTitleLabel(const QString &text, int top);
    void styleTitleLabel(QWidget *label);
    QTableView *createTable(QAbstractItemModel *model, int top);
    void styleTable(QTableView *table);

private:
    QList<QPair<QLabel *, QTableView *>> sections;
    int rowHeight = 28;
    int titleHeight = 20;
    int tableFontPixelSize = 14;
    int titleFontPixelSize = 14;
};

#endif // SECTIONEDINFORMATIONWIDGET_H
