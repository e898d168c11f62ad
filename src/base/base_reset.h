// The reset of the base records (run status and options, file names, p-y keys, warning log,
// report clock, output units) and the one way every folder's reset puts a record back to the
// value it has in a fresh process.
#pragma once

// Copies a zero instance kept in static storage over the record: the value a fresh process
// starts with, default member values included. Records hold tables of megabytes, so a reset
// never builds a temporary of the record on the stack (`record = {}` may).
template <class T>
void Reset_Record(T& record) {
    static const T fresh{};
    record = fresh;
}

// Every record of src/base to its fresh-process value. The output units close their files
// without writing; where their lines go (memory mode) and which clock dates the report stay as
// the embedding set them, since the engine itself never sets either.
void Reset_Base_Records();
