#ifndef ECHOGRAMCOLORSCALES_H
#define ECHOGRAMCOLORSCALES_H

// Stand-in: the echogram colour-scale table; so far only the data hub
// creates, owns and hands it out.
class EchogramColorScales
{
public:
    EchogramColorScales() = default;
};

#endif // ECHOGRAMCOLORSCALES_H
