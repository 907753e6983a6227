#ifndef TOOLKITRESOURCES_H
#define TOOLKITRESOURCES_H

// Makes the pictures of the toolkit (":/Resources/...") available. The
// library is linked statically, so its resources are registered by a call
// instead of by a static initialiser the linker may drop. Cheap to repeat.
void initToolkitResources();

#endif // TOOLKITRESOURCES_H
