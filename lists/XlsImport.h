#pragma once
// Importing the rows of an .xls worksheet into a list: worksheet row r is list row r, worksheet column
// c + 1 is list column c, the list keeps its own columns and "Rivi" numbers the rows. The import reads
// the worksheet the workbook shows as active, else its first one.

#include "lists/ListFiles.h"
#include "lists/ListView.h"
#include "lists/XlsReader.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace lists {

inline const QString NoExcelText = QStringLiteral("Ohjelman ei pysty käynnistämään Exceliä.");

// A worksheet holds at most this many rows (the .xls format's own limit); a file that claims more is
// damaged.
constexpr int MaxWorksheetRows = 65536;
// The import stops after this many blank rows in a row.
constexpr int BlankRowsEndingImport = 100;

// The list rows from a worksheet of lastRow rows: cell(r, c) gives the text of worksheet row r and
// column c (both from 1). Every row gets listColumns cells, "Rivi" last. Reading stops after the
// 100th blank row in a row or at lastRow; the trailing blank rows are dropped.
QVector<QStringList> WorksheetRows(int lastRow, int listColumns,
                                   const std::function<QString(int, int)>& cell);

// A worksheet number as a Finnish user sees it: up to 15 significant digits and a decimal comma.
QString WorksheetNumberText(double value);
// A worksheet date ("yyyy-mm-dd"), date and time ("yyyy-mm-dd hh:mm:ss") or time ("hh:mm:ss") in the
// Finnish form: "7.3.2006", "7.3.2006 9:05:00", "9:05:00". Other text is returned as it is.
QString WorksheetDateText(const QString& iso);

// A cell's value as a Finnish user sees it: numbers and dates as above, booleans "TOSI" and "EPÄTOSI",
// errors by their Finnish names ("#JAKO/0!").
QString WorksheetValueText(const XlsValue& value, bool date1904);

// Reads the list rows of the active worksheet of an .xls file for a list of listColumns columns
// ("Rivi" included), each packed as it is made. False, with the reason, when the file can't be read;
// then batch is left as it was.
bool ReadXlsBatch(const QString& path, int listColumns, RowBatch& batch, ListFileError* error);

// Replaces the list's rows with those of the worksheet, in one batch; the columns stay. A failure is
// shown through messages and leaves the list as it was. True when the rows were replaced.
bool ImportListViewXls(ListView& list, const QString& sourceFile, platform::Messages& messages);

} // namespace lists
