#ifndef THROWNTEXT_H
#define THROWNTEXT_H

#include <QString>

namespace vgrtest {

// The text that a call throws (programming and metadata errors are thrown
// as text); empty when it throws nothing.
template <typename Call> QString thrownText(Call call)
{
    try {
        call();
    } catch (const char *text) {
        return QString::fromLatin1(text);
    }
    return QString();
}

} // namespace vgrtest

#endif // THROWNTEXT_H
