/*
 * Copies one named stream out of an OLE compound file held in memory. Open checks the header and
 * joins the sector table (FAT), then Find loads the directory, searches the entries under the root
 * and has ReadStream collect the stream's sectors. Open must succeed first, as it sets the sector
 * size, sector count and table that the rest relies on. Sector and entry numbers come from the
 * file itself, so they are checked for range and for repeats before they are followed, and a bad
 * link or a loop ends as Damaged.
 */
#include "lists/CompoundFile.h"

#include <QtEndian>

#include <cstring>

#include <vector>

namespace lists {

namespace {

// Numbers from here up are not followed as sectors; EndOfChain and NoStream lie in that range.
constexpr quint32 MaxRegularSector = 0xFFFFFFFAu;
constexpr quint32 EndOfChain = 0xFFFFFFFEu;
constexpr quint32 NoStream = 0xFFFFFFFFu;
constexpr qsizetype HeaderBytes = 512;
constexpr qsizetype EntryBytes = 128;
// The list of FAT sectors fills the header to its end: 76 + 109 * 4 = 512.
constexpr int HeaderFatEntries = 109;

enum EntryType : quint8 { StreamEntry = 2, RootEntry = 5 };

// These readers take bytes at any alignment and give the value in the machine's own byte order.
quint16 Le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 Le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint64 Le64(const char* p) {
    return qFromLittleEndian<quint64>(p);
}

// Holds a reference to the file bytes, which must outlive it. Find appends to directory, so one
// object serves one search.
class Container {
public:
    explicit Container(const QByteArray& file) : file(file) {}

    CompoundResult Open() {
        static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        // A wrong signature is kept apart from damage, so the caller can tell another kind of file
        // from a broken one.
        if (file.size() < 8 || !file.startsWith(QByteArray::fromRawData(signature, 8)))
            return CompoundResult::NotCompound;
        if (file.size() < HeaderBytes)
            return CompoundResult::Damaged;
        const char* h = file.constData();
        const quint16 major = Le16(h + 26);
        const quint16 shift = Le16(h + 30);
        // Sectors are 512 or 4096 bytes (shift 9 or 12). The small-sector shift 6 and the limit
        // 4096 are demanded because ReadStream has 64 and 4096 fixed in its code.
        if (Le16(h + 28) != 0xFFFE || (shift != 9 && shift != 12) || Le16(h + 32) != 6 ||
            Le32(h + 56) != 4096)
            return CompoundResult::Damaged;
        sectorSize = qint64(1) << shift;
        // Version 3 files may leave garbage in a stream size's high half.
        wideSizes = major == 4 && shift == 12;
        // The header takes the whole first sector; the last sector may end early.
        if (qint64(file.size()) < sectorSize)
            return CompoundResult::Damaged;
        // Counts sectors after the header, a short last one included: 1300 bytes with 512-byte
        // sectors leave 788, which makes 2.
        sectorCount = (qint64(file.size()) - sectorSize + sectorSize - 1) / sectorSize;
        if (!ReadFat())
            return CompoundResult::Damaged;
        return CompoundResult::Found;
    }

    // An earlier name in names wins over a later one, wherever the entries stand in the tree. Only
    // entries directly under the root are searched, since the children of other entries are not
    // followed.
    CompoundResult Find(const QStringList& names, QByteArray& stream, QString* found) {
        if (!ReadDirectory())
            return CompoundResult::Damaged;
        const qsizetype entries = directory.size() / EntryBytes;
        if (entries == 0 || Type(0) != RootEntry)
            return CompoundResult::Damaged;
        // The root's children form a tree through their sibling links; a link seen twice is a loop.
        std::vector<bool> seen(size_t(entries), false);
        // A list of entries still to visit replaces recursion, so a long run of links cannot
        // exhaust the call stack.
        std::vector<quint32> pending{Child(0)};
        qsizetype best = -1;
        // Starts past the last name, and each match lowers it: once names[1] is found, only
        // names[0] can replace it.
        int bestRank = int(names.size());
        QString bestName;
        while (!pending.empty()) {
            const quint32 id = pending.back();
            pending.pop_back();
            if (id == NoStream)
                continue;
            if (qint64(id) >= entries || seen[id])
                return CompoundResult::Damaged;
            seen[id] = true;
            QString name;
            if (!Name(id, name))
                return CompoundResult::Damaged;
            const char* e = EntryAt(id);
            // The siblings are queued before the type test, because an entry that is no stream may
            // still link to streams.
            pending.push_back(Le32(e + 68));
            pending.push_back(Le32(e + 72));
            if (Type(id) != StreamEntry)
                continue;
            for (int rank = 0; rank < bestRank; ++rank) {
                if (name.compare(names[rank], Qt::CaseInsensitive) == 0) {
                    best = id;
                    bestRank = rank;
                    bestName = name;
                    break;
                }
            }
        }
        if (best < 0)
            return CompoundResult::Missing;
        if (!ReadStream(quint32(best), stream))
            return CompoundResult::Damaged;
        if (found)
            *found = bestName;
        return CompoundResult::Found;
    }

private:
    const QByteArray& file;
    qint64 sectorSize = 512;
    qint64 sectorCount = 0;
    bool wideSizes = false;
    std::vector<quint32> fat;
    QByteArray directory;

