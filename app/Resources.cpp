#include "app/Resources.h"

#include <QtGlobal>

// The resources live in a static library, whose registration the linker would
// otherwise drop from a program that never names it.
void LoadResources() {
    Q_INIT_RESOURCE(resources);
}
