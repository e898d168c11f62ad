// The one-time conversion of the problem data to internal units (inches and pounds in US runs).
#pragma once

#include "records/unit_labels.h"

// Converts US customary data to inches and pounds once per run: does nothing when the data are
// already converted (ib_Units_Converted), converts only when IUNITS is 1, and sets the guard.
void Convert_Units_US();

// SI data are used as read: only sets the guard.
void Convert_Units_SI();
