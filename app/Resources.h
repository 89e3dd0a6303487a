#pragma once

// Registers the pictures and sounds compiled into the program. Call it before
// the first use of a resource; calling it again does no harm.
void LoadResources();
