/*
 * Writes a project as one text with CR LF line ends and reads it back. Writer and reader go
 * through the same order: version line, header lines, the four windows, the check boxes and the
 * text documents, so a change on one side needs its match on the other. Free text is stored as its
 * number of lines and then the lines, which is how the reader finds its end. DataTextWriter
 * appends to one growing buffer; DataTextReader moves a position through the bytes it holds and
 * hands out views into them. ReadDataText fills the project as it goes, so a failure leaves it
 * partly filled.
 */
#include "project/ProjectDataText.h"

#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/TextHelpers.h"
#include "platform/AnsiText.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace project {

namespace {

using lists::RequirementListLayout::ReferenceFile;
using lists::RequirementListLayout::WorkDescriptionFile;

// More stored columns than any list of the program could have marks a damaged file.
constexpr int MaxStoredColumns = 4096;
// The shortest counted value: "0" and its line end.
constexpr qsizetype MinCountedValueBytes = 2;
// How far ahead of its writing a list's row is fetched from memory.
constexpr int RowsFetchedAhead = 8;

const QByteArray CrLfBytes = QByteArrayLiteral("\r\n");

void Report(const ProgressCallback& progress, int percent) {
    if (progress)
        progress(percent, QString());
}

// Writer and reader both ask this, so the columns shortened for mail are the ones given a folder
// again at reading.
bool IsPathColumn(const FormData& form, int list, int col) {
    return form.Kind() == ProjectWindowKind::Form2 && list == Form2List::Laatuvaatimukset &&
           (col == WorkDescriptionFile || col == ReferenceFile);
}

// A lone CR would end a line for the reader and shift every value after it; it is stored as CR LF.
QString WithCrLfLineEnds(const QString& value) {
    if (!value.contains(QLatin1Char('\r')))
        return value;
    QString fixed;
    fixed.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        fixed.append(value[i]);
        // A CR as the last character counts as lone too. Example: "a\rb" becomes "a\r\nb"; an LF
        // without a CR is left alone.
        if (value[i] == QLatin1Char('\r') && (i + 1 >= value.size() || value[i + 1] != QLatin1Char('\n')))
            fixed.append(QLatin1Char('\n'));
    }
    return fixed;
}

// The text of a counted value from the bytes it spans: its lines decoded and joined by CR LF.
QString CountedText(QByteArrayView span, bool plain) {
    // CountedSpan has already checked the bytes, so they can be widened one by one without the
    // code page.
    if (plain)
        return QString::fromLatin1(span);
    // Lines that already end at CR LF are the value's own line ends: the span decodes whole.
    bool loneCr = false;
    for (qsizetype i = 0; i < span.size() && !loneCr; ++i)
        loneCr = span[i] == '\r' && (i + 1 >= span.size() || span[i + 1] != '\n');
    if (!loneCr)
        return platform::FromAnsi(span);
    // Example: the span "a\rb\r\nc" becomes "a\r\nb\r\nc". The LF after a CR is skipped so that
    // the pair counts as one line end.
    QString value;
    qsizetype start = 0;
    while (true) {
        const qsizetype cr = span.indexOf('\r', start);
        const qsizetype end = cr < 0 ? span.size() : cr;
        value.append(platform::FromAnsi(span.sliced(start, end - start)));
        if (cr < 0)
            break;
        value.append(lists::CrLf);
        start = cr + 1;
        if (start < span.size() && span[start] == '\n')
            ++start;
    }
    return value;
}

} // namespace

// Leading zeros go, and a part that isn't a number stays as it is: "03.00.12b" becomes "3.0.12b".
QString VersionLine(const QString& version) {
    QStringList parts = version.split(QLatin1Char('.'));
    for (QString& part : parts) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok)
            part = QString::number(n);
    }
    return parts.join(QLatin1Char('.'));
}

// --- Writing ---

DataTextWriter::DataTextWriter(qsizetype front) {
    // With front set to ContainerHeaderBytes, the finished bytes are in the form PackFramedFiles
    // takes.
    if (front > 0)
        std::fill_n(Grow(front), front, '\0');
}

