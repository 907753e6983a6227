#include "singlees_transducerruntimewidget.h"

SingleES_TransducerRuntimeWidget::SingleES_TransducerRuntimeWidget(QString name, int channel,
                                                                   QWidget *parent)
    : AbstractEchogramDrawingWidget(channel, parent), pageName(std::move(name))
{
    m_channel = channel;
}

void SingleES_TransducerRuntimeWidget::slotChangeDepthRange(int range_enum_index)
{
    rangeIndex = range_enum_index;
}

void SingleES_TransducerRuntimeWidget::changeFontSize(QString font_size)
{
    Q_UNUSED(font_size)
}
