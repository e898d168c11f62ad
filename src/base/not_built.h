// Runtime Error 63: an analysis that the input asks for and this version of the engine does not
// compute yet. The run stops rather than return results that leave the request out.
#pragma once

void Report_Not_Built(const char* what);