// The size of out is the capacity, while used tells how much is written. Doubling keeps the number
// of moves low: with 4000 bytes used of 4096, a need of 200 gives 8192. The resize may move the
// bytes, so base is fetched again and a pointer got from Grow before it must not be used
// afterwards.
void DataTextWriter::Reserve(qsizetype n) {
    capacity = std::max<qsizetype>({used + n, capacity * 2, 4096});
    out.resize(capacity);
    base = out.data();
}

// The truncate comes before used is cleared, as it cuts the spare capacity off by that count.
// Clearing the fields matters because the buffer they describe leaves with the return value.
QByteArray DataTextWriter::Take() {
    out.truncate(used);
    base = nullptr;
    used = capacity = 0;
    return std::move(out);
}

void DataTextWriter::Raw(QByteArrayView bytes) {
    if (!bytes.isEmpty())
        std::copy_n(bytes.data(), bytes.size(), Grow(bytes.size()));
}

// The longest qint64 takes 20 characters with its sign, so to_chars has room enough. It writes no
// closing zero; the length comes from the returned pointer.
void DataTextWriter::Digits(qint64 value) {
    char digits[24];
    const qsizetype n = std::to_chars(digits, digits + sizeof digits, value).ptr - digits;
    std::copy_n(digits, n, Grow(n));
}

void DataTextWriter::Line(const QString& text) {
    Raw(platform::ToAnsi(text));
    CrLf();
}

void DataTextWriter::Number(qint64 value) {
    Digits(value);
    CrLf();
}

// Example: 12 and 3 are written as "12,3" without spaces.
void DataTextWriter::Pair(qint64 first, qint64 second) {
    Digits(first);
    *Grow(1) = ',';
    Digits(second);
    CrLf();
}

// Example: 345 is written as " 345 ". ReadDataText trims the line before it converts the number.
void DataTextWriter::Printed(qint64 value) {
    *Grow(1) = ' ';
    Digits(value);
    *Grow(1) = ' ';
    CrLf();
}

// An empty value is the line "0" alone, with no value line after it; CountedSpan likewise takes
// none.
void DataTextWriter::Counted(const QString& value) {
    if (value.isEmpty()) {
        std::copy_n("0\r\n", 3, Grow(3));
        return;
    }
    // The line ends are put right before the lines are counted, since the count must match the
    // lines the reader will take.
    const QString text = WithCrLfLineEnds(value);
    Number(lists::EvaluateNRows(text));
    Line(text);
}

void DataTextWriter::Counted(QAnyStringView value) {
    if (value.isEmpty()) {
        std::copy_n("0\r\n", 3, Grow(3));
        return;
    }
    // Latin-1 and UTF-16 cells are written from their own characters; a QString is made only for
    // UTF-8 or when a lone CR turns up.
    value.visit([this](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            Counted(view.toString());
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            CountedLatin1(view.data(), view.size());
        } else {
            CountedLines(view.utf16(), view.size());
        }
    });
}

void DataTextWriter::CountedLatin1(const char* chars, qsizetype n) {
    if (n == 0) {
        std::copy_n("0\r\n", 3, Grow(3));
    } else if (platform::NoneOfBytes<'\r'>(chars, n, true)) {
        // Most cells are one line of bytes that Windows-1252 shares with Latin-1: one copy.
        char* p = Grow(n + 5);
        // The five extra bytes are "1", CR LF before the text and CR LF after it: "abc" takes 8
        // bytes.
        std::copy_n("1\r\n", 3, p);
        std::memcpy(p + 3, chars, size_t(n));
        std::copy_n("\r\n", 2, p + 3 + n);
    } else {
        CountedLines(chars, n);
    }
}

