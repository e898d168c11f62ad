// Restores every static record of the engine to the state of a fresh process, as the engine's own
// reset at every call of VGO does, and sets the hooks of the embedding that tests rely on.
#pragma once

// Reset_Engine_Records, the output units out of memory mode, and the fixed test clock in place of
// the local clock.
void Reset_All_Records();
