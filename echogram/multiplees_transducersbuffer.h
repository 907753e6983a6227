#ifndef MULTIPLEES_TRANSDUCERSBUFFER_H
#define MULTIPLEES_TRANSDUCERSBUFFER_H

// Stand-in: the echo-data store of every transducer channel; so far only
// the data hub creates and owns it.
class MultipleES_TransducersBuffer
{
public:
    MultipleES_TransducersBuffer() = default;
};

#endif // MULTIPLEES_TRANSDUCERSBUFFER_H
