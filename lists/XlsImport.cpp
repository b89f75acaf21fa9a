#include "lists/XlsImport.h"

#include "platform/SafeFile.h"

#include "lists/ListView.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"
#include "lists/XlsReader.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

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

QString SerialIso(double serial, XlsValue::Kind kind, bool date1904) {
    qint64 seconds = std::llround(serial * 86400.0);
    qint64 day = seconds / 86400;
    seconds %= 86400;
    QString date;
    if (!date1904 && day == 60) {
        date = QStringLiteral("1900-02-29"); // the worksheet's own leap day
    } else if (!date1904 && day == 0) {
        date = QStringLiteral("1900-01-00");
    } else {
        const QDate d =
            date1904 ? QDate(1904, 1, 1).addDays(day) : QDate(1899, 12, day < 60 ? 31 : 30).addDays(day);
        date = QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
    }
    const QString time =
        QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    switch (kind) {
    case XlsValue::Kind::Date:
        return date;
    case XlsValue::Kind::Time:
        return time;
    default:
        return date + QLatin1Char(' ') + time;
    }
}

char* WriteNumber(char* out, int value, int minDigits) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n < minDigits)
        digits[n++] = '0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// A serial as WorksheetDateText shows its ISO form, written straight into one buffer; the worksheet's
// own days (0 and its leap day) and a serial rounding past the last year go the long way.
QString SerialText(double serial, XlsValue::Kind kind, bool date1904) {
    qint64 seconds = std::llround(serial * 86400.0);
    const qint64 day = seconds / 86400;
    seconds %= 86400;
    char buffer[32];
    char* out = buffer;
    if (kind != XlsValue::Kind::Time) {
        if (!date1904 && (day == 0 || day == 60))
            return WorksheetDateText(SerialIso(serial, kind, date1904));
        const QDate d =
            date1904 ? QDate(1904, 1, 1).addDays(day) : QDate(1899, 12, day < 60 ? 31 : 30).addDays(day);
        if (d.year() > 9999)
            return WorksheetDateText(SerialIso(serial, kind, date1904));
        out = WriteNumber(out, d.day(), 1);
        *out++ = '.';
        out = WriteNumber(out, d.month(), 1);
        *out++ = '.';
        out = WriteNumber(out, d.year(), 1);
        if (kind == XlsValue::Kind::Date)
            return QString::fromLatin1(buffer, out - buffer);
        *out++ = ' ';
    }
    out = WriteNumber(out, int(seconds / 3600), 1);
    *out++ = ':';
    out = WriteNumber(out, int(seconds / 60 % 60), 2);
    *out++ = ':';
    out = WriteNumber(out, int(seconds % 60), 2);
    return QString::fromLatin1(buffer, out - buffer);
}

} // namespace

namespace {

template <class CellText> QVector<QStringList> RowsOf(int lastRow, int listColumns, CellText&& cell) {
    QVector<QStringList> rows;
    if (listColumns <= 0)
        return rows;
    rows.reserve(qBound(0, lastRow, MaxWorksheetRows));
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

} // namespace

QVector<QStringList> WorksheetRows(int lastRow, int listColumns,
                                   const std::function<QString(int, int)>& cell) {
    return RowsOf(lastRow, listColumns, cell);
}

QString WorksheetNumberText(double value) {
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0"); // also -0
    // A number shown without an exponent whose shortest exact form has at most 15 significant digits
    // is written straight into one buffer: rounding it to 15 digits gives those same digits (a double
    // is closer to them than half a unit of the 15th digit). Longer ones take Qt's rounding, which
    // sends a tie away from zero.
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        char buffer[48];
        const auto [end, failed] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        int significant = 0;
        bool leading = true;
        for (const char* p = buffer; failed == std::errc() && p < end; ++p) {
            if (*p >= '1' || (*p == '0' && !leading)) {
                leading = false;
                ++significant;
            }
        }
        if (failed == std::errc() && significant <= 15) {
            std::replace(buffer, end, '.', ',');
            return QString::fromLatin1(buffer, end - buffer);
        }
    }
    QString text = QString::number(value, 'g', 15).toUpper();
    text.replace(u'.', u',');
    return text;
}

