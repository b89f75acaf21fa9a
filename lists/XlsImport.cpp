#include "lists/XlsImport.h"

#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>

#ifdef ORIVEK_HAVE_FREEXL
#include <freexl.h>
#endif

namespace lists {

namespace {

// Larger files are refused before the reader loads them whole.
constexpr qint64 MaxXlsFileBytes = 256LL * 1024 * 1024;

ListFileError OpenProblem(const QString& reason) {
    return ListFileError{NoExcelText + QLatin1Char('\n') + reason, platform::MsgIcon::Information};
}

void Set(ListFileError* error, ListFileError value) {
    if (error)
        *error = std::move(value);
}

bool IsXlsxName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm") ||
           suffix == QLatin1String("xlsb");
}

quint32 Le32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 Le16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Checks the compound document's header, its sector tables and directory before the reader sees
// them: the reader trusts a directory entry's name length and reads far past the entry when it lies,
// so a damaged file must be refused here.
bool CompoundDocumentLooksSound(const QByteArray& bytes) {
    static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (bytes.size() < 512 || !bytes.startsWith(QByteArray::fromRawData(signature, 8)))
        return false;
    const int shift = Le16(bytes, 30);
    if (shift != 9 && shift != 12)
        return false;
    const qsizetype sectorSize = qsizetype(1) << shift;
    const qsizetype sectors = bytes.size() / sectorSize; // whole or partial sectors after the header
    const auto sectorAt = [&](quint32 n) -> qsizetype {
        const qsizetype offset = (qsizetype(n) + 1) * sectorSize;
        return n < 0xFFFFFFFAu && offset + sectorSize <= bytes.size() ? offset : -1;
    };
    const quint32 fatSectors = Le32(bytes, 44);
    if (fatSectors == 0 || qsizetype(fatSectors) > sectors)
        return false;
    // The sectors holding the allocation table: 109 in the header, the rest in a chain of DIFAT sectors.
    QVector<quint32> fatList;
    for (int i = 0; i < 109 && quint32(fatList.size()) < fatSectors; ++i)
        fatList.append(Le32(bytes, 76 + qsizetype(i) * 4));
    quint32 difat = Le32(bytes, 68);
    for (qsizetype guard = 0; quint32(fatList.size()) < fatSectors; ++guard) {
        const qsizetype at = sectorAt(difat);
        if (at < 0 || guard > sectors)
            return false;
        const qsizetype perSector = sectorSize / 4 - 1;
        for (qsizetype i = 0; i < perSector && quint32(fatList.size()) < fatSectors; ++i)
            fatList.append(Le32(bytes, at + i * 4));
        difat = Le32(bytes, at + perSector * 4);
    }
    QVector<quint32> fat;
    fat.reserve(fatList.size() * (sectorSize / 4));
    for (quint32 n : fatList) {
        const qsizetype at = sectorAt(n);
        if (at < 0)
            return false;
        for (qsizetype i = 0; i < sectorSize / 4; ++i)
            fat.append(Le32(bytes, at + i * 4));
    }
    // Every directory entry names itself in at most 31 characters and a terminator.
    quint32 dir = Le32(bytes, 48);
    for (qsizetype guard = 0; dir != 0xFFFFFFFEu; ++guard) {
        const qsizetype at = sectorAt(dir);
        if (at < 0 || guard > sectors || dir >= quint32(fat.size()))
            return false;
        for (qsizetype entry = 0; entry + 128 <= sectorSize; entry += 128) {
            if (Le16(bytes, at + entry + 64) > 64)
                return false;
        }
        dir = fat[dir];
    }
    return true;
}

#ifdef ORIVEK_HAVE_FREEXL
// Closes the reader's handle on every way out.
struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle)
            freexl_close(handle);
    }
};

QString CellText(const void* handle, unsigned row, unsigned short col) {
    FreeXL_CellValue value;
    if (freexl_get_cell_value(handle, row, col, &value) != FREEXL_OK)
        return QString();
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return WorksheetNumberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return value.value.text_value ? WorksheetDateText(QString::fromUtf8(value.value.text_value))
                                      : QString();
    default:
        return QString();
    }
}
#endif

} // namespace

QVector<QStringList> WorksheetRows(int lastRow, int listColumns,
                                   const std::function<QString(int, int)>& cell) {
    QVector<QStringList> rows;
    if (listColumns <= 0)
        return rows;
    int run = 0;
    for (int r = 1; r <= lastRow; ++r) {
        QStringList cells;
        cells.reserve(listColumns);
        bool blank = true;
        for (int c = 0; c < listColumns - 1; ++c) {
            cells.append(cell(r, c + 1));
            if (blank && !BlankString(cells.back()))
                blank = false;
        }
        cells.append(RowNumberText(r));
        rows.append(std::move(cells));
        run = blank ? run + 1 : 0;
        if (run >= BlankRowsEndingImport)
            break;
    }
    rows.resize(rows.size() - run);
    return rows;
}

QString WorksheetNumberText(double value) {
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0"); // also -0
    QString text = QString::number(value, 'g', 15).toUpper();
    text.replace(u'.', u',');
    return text;
}

