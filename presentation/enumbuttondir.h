#ifndef ENUMBUTTONDIR_H
#define ENUMBUTTONDIR_H

#include <QMetaType>

// Which button of an enumeration was pressed: the main and extra buttons step
// forward, a reverse button steps back.
enum EnumButtonDir { EnumButtonNext = 0, EnumButtonPrevious = 1 };

Q_DECLARE_METATYPE(EnumButtonDir)

#endif // ENUMBUTTONDIR_H
