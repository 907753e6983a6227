#ifndef ALERTRESOURCES_H
#define ALERTRESOURCES_H

// Makes the alert icons, the strip's marks and the page arrows
// (":/Resources/...") available. The library is linked statically, so its
// resources are registered by a call instead of by a static initialiser the
// linker may drop. Cheap to repeat.
void initAlertResources();

#endif // ALERTRESOURCES_H