template <typename Char> void DataTextWriter::CountedLines(const Char* in, qsizetype n) {
    // Lines end at CR LF; a lone CR goes the long way, which makes it CR LF.
    int lines = 1;
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] != '\r')
            continue;
        // Nothing has been written yet, so the whole value can still be handed over. The QString
        // overload mends the line ends and doesn't come back here.
        if (i + 1 >= n || in[i + 1] != '\n') {
            if constexpr (std::is_same_v<Char, char>)
                Counted(QString::fromLatin1(in, n));
            else
                Counted(QString(reinterpret_cast<const QChar*>(in), n));
            return;
        }
        // A CR LF at the very end adds an empty last line: "a\r\n" is counted as 2 and written as
        // "a", then an empty line. The reader's span then ends after that CR LF, which gives the
        // same value back.
        ++lines;
        ++i;
    }
    char digits[12];
    const int digitCount = int(std::to_chars(digits, digits + sizeof digits, lines).ptr - digits);
    // Each input unit gives exactly one byte, so the room is known before the conversion: the
    // digits, CR LF, n bytes and CR LF.
    char* p = std::copy_n(digits, digitCount, Grow(digitCount + 2 + n + 2));
    *p++ = '\r';
    *p++ = '\n';
    if constexpr (std::is_same_v<Char, char>) {
        // Windows-1252 is Latin-1 but for 0x80 to 0x9F, control codes that hardly ever occur.
        std::copy_n(in, n, p);
        for (qsizetype i = 0; i < n; ++i) {
            // One unsigned comparison covers 0x80 to 0x9F: 0x9F gives 0x1F and passes, while 0x7F
            // wraps round to 0xFF and fails.
            if (uchar(uchar(p[i]) - 0x80) < 0x20)
                p[i] = platform::ToAnsiChar(QLatin1Char(p[i]));
        }
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = in[i];
            // ASCII and 0xA0 to 0xFF have the same number in both sets. Other characters, such as
            // the euro sign at U+20AC, need the conversion.
            p[i] = c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? char(c) : platform::ToAnsiChar(QChar(c));
        }
    }
    p += n;
    *p++ = '\r';
    *p = '\n';
}

QString PathForMail(const QString& value) {
    // Paths of Windows files use "\", ours "/".
    const qsizetype slash =
        std::max(value.lastIndexOf(QLatin1Char('\\')), value.lastIndexOf(QLatin1Char('/')));
    // A missing separator gives -1, so slash is the later of the two kinds and negative only when
    // neither occurs. "C:\Kuvat/a.bmp" becomes the marker and "a.bmp"; a bare file name stays
    // without the marker.
    if (lists::BlankString(value) || slash < 0)
        return value;
    return PathMarker + value.mid(slash + 1);
}

// Undoes PathForMail with the receiver's folder. The pieces are simply joined, so folder must end
// with its own separator. An empty folder leaves the marker in place.
QString PathFromFile(const QString& value, const QString& folder) {
    if (folder.isEmpty() || !value.startsWith(PathMarker))
        return value;
    return folder + value.mid(PathMarker.size());
}

// Each group goes out with its count first, in the order ReadFormFromFile takes them: texts,
// drop-down texts, lists.
void WriteFormToFile(DataTextWriter& out, const FormData& form, bool forMail) {
    out.Number(form.TextCount());
    for (int i = 0; i < form.TextCount(); ++i)
        out.Counted(form.Text(i));
    out.Number(form.ComboCount());
    for (int i = 0; i < form.ComboCount(); ++i)
        out.Counted(form.ComboText(i));
    out.Number(form.ListCount());
    for (int j = 0; j < form.ListCount(); ++j) {
        const lists::ListView& list = *form.List(j);
        // The last column holds the row number, which is not stored; the reader makes it anew. Two
        // rows of four columns give "2,3", and a list without columns gives -1, which the reader
        // accepts.
        const int cols = list.ColumnCount() - 1;
        out.Pair(list.RowCount(), cols);
        // A row writes its first cell even when the list has no stored column.
        const int held = std::max(cols, 1);
        // Both arrays are made once per list and filled again for each row.
        std::vector<QAnyStringView> cells(static_cast<size_t>(held));
        std::vector<qsizetype> ends(static_cast<size_t>(held));
        for (int r = 0; r < list.RowCount(); ++r) {
            // Near the end this asks for rows past the last one, so PrefetchRow has to accept such
            // an index.
            list.PrefetchRow(r + RowsFetchedAhead);
            // The line count is the written value's, so that a reader stays in step.
            QLatin1StringView chars;
            if (list.RowLatin1Cells(r, chars, ends.data(), held)) {
                // Most rows hold Latin-1 only: their cells are written from one walk of the row's bytes.
                qsizetype start = 0;
                for (int c = 0; c < held; ++c) {
                    // ends holds the offset after each cell in the joined characters. The cells
                    // "ab", "" and "cde" give 2, 2 and 5, so the middle one has length 0 and is
                    // written as "0".
                    const qsizetype n = ends[size_t(c)] - start;
                    if (forMail && IsPathColumn(form, j, c))
                        out.Counted(PathForMail(QString::fromLatin1(chars.data() + start, n)));
                    else
                        out.CountedLatin1(chars.data() + start, n);
                    start = ends[size_t(c)];
                }
                continue;
            }
            // Rows that can't be had as one run of Latin-1 are written cell by cell, each view in
            // its own encoding.
            list.RowCellViews(r, cells.data(), held);
            for (int c = 0; c < held; ++c) {
                if (forMail && IsPathColumn(form, j, c))
                    out.Counted(PathForMail(cells[size_t(c)].toString()));
                else
                    out.Counted(cells[size_t(c)]);
            }
        }
    }
}