QString WorksheetValueText(const XlsValue& value, bool date1904) {
    switch (value.kind) {
    case XlsValue::Kind::Empty:
        return QString();
    case XlsValue::Kind::Text:
        return value.text;
    case XlsValue::Kind::Number:
        return WorksheetNumberText(value.number);
    case XlsValue::Kind::Date:
    case XlsValue::Kind::DateTime:
    case XlsValue::Kind::Time:
        // A serial outside 1.1.1900 (or 1904) .. 31.12.9999 is no date the worksheet can show.
        if (!std::isfinite(value.number) || value.number < 0 ||
            value.number >= (date1904 ? 2957004.0 : 2958466.0))
            return WorksheetNumberText(value.number);
        return SerialText(value.number, value.kind, date1904);
    case XlsValue::Kind::Boolean:
        return value.number != 0 ? QStringLiteral("TOSI") : QStringLiteral("EPÄTOSI");
    case XlsValue::Kind::Error:
        switch (int(value.number)) {
        case 0x00:
            return QStringLiteral("#TYHJÄ!");
        case 0x07:
            return QStringLiteral("#JAKO/0!");
        case 0x0F:
            return QStringLiteral("#ARVO!");
        case 0x17:
            return QStringLiteral("#VIITTAUS!");
        case 0x1D:
            return QStringLiteral("#NIMI?");
        case 0x24:
            return QStringLiteral("#LUKU!");
        case 0x2A:
            return QStringLiteral("#PUUTTUU!");
        default:
            return QString();
        }
    }
    return QString();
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
    QByteArray head;
    QString reason;
    platform::FileReadProblem problem = platform::FileReadProblem::None;
    const bool read = platform::ReadFileCapped(path, MaxXlsFileBytes, head, &reason, &problem);
    if (!read && (problem != platform::FileReadProblem::TooLarge || !IsXlsxName(path))) {
        Set(error, OpenProblem(problem == platform::FileReadProblem::TooLarge
                                   ? QStringLiteral("Tiedosto %1 on liian suuri tuotavaksi.").arg(path)
                                   : QStringLiteral("Tiedostoa %1 ei voi avata: %2.").arg(path, reason)));
        return false;
    }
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
    if (listColumns <= 0) {
        Set(error,
            ListFileError{QStringLiteral("Luettelossa ei ole sarakkeita, joihin laskentataulukon rivit "
                                         "voisi tuoda."),
                          platform::MsgIcon::Information});
        return false;
    }
    XlsWorksheet sheet;
    switch (ReadXlsWorksheet(head, listColumns - 1, sheet)) {
    case XlsProblem::None:
        break;
    case XlsProblem::NotWorkbook:
    case XlsProblem::Damaged:
        Set(error,
            OpenProblem(
                QStringLiteral("Tiedosto %1 ei ole .xls-työkirja, tai se on vahingoittunut.").arg(path)));
        return false;
    case XlsProblem::Password:
        Set(error, OpenProblem(QStringLiteral("Työkirja %1 on suojattu salasanalla.").arg(path)));
        return false;
    case XlsProblem::NoWorksheet:
        Set(error, OpenProblem(QStringLiteral("Työkirjassa %1 ei ole laskentataulukkoa.").arg(path)));
        return false;
    case XlsProblem::TooManyRows:
        Set(error,
            OpenProblem(QStringLiteral("Laskentataulukossa on yli %1 riviä: tiedosto %2 on vahingoittunut.")
                            .arg(QStringLiteral("65 536"), path)));
        return false;
    }
    // Worksheets repeat their dates: each date text is made once and shared by the cells that show it.
    QHash<qint64, QString> dateTexts;
    rows = RowsOf(qMin(sheet.rowCount, MaxWorksheetRows), listColumns, [&](int r, int c) {
        const XlsValue& value = sheet.Cell(r - 1, c - 1);
        const int dateKind = int(value.kind) - int(XlsValue::Kind::Date);
        if (dateKind < 0 || dateKind > 2 || !(value.number >= 0 && value.number < 2957004.0))
            return WorksheetValueText(value, sheet.date1904);
        const qint64 key = std::llround(value.number * 86400.0) * 4 + dateKind;
        auto found = dateTexts.constFind(key);
        if (found == dateTexts.constEnd())
            found = dateTexts.insert(key, WorksheetValueText(value, sheet.date1904));
        return *found;
    });
    return true;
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