    // Sector 0 comes right after the header, which fills a whole sector, hence the + 1.
    qint64 SectorOffset(quint32 n) const { return (qint64(n) + 1) * sectorSize; }
    // A sector wholly inside the file.
    bool WholeSector(quint32 n) const {
        return n < MaxRegularSector && qint64(n) < sectorCount &&
               SectorOffset(n) + sectorSize <= qint64(file.size());
    }

    bool ReadFat() {
        const char* h = file.constData();
        const quint32 fatSectors = Le32(h + 44);
        // Bounds the count by the file's size before memory is reserved for it.
        if (fatSectors == 0 || qint64(fatSectors) > sectorCount)
            return false;
        std::vector<quint32> fatList;
        fatList.reserve(fatSectors);
        for (int i = 0; i < HeaderFatEntries && fatList.size() < fatSectors; ++i)
            fatList.push_back(Le32(h + 76 + i * 4));
        // The rest of the list lives in a chain of DIFAT sectors, each ending with the next one's number.
        std::vector<bool> seen(size_t(sectorCount), false);
        quint32 difat = Le32(h + 68);
        // The last 4 bytes of a sector are the link, so 512 bytes hold 127 numbers. With 200 FAT
        // sectors, 109 come from the header and 91 from a single DIFAT sector.
        const qint64 perSector = sectorSize / 4 - 1;
        while (fatList.size() < fatSectors) {
            if (!WholeSector(difat) || seen[difat])
                return false;
            seen[difat] = true;
            const char* s = file.constData() + SectorOffset(difat);
            for (qint64 i = 0; i < perSector && fatList.size() < fatSectors; ++i)
                fatList.push_back(Le32(s + i * 4));
            difat = Le32(s + perSector * 4);
        }
        fat.reserve(size_t(fatSectors) * size_t(sectorSize / 4));
        // The order of the list matters: the sectors are joined so that fat[n] is the sector that
        // follows n.
        for (quint32 n : fatList) {
            if (!WholeSector(n))
                return false;
            const char* s = file.constData() + SectorOffset(n);
            for (qint64 i = 0; i < sectorSize / 4; ++i)
                fat.push_back(Le32(s + i * 4));
        }
        return true;
    }

    // Follows a chain of regular sectors from start for size bytes.
    bool ReadChain(quint32 start, quint64 size, QByteArray& out) const {
        out.clear();
        // Rounds up, so 1000 bytes need two 512-byte sectors, of which the second gives 488. A
        // size of 0 needs none, and start is then not looked at.
        const quint64 needed = (size + quint64(sectorSize) - 1) / quint64(sectorSize);
        if (needed > quint64(sectorCount))
            return false;
        // Sized once and filled sector by sector; size is at most the file's size here.
        out.resize(qsizetype(size));
        char* to = out.data();
        std::vector<bool> seen(size_t(sectorCount), false);
        quint32 n = start;
        quint64 done = 0;
        for (quint64 i = 0; i < needed; ++i) {
            // The range tests must stay ahead of seen[n], and they also cover the read of fat[n]
            // below.
            if (n >= MaxRegularSector || qint64(n) >= sectorCount || n >= fat.size() || seen[n]) {
                out.clear();
                return false;
            }
            seen[n] = true;
            const qint64 take = qint64(qMin<quint64>(quint64(sectorSize), size - done));
            // Only the bytes taken must lie in the file, so a stream may end in a last sector that
            // is cut short.
            if (SectorOffset(n) + take > qint64(file.size())) {
                out.clear();
                return false;
            }
            std::memcpy(to + done, file.constData() + SectorOffset(n), size_t(take));
            done += quint64(take);
            n = fat[n];
        }
        return true;
    }