void WriteDataText(DataTextWriter& out, const ProjectData& project, const QString& version, bool forMail,
                   const ProgressCallback& progress) {
    out.Line(VersionLine(version));
    // The header line block always has its 18 lines; an item never holds a line end.
    constexpr int headerLines = 18;
    const QStringList items = project.form2.ComboItems(Form2Combo::HeaderLineBlock);
    out.Number(headerLines);
    // Missing items are written as empty lines and items past the 18th are left out, so the count
    // above holds.
    for (int i = 0; i < headerLines; ++i) {
        QString item = i < items.size() ? items[i] : QString();
        // The reader takes one line per item, so a line end inside one would shift what follows.
        // CR and LF are replaced one by one: "a\r\nb" becomes "a" and "b" with two spaces between.
        item.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out.Line(item);
    }
    Report(progress, 20);
    WriteFormToFile(out, project.form1, false);
    Report(progress, 40);
    // Only this window gets forMail, as IsPathColumn finds path columns in Form2 alone.
    WriteFormToFile(out, project.form2, forMail);
    Report(progress, 80);
    WriteFormToFile(out, project.form3, false);
    Report(progress, 90);
    WriteFormToFile(out, project.form4, false);

    out.Number(Form4Check::Count);
    // Any state but 0 is written as 1, because ReadDataText refuses other values.
    for (int i = 0; i < Form4Check::Count; ++i)
        out.Number(project.form4.Check(i) ? 1 : 0);

    out.Number(3);
    for (int k = 1; k <= 3; ++k) {
        const QByteArray rtf = platform::ToAnsi(project.richText[size_t(k)]);
        // The length is that of the converted bytes, not of the QString, as the reader steps over
        // the document by bytes. That lets the RTF hold line ends of its own without a line count.
        out.Printed(rtf.size());
        out.Raw(rtf);
        out.Raw(CrLfBytes);
    }
}

QByteArray WriteDataText(const ProjectData& project, const QString& version, bool forMail,
                         const ProgressCallback& progress) {
    DataTextWriter out;
    WriteDataText(out, project, version, forMail, progress);
    return out.Take();
}

// --- Reading ---

DataTextReader::DataTextReader(const QByteArray& text, qsizetype start)
    : owned(text), data(owned), pos(std::clamp<qsizetype>(start, 0, owned.size())) {}

// Only the first reason is kept, so a later failure can't hide the cause. The false lets callers
// fail and return in one statement.
bool DataTextReader::Fail(const QString& reason) {
    if (error.isEmpty())
        error = reason;
    return false;
}

// A line ends at CR or CR LF; an LF alone stays inside the line. The last line may lack a line
// end, and only the call after it fails. The view points into the reader's bytes and must not
// outlive them.
bool DataTextReader::Line(QByteArrayView& line) {
    if (pos >= data.size())
        return Fail(QStringLiteral("Projektitiedosto loppuu kesken (rivi %1).").arg(lineNumber + 1));
    const qsizetype cr = data.indexOf('\r', pos);
    const qsizetype end = cr < 0 ? data.size() : cr;
    line = data.sliced(pos, end - pos);
    pos = end;
    // CountedSpan looks at this flag to tell CR LF from a lone CR, so it must be set anew for
    // every line.
    lastEndCrLf = false;
    if (cr >= 0) {
        ++pos;
        if (pos < data.size() && data[pos] == '\n') {
            ++pos;
            lastEndCrLf = true;
        }
    }
    ++lineNumber;
    return true;
}

// Blanks round the number are allowed; an empty line is an error, not 0.
bool DataTextReader::Number(int& value) {
    QByteArrayView line;
    if (!Line(line))
        return false;
    bool ok = false;
    value = line.trimmed().toInt(&ok);
    if (!ok)
        return Fail(QStringLiteral("Projektitiedostossa on virheellinen luku rivillä %1.").arg(lineNumber));
    return true;
}

