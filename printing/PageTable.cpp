/*
 * Keeps the entries in a vector at index page - 1, which Entry grows on demand and At only reads.
 */
#include "printing/PageTable.h"

#include <QtGlobal>

namespace printing {

PageTableEntry& PageTable::Entry(int page) {
    Q_ASSERT(page >= 1);
    const std::size_t index = page < 1 ? 0 : std::size_t(page - 1);
    // Growing may move the entries, so references from earlier calls become invalid.
    if (index >= entries.size())
        entries.resize(index + 1);
    return entries[index];
}

PageTableEntry PageTable::At(int page) const {
    if (page < 1 || std::size_t(page) > entries.size())
        return {};
    return entries[std::size_t(page - 1)];
}

void PageTable::Clear() {
    entries.clear();
    TotalPages = 0;
}

} // namespace printing