QString WorksheetDateText(const QString& iso) {
    // "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" or "hh:mm:ss"
    const auto number = [](QStringView s, bool& ok) { return s.toInt(&ok); };
    QString date;
    QStringView rest(iso);
    if (iso.size() >= 10 && iso[4] == u'-' && iso[7] == u'-') {
        bool okY, okM, okD;
        const int y = number(rest.mid(0, 4), okY);
        const int m = number(rest.mid(5, 2), okM);
        const int d = number(rest.mid(8, 2), okD);
        if (!okY || !okM || !okD)
            return iso;
        date = QStringLiteral("%1.%2.%3").arg(d).arg(m).arg(y);
        rest = rest.mid(10).trimmed();
        if (rest.isEmpty())
            return date;
    }
    if (rest.size() == 8 && rest[2] == u':' && rest[5] == u':') {
        bool okH;
        const int h = number(rest.mid(0, 2), okH);
        if (!okH)
            return iso;
        const QString time = QString::number(h) + rest.mid(2).toString();
        return date.isEmpty() ? time : date + QLatin1Char(' ') + time;
    }
    return iso;
}

bool ReadXlsRows(const QString& path, int listColumns, QVector<QStringList>& rows, ListFileError* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        Set(error, ListFileError{QStringLiteral("Tiedostoa: ") + path + QStringLiteral(" ei löydy."),
                                 platform::MsgIcon::Information});
        return false;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        Set(error, OpenProblem(QStringLiteral("Tiedostoa %1 ei voi avata: %2.")
                                   .arg(path, FileErrorReason(info.isDir() ? QFileDevice::OpenError
                                                                           : file.error()))));
        return false;
    }
    const qint64 size = file.size();
    const QByteArray head = size <= MaxXlsFileBytes ? file.readAll() : file.read(8);
    if (file.error() != QFileDevice::NoError) {
        Set(error, OpenProblem(QStringLiteral("Tiedoston %1 lukeminen epäonnistui: %2.")
                                   .arg(path, FileErrorReason(file.error()))));
        return false;
    }
    file.close();
    const QByteArray magic = head.left(8);
    // A newer workbook is a zip archive.
    if (IsXlsxName(path) || magic.startsWith("PK\x03\x04")) {
        Set(error, ListFileError{QStringLiteral("Tiedosto %1 on uudempaa Excel-muotoa. Vain .xls-muotoisia "
                                                "laskentataulukoita voi tuoda: tallenna työkirja Excelissä "
                                                "muodossa Excel 97-2003 (*.xls) ja tuo se uudelleen.")
                                     .arg(path),
                                 platform::MsgIcon::Information});
        return false;
    }
    if (size > MaxXlsFileBytes) {
        Set(error, OpenProblem(QStringLiteral("Tiedosto %1 on liian suuri tuotavaksi.").arg(path)));
        return false;
    }
    if (listColumns <= 0) {
        Set(error,
            ListFileError{QStringLiteral("Luettelossa ei ole sarakkeita, joihin laskentataulukon rivit "
                                         "voisi tuoda."),
                          platform::MsgIcon::Information});
        return false;
    }
#ifdef ORIVEK_HAVE_FREEXL
    const QString damaged =
        QStringLiteral("Tiedosto %1 ei ole .xls-työkirja, tai se on vahingoittunut.").arg(path);
    if (!CompoundDocumentLooksSound(head)) {
        Set(error, OpenProblem(damaged));
        return false;
    }
    XlsHandle xls;
    if (freexl_open(QFile::encodeName(path).constData(), &xls.handle) != FREEXL_OK || !xls.handle) {
        Set(error, OpenProblem(damaged));
        return false;
    }
    unsigned int info32 = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info32) == FREEXL_OK &&
        info32 == FREEXL_BIFF_OBFUSCATED) {
        Set(error, OpenProblem(QStringLiteral("Työkirja %1 on suojattu salasanalla.").arg(path)));
        return false;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        Set(error, OpenProblem(QStringLiteral("Työkirjassa %1 ei ole laskentataulukkoa.").arg(path)));
        return false;
    }
    unsigned int sheetRows = 0;
    unsigned short sheetColumns = 0;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle, &sheetRows, &sheetColumns) != FREEXL_OK) {
        Set(error, OpenProblem(damaged));
        return false;
    }
    if (sheetRows > unsigned(MaxWorksheetRows)) {
        Set(error,
            OpenProblem(QStringLiteral("Laskentataulukossa on yli %1 riviä: tiedosto %2 on vahingoittunut.")
                            .arg(QStringLiteral("65 536"), path)));
        return false;
    }
    const void* handle = xls.handle;
    rows = WorksheetRows(int(sheetRows), listColumns, [&](int r, int c) {
        if (c > int(sheetColumns))
            return QString();
        return CellText(handle, unsigned(r - 1), (unsigned short)(c - 1));
    });
    return true;
#else
    Set(error, ListFileError{NoExcelText, platform::MsgIcon::Information});
    return false;
#endif
}

bool ImportListViewXls(ListView& list, const QString& sourceFile, platform::Messages& messages) {
    QVector<QStringList> rows;
    ListFileError error;
    if (!ReadXlsRows(sourceFile, list.ColumnCount(), rows, &error)) {
        messages.Show(error.text, platform::MsgButtons::Ok, error.icon);
        return false;
    }
    list.SetAllRows(std::move(rows));
    return true;
}

} // namespace lists