bool DataTextReader::Pair(int& first, int& second) {
    QByteArrayView line;
    if (!Line(line))
        return false;
    const qsizetype comma = line.indexOf(',');
    // Without a comma both flags stay false, so that case ends in the same error as a bad number.
    bool ok1 = false, ok2 = false;
    if (comma >= 0) {
        first = line.first(comma).trimmed().toInt(&ok1);
        second = line.sliced(comma + 1).trimmed().toInt(&ok2);
    }
    if (!ok1 || !ok2)
        return Fail(QStringLiteral("Projektitiedostossa on virheellinen luku rivillä %1.").arg(lineNumber));
    return true;
}

// Gives the bytes of one counted value without its last line end. Example: "2", "a" and "b" on
// three lines give the span "a\r\nb". plain tells whether CountedText or the caller may take the
// span as Latin-1 as it stands.
bool DataTextReader::CountedSpan(QByteArrayView& bytes, bool& plain) {
    const char* d = data.data();
    const qsizetype size = data.size();
    int rows = 0;
    // Nearly every count is a digit or two and CR LF: read it here, the rest through Number.
    qsizetype p = pos;
    // Nine digits at most keep rows within an int. A longer count stops at a digit instead of CR
    // and goes to Number, which starts again from pos, as pos has not moved yet.
    while (p < size && p - pos < 9 && d[p] >= '0' && d[p] <= '9')
        rows = rows * 10 + (d[p++] - '0');
    if (p > pos && p + 1 < size && d[p] == '\r' && d[p + 1] == '\n') {
        pos = p + 2;
        ++lineNumber;
        lastEndCrLf = true;
    } else if (!Number(rows)) {
        return false;
    }
    // The quick way can't give a negative count, but Number can.
    if (rows < 0)
        return Fail(
            QStringLiteral("Projektitiedostossa on virheellinen rivimäärä rivillä %1.").arg(lineNumber));
    plain = true;
    const qsizetype first = pos;
    if (rows == 0) {
        bytes = data.sliced(first, 0);
        return true;
    }
    // One line announced at the end of the data goes on to the loop below, where Line reports the
    // early end.
    if (rows == 1 && pos < size) {
        // A value of one line, as nearly all are.
        const void* cr = std::memchr(d + pos, '\r', size_t(size - pos));
        const qsizetype end = cr ? static_cast<const char*>(cr) - d : size;
        plain = platform::NoneOfBytes<>(d + first, end - first, true);
        bytes = data.sliced(first, end - first);
        // From here on the steps match those of Line: position, flag and line number must end up
        // as if Line had been called.
        pos = end;
        lastEndCrLf = false;
        if (pos < size) {
            ++pos;
            if (pos < size && d[pos] == '\n') {
                ++pos;
                lastEndCrLf = true;
            }
        }
        ++lineNumber;
        return true;
    }
    qsizetype last = pos;
    QByteArrayView line;
    for (int i = 0; i < rows; ++i) {
        // A count far too large ends here once the data runs out, and nothing has been allocated
        // for it.
        if (!Line(line))
            return false;
        // last is the end of the line's text, so the line end after the final line stays outside
        // the span.
        last = (line.data() - d) + line.size();
        // A lone CR between two lines must become CR LF, so the span can't be used as it lies. The
        // end of the last line doesn't matter here.
        if (i + 1 < rows && !lastEndCrLf)
            plain = false;
    }
    bytes = data.sliced(first, last - first);
    plain = plain && platform::NoneOfBytes<>(bytes.data(), bytes.size(), true);
    return true;
}

bool DataTextReader::Counted(QString& value) {
    QByteArrayView span;
    bool plain = false;
    if (!CountedSpan(span, plain))
        return false;
    value = CountedText(span, plain);
    return true;
}

