// Restores every static record of the engine to the state of a fresh process. Tests only: the
// engine itself never calls it, because option flags carry over between calls of VGO.
#pragma once

void Reset_All_Records();
