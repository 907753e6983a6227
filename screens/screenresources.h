#ifndef SCREENRESOURCES_H
#define SCREENRESOURCES_H

// Registers the pictures of the screens (":/Resources/..."), which live in
// the static library; safe to call more than once.
void initScreenResources();

#endif // SCREENRESOURCES_H
