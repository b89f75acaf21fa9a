#pragma once
// The compound document container of .xls workbooks: a header, a sector allocation table (reached
// through the header's and the DIFAT sectors' lists), a directory of named streams and a mini stream
// for small streams. Every sector number, count and size is checked against the file before use, and
// every chain is walked at most once per sector, so a damaged file fails instead of looping or
// reading past its end.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lists {

enum class CompoundResult {
    Found,       // the stream was read whole
    NotCompound, // no compound document signature
    Damaged,     // a header field, sector chain or directory entry does not fit the file
    Missing,     // sound, but none of the names is a stream of the root storage
};

// Reads the first of names (compared case-insensitively) that is a stream directly in the root
// storage; found gets the name as the directory spells it.
CompoundResult ReadCompoundStream(const QByteArray& file, const QStringList& names, QByteArray& stream,
                                  QString* found = nullptr);

} // namespace lists