// The length comes from the file, so it is checked against what is left before the bytes are cut
// out.
bool DataTextReader::BytesThenSkipLine(qsizetype n, QByteArrayView& bytes) {
    if (n < 0 || n > Remaining())
        return Fail(QStringLiteral("Projektitiedoston tekstiasiakirjan pituus ylittää tiedoston lopun "
                                   "(rivi %1).")
                        .arg(lineNumber));
    bytes = data.sliced(pos, n);
    pos += n;
    // The rest of the line after the bytes, with its line end.
    const qsizetype cr = data.indexOf('\r', pos);
    // Skips the CR LF that WriteDataText puts after the document. The whole document counts as one
    // line in later messages, however many line ends it holds.
    pos = cr < 0 ? data.size() : cr + 1;
    if (cr >= 0 && pos < data.size() && data[pos] == '\n')
        ++pos;
    ++lineNumber;
    return true;
}

bool ReadFormFromFile(DataTextReader& in, FormData& form, const QString& folder, int progressFrom,
                      int progressTo, const ProgressCallback& progress) {
    Report(progress, progressFrom);
    int n = 0;
    QString value;
    // Values past the window's own controls are read and dropped.
    if (!in.Number(n))
        return false;
    // A count below zero reads nothing; one too large fails in Counted when the data ends.
    for (int i = 0; i < n; ++i) {
        if (!in.Counted(value))
            return false;
        form.SetText(i, value);
    }
    if (!in.Number(n))
        return false;
    for (int i = 0; i < n; ++i) {
        if (!in.Counted(value))
            return false;
        form.SetComboText(i, value);
    }
    int listCount = 0;
    if (!in.Number(listCount))
        return false;
    // Unlike texts, extra lists can't be read and dropped: List(j) is dereferenced below, so j
    // must be a list of the window. Fewer lists than the window has are accepted.
    if (listCount < 0 || listCount > form.ListCount())
        return in.Fail(QStringLiteral("Projektitiedostossa on luettelo, jota ikkunassa ei ole (rivi %1).")
                           .arg(in.LineNumber()));
    for (int j = 0; j < listCount; ++j) {
        lists::ListView& list = *form.List(j);
        int rows = 0, cols = 0;
        if (!in.Pair(rows, cols))
            return false;
        // At least one value is read per row, as the writer gives a row its first cell even
        // without stored columns. With that, 1000 rows of 5 columns need at least 10000 bytes
        // left, so a false row count is caught before Reserve is asked for the room. The product
        // is taken in 64 bits to keep it from overflowing.
        const qint64 valuesPerRow = std::max(cols, 1);
        if (rows < 0 || cols < -1 || cols > MaxStoredColumns ||
            qint64(rows) * valuesPerRow * MinCountedValueBytes > in.Remaining())
            return in.Fail(QStringLiteral("Projektitiedoston luettelon koko on virheellinen (rivi %1).")
                               .arg(in.LineNumber()));
        if (list.ColumnCount() == 0 && (cols >= 1 || rows > 0)) {
            // A list without columns of its own takes the file's, so that nothing read is lost.
            QVector<lists::ColumnHeader> headers(int(valuesPerRow) + 1);
            // Three stored columns give four headers, the last for the row number.
            headers.last().caption = lists::RowNumberCaption;
            list.SetColumns(headers);
        }
        const int width = list.ColumnCount();
        // rivi is the index of the row number column, or -1 for a list without columns; the latter
        // can only happen here when there are no rows.
        const int rivi = width - 1;
        // Plain values are viewed where they lie in the file; the others are decoded into text of
        // their own, one per column, kept while the row is packed.
        const int cellCount = std::max(width, 1);
        std::vector<QAnyStringView> cells(static_cast<size_t>(cellCount));
        std::vector<QString> decoded(static_cast<size_t>(cellCount));
        lists::RowBatch newRows;
        newRows.Reserve(rows);
        // Every cell before the row number is set for each row, but for those past the stored ones,
        // which stay empty.
        const bool pathList = !folder.isEmpty() && IsPathColumn(form, j, WorkDescriptionFile);
        // Row numbers start at 1, and r is written into the row as its number.
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < valuesPerRow; ++c) {
                QByteArrayView span;
                bool plain = false;
                if (!in.NextSpan(span, plain))
                    return false;
                // The value is dropped only after it has been read, so the position stays in step
                // with the file.
                if (c >= rivi)
                    continue; // more stored columns than the window's list: dropped
                const bool path = pathList && IsPathColumn(form, j, c);
                if (plain && !path) {
                    cells[c] = QLatin1StringView(span);
                    continue;
                }
                // A path goes through here even when plain, because its text may change. The view
                // in cells needs decoded[c] to stay unchanged until Append.
                decoded[c] = CountedText(span, plain);
                if (path)
                    decoded[c] = PathFromFile(decoded[c], folder);
                cells[c] = decoded[c];
            }
            char number[lists::RowNumberChars];
            if (rivi >= 0)
                cells[rivi] = QLatin1StringView(number, lists::WriteRowNumber(r, number));
            // The views point into number and decoded, which the next row overwrites, so the row
            // has to be packed before the loop goes on.
            newRows.Append(cells.data(), cellCount);
        }
        // The list gets its rows in one step after the last was read, so a failure midway leaves
        // its former rows.
        list.TakeRows(std::move(newRows));
        if (progress)
            Report(progress,
                   int(std::lrint(progressFrom + double(j + 1) / listCount * (progressTo - progressFrom))));
    }
    return true;
}

