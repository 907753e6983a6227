#include "screens/transducerfrequencyselector.h"

TransducerFrequencySelector::TransducerFrequencySelector(QObject *parent) : QObject(parent) { }