    // Runs to the end mark, as no length is read for the directory, and accepts whole sectors
    // only.
    bool ReadDirectory() {
        std::vector<bool> seen(size_t(sectorCount), false);
        quint32 n = Le32(file.constData() + 48);
        while (n != EndOfChain) {
            if (!WholeSector(n) || n >= fat.size() || seen[n])
                return false;
            seen[n] = true;
            directory.append(file.constData() + SectorOffset(n), qsizetype(sectorSize));
            n = fat[n];
        }
        return true;
    }

    // Does no range check: the caller must know that id is below the number of entries.
    const char* EntryAt(quint32 id) const { return directory.constData() + qsizetype(id) * EntryBytes; }
    quint8 Type(quint32 id) const { return quint8(EntryAt(id)[66]); }
    quint32 Child(quint32 id) const { return Le32(EntryAt(id) + 76); }
    quint64 Size(quint32 id) const {
        const quint64 size = Le64(EntryAt(id) + 120);
        return wideSizes ? size : size & 0xFFFFFFFFu;
    }
    bool Name(quint32 id, QString& name) const {
        const char* e = EntryAt(id);
        const quint16 bytes = Le16(e + 64);
        if (bytes > 64 || bytes % 2 != 0)
            return false;
        name.clear();
        // The stored length counts bytes with the closing zero: a name of 4 characters has 10,
        // that is 5 units, and the loop takes 4.
        for (int i = 0; i + 1 < bytes / 2; ++i) {
            const char16_t c = Le16(e + i * 2);
            if (c == 0)
                break;
            name.append(QChar(c));
        }
        return true;
    }

    bool ReadStream(quint32 id, QByteArray& out) const {
        const quint64 size = Size(id);
        // Refuses a size larger than the file before any memory is reserved for it.
        if (size > quint64(file.size()))
            return false;
        const quint32 start = Le32(EntryAt(id) + 116);
        if (size >= 4096)
            return ReadChain(start, size, out);
        // Small streams live in 64-byte sectors of the mini stream, which the root entry holds.
        QByteArray mini;
        if (!ReadChain(Le32(EntryAt(0) + 116), Size(0), mini))
            return false;
        const quint32 miniFatSectors = Le32(file.constData() + 64);
        QByteArray miniFatBytes;
        // The count is bounded before it is turned into a byte size for ReadChain.
        if (qint64(miniFatSectors) > sectorCount ||
            !ReadChain(Le32(file.constData() + 60), quint64(miniFatSectors) * quint64(sectorSize),
                       miniFatBytes))
            return false;
        const qsizetype miniFatEntries = miniFatBytes.size() / 4;
        const qsizetype miniSectors = mini.size() / 64;
        out.clear();
        out.reserve(qsizetype(size));
        std::vector<bool> seen(size_t(miniSectors), false);
        quint32 n = start;
        while (quint64(out.size()) < size) {
            // Small sectors have their own numbering and link table, so n is checked against both
            // before either is read.
            if (qint64(n) >= miniSectors || qint64(n) >= miniFatEntries || seen[n])
                return false;
            seen[n] = true;
            const qsizetype take = qsizetype(qMin<quint64>(64, size - quint64(out.size())));
            out.append(mini.constData() + qsizetype(n) * 64, take);
            // The link of small sector 3 is at byte 12 of the table, while its data starts at byte
            // 192 of the mini stream.
            n = Le32(miniFatBytes.constData() + qsizetype(n) * 4);
        }
        return true;
    }
};

} // namespace

CompoundResult ReadCompoundStream(const QByteArray& file, const QStringList& names, QByteArray& stream,
                                  QString* found) {
    stream.clear();
    Container container(file);
    const CompoundResult opened = container.Open();
    if (opened != CompoundResult::Found)
        return opened;
    // Read into a local first: a chain that breaks halfway leaves part of the data there, and the
    // caller's stream stays empty unless the result is Found.
    QByteArray bytes;
    const CompoundResult result = container.Find(names, bytes, found);
    if (result == CompoundResult::Found)
        stream = std::move(bytes);
    return result;
}

} // namespace lists
