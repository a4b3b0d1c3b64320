/* The OGG Vorbis decoder of Debian's libstb-dev, compiled once for the browser's audio backend. */
#include <stb/stb_vorbis.h>
