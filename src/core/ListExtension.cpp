// ListExtension is all templates; this file keeps the one-source-per-class layout and checks that
// the header stands on its own.
#include "core/ListExtension.h"