bool ReadDataText(DataTextReader& in, ProjectData& project, const QString& folder,
                  const ProgressCallback& progress, QString* error) {
    // Passes on the reader's first reason; error may be null.
    const auto failed = [&] {
        if (error)
            *error = in.Error();
        return false;
    };
    QByteArrayView line;
    if (!in.Line(line))
        return failed(); // the version line, not used
    int n = 0;
    if (!in.Number(n))
        return failed();
    // Even an empty line takes at least one byte, so a count above the bytes left can't be true.
    // This also bounds the reserve below.
    if (n < 0 || n > in.Remaining()) {
        in.Fail(QStringLiteral("Projektitiedoston otsikkorivien määrä on virheellinen (rivi %1).")
                    .arg(in.LineNumber()));
        return failed();
    }
    QStringList items;
    items.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (!in.Line(line))
            return failed();
        items.append(platform::FromAnsi(line));
    }
    project.form2.SetComboItems(Form2Combo::HeaderLineBlock, items);

    // The windows must be read in this order, and the first failure stops the chain. Only form2
    // gets the folder, since it alone has path columns.
    if (!ReadFormFromFile(in, project.form1, QString(), 30, 40, progress) ||
        !ReadFormFromFile(in, project.form2, folder, 40, 80, progress) ||
        !ReadFormFromFile(in, project.form3, QString(), 80, 90, progress))
        return failed();
    Report(progress, 90);
    if (!ReadFormFromFile(in, project.form4, QString(), 90, 95, progress))
        return failed();

    if (!in.Number(n))
        return failed();
    // Fewer values than the window has check boxes are accepted; the rest keep their state.
    if (n < 0 || n > project.form4.CheckCount()) {
        in.Fail(QStringLiteral("Projektitiedostossa on valintaruutu, jota ikkunassa ei ole (rivi %1).")
                    .arg(in.LineNumber()));
        return failed();
    }
    for (int i = 0; i < n; ++i) {
        int value = 0;
        if (!in.Number(value))
            return failed();
        if (value != 0 && value != 1) {
            in.Fail(QStringLiteral("Projektitiedostossa on virheellinen valintaruudun arvo rivillä %1.")
                        .arg(in.LineNumber()));
            return failed();
        }
        project.form4.SetCheck(i, value);
    }

    if (!in.Number(n))
        return failed();
    // The limit keeps k within richText, whose index 0 is unused. With fewer than three documents
    // the later slots stay as they were.
    if (n < 0 || n > 3) {
        in.Fail(QStringLiteral("Projektitiedostossa on tekstiasiakirja, jota ikkunassa ei ole (rivi %1).")
                    .arg(in.LineNumber()));
        return failed();
    }
    for (int k = 1; k <= n; ++k) {
        if (!in.Line(line))
            return failed();
        bool ok = false;
        // The trim removes the blanks that Printed puts round the length. A negative length passes
        // here and is refused by BytesThenSkipLine.
        const qint64 length = line.trimmed().toLongLong(&ok);
        if (!ok) {
            in.Fail(
                QStringLiteral("Projektitiedostossa on virheellinen luku rivillä %1.").arg(in.LineNumber()));
            return failed();
        }
        QByteArrayView rtf;
        if (!in.BytesThenSkipLine(qsizetype(length), rtf))
            return failed();
        project.richText[size_t(k)] = platform::FromAnsi(rtf);
    }
    // Whatever follows the last document is not looked at.
    return true;
}

} // namespace project
