// Restores every static record of the engine to the state of a fresh process. Tests only: the
// engine's own reset at every call of VGO keeps the option fields that carry over between calls.
#pragma once

// Reset_Engine_Records, the carried options cleared, the output units out of memory mode, and
// the fixed test clock in place of the local clock.
void Reset_All_Records();
