#pragma once
// List files: ";"-separated Windows-1252 text, a caption line and one line per row, the hidden "Rivi"
// column rebuilt on reading. A failed read leaves the list as it was; a failed write leaves the old
// file whole. Each failure comes back as a Finnish text with the icon its message box shows.

#include "lists/ListView.h"
#include "platform/Messages.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVector>

namespace lists {

// Why a list file could not be read or written, as the user is told.
struct ListFileError {
    QString text;
    platform::MsgIcon icon = platform::MsgIcon::None;
};

// Caps that keep a damaged or foreign file from exhausting memory; a list of the program is far below.
constexpr qint64 MaxListFileBytes = 256LL * 1024 * 1024;
constexpr qsizetype MaxListLineChars = 1024 * 1024;
constexpr int MaxListColumns = 1024;
constexpr qsizetype MaxListRows = 1000000;

// Width of a column whose caption is measured in font: the caption's width plus 200 twips.
int CaptionColumnWidth(const QString& caption, const QFont& font = QFont());

// A list file's contents, parsed: the columns (the file's own, then "Rivi") and the rows.
struct ListFileContents {
    QVector<ColumnHeader> columns;
    RowBatch rows;
};

// Parses the bytes of a list file. A line ends at CR, CR LF or a lone LF. False, with the reason, for
// an empty file, a file with NUL bytes (not text) or one past the caps; path only names the file.
bool ParseListFile(const QByteArray& bytes, const QString& path, ListFileContents& contents,
                   ListFileError* error, const QFont& font = QFont(), char separator = ';');
// The bytes SaveListView writes: every ";" and line end inside a caption or cell becomes a space.
QByteArray ListFileBytes(const ListView& list);

// Reads a list file into the list in one batch; on failure the list is untouched.
bool ReadListFile(ListView& list, const QString& path, ListFileError* error, const QFont& font = QFont(),
                  char separator = ';');
// Writes the list as a list file, replacing the old file only when all was written.
bool WriteListFile(const ListView& list, const QString& path, ListFileError* error);

// Fills the list from a list file (separator ";", or another single character) or, with the separator
// ".xls", from the first worksheet of an .xls workbook. A failure is shown through messages; true when the
// list was filled.
bool InitListView(ListView& list, const QString& sourceFile, const QString& separator,
                  platform::Messages& messages, const QFont& font = QFont());
// Writes the list to the file; a failure is shown through messages. True when the file was written.
bool SaveListView(const ListView& list, const QString& targetFile, platform::Messages& messages);

} // namespace lists
