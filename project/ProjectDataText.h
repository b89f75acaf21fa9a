#pragma once
// The project data text, part 1 of the project file: a CR LF line text in Windows-1252 holding every
// stored control of the four windows, the charge-chamber card's check boxes and the three text
// documents. Written from and read into ProjectData only.

#include "platform/AnsiText.h"
#include "project/ProjectData.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>

namespace project {

// Percent 0 starts a long file operation with its text, 100 ends it; other values move the bar.
using ProgressCallback = std::function<void(int percent, const QString& text)>;

// The "{PATH}" marker that an e-mailed project puts in front of its attached files' names.
inline const QString PathMarker = QStringLiteral("{PATH}");

// The version line: each number of "major.minor.revision" without its leading zeros.
QString VersionLine(const QString& version);

class DataTextWriter {
public:
    // front bytes of room (zeros) come before the text, for a container header filled in later.
    explicit DataTextWriter(qsizetype front = 0);
    void Line(const QString& text);
    void Number(qint64 value);
    void Pair(qint64 first, qint64 second);
    // A blank, the digits, a blank.
    void Printed(qint64 value);
    // The line count, then the value's lines.
    void Counted(const QString& value);
    // The same for a cell seen in its list (Latin-1 or UTF-16), encoded straight into the text.
    void Counted(QAnyStringView value);
    // The same for n Latin-1 characters.
    void CountedLatin1(const char* chars, qsizetype n);
    void Raw(QByteArrayView bytes);
    // The room and the text written; the writer is empty after.
    QByteArray Take();

private:
    // n more bytes at the end, growing the buffer geometrically; the caller fills them.
    char* Grow(qsizetype n) {
        if (capacity - used < n)
            Reserve(n);
        char* p = base + used;
        used += n;
        return p;
    }
    void Reserve(qsizetype n);
    // A value's line count and lines, a lone CR made CR LF; Char is Latin-1 char or UTF-16 char16_t.
    template <typename Char> void CountedLines(const Char* in, qsizetype n);
    void Digits(qint64 value);
    void CrLf() { std::copy_n("\r\n", 2, Grow(2)); }

    // The buffer's size is its capacity; only its first used bytes are written.
    QByteArray out;
    char* base = nullptr;
    qsizetype used = 0;
    qsizetype capacity = 0;
};

// One window's section: text boxes, combo boxes, then lists (the hidden "Rivi" column not stored).
// forMail writes the requirement list's attached files as "{PATH}" and their names.
void WriteFormToFile(DataTextWriter& out, const FormData& form, bool forMail);
// The whole data text of a project, with progress 20, 40, 80 and 90 before the four sections.
void WriteDataText(DataTextWriter& out, const ProjectData& project, const QString& version, bool forMail,
                   const ProgressCallback& progress = {});
QByteArray WriteDataText(const ProjectData& project, const QString& version, bool forMail,
                         const ProgressCallback& progress = {});

// Reads lines that end at CR or CR LF (a lone LF stays inside its line), checking every count and
// length against what is left. The first failure is kept in Error() in Finnish.
class DataTextReader {
public:
    explicit DataTextReader(const QByteArray& bytes, qsizetype start = 0);
    bool Line(QByteArrayView& line);
    bool Number(int& value);
    bool Pair(int& first, int& second);
    bool Counted(QString& value);
    // A counted value as the bytes it spans; plain when its lines are joined by CR LF there and no byte
    // maps outside Latin-1, so that the bytes are the value's Latin-1 text.
    bool CountedSpan(QByteArrayView& bytes, bool& plain);
    // As CountedSpan, with the values nearly all are (empty, or one line ended at CR LF) read inline.
    bool NextSpan(QByteArrayView& bytes, bool& plain) {
        const char* d = data.data();
        const qsizetype size = data.size();
        if (pos + 2 < size && d[pos + 1] == '\r' && d[pos + 2] == '\n') {
            if (d[pos] == '0') {
                bytes = QByteArrayView(d + pos + 3, 0);
                plain = true;
                pos += 3;
                ++lineNumber;
                lastEndCrLf = true;
                return true;
            }
            if (d[pos] == '1') {
                const qsizetype first = pos + 3;
                const char* cr = static_cast<const char*>(std::memchr(d + first, '\r', size_t(size - first)));
                if (cr && cr + 1 < d + size && cr[1] == '\n') {
                    bytes = QByteArrayView(d + first, cr - (d + first));
                    plain = platform::NoneOfBytes<>(bytes.data(), bytes.size(), true);
                    pos = (cr - d) + 2;
                    lineNumber += 2;
                    lastEndCrLf = true;
                    return true;
                }
            }
        }
        return CountedSpan(bytes, plain);
    }
    // n bytes from here, then the rest of their line is skipped.
    bool BytesThenSkipLine(qsizetype n, QByteArrayView& bytes);
    qsizetype Remaining() const { return data.size() - pos; }
    int LineNumber() const { return lineNumber; }
    bool Fail(const QString& reason);
    QString Error() const { return error; }

private:
    // The reader shares the bytes, so a reader made from a temporary text stays valid.
    QByteArray owned;
    QByteArrayView data;
    qsizetype pos = 0;
    int lineNumber = 0;
    bool lastEndCrLf = false; // the last line read ended at CR LF
    QString error;
};

// Reads one window's section into form; folder (of the file read, with its trailing separator) turns
// "{PATH}" back into a path in the detailed-information window's requirement list. Progress moves from
// progressFrom to progressTo as the lists are read.
bool ReadFormFromFile(DataTextReader& in, FormData& form, const QString& folder, int progressFrom,
                      int progressTo, const ProgressCallback& progress = {});
// Reads a whole data text into project. On failure project holds what was read until then; callers read
// into a fresh copy.
bool ReadDataText(DataTextReader& in, ProjectData& project, const QString& folder,
                  const ProgressCallback& progress = {}, QString* error = nullptr);

// Copies the shown text document's RTF into its slot: tickedDocument 0 to 2 is the ticked item of the

// The "{PATH}" rule of the requirement list's columns 12 and 13.
QString PathForMail(const QString& value);
QString PathFromFile(const QString& value, const QString& folder);

} // namespace project
