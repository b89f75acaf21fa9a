#pragma once
// The small text tests and splitters the whole program shares. Comparisons are exact, by character
// code, and never depend on the locale.

#include <QAnyStringView>
#include <QString>
#include <QStringView>

namespace lists {

inline const QString CrLf = QStringLiteral("\r\n");

// True for an empty text or one of spaces (character 32) only.
bool BlankString(QStringView text);
// True for a text with no lower-case letter and at least two capitals (Å, Ä, Ö count as letters).
bool CapitalString(QStringView text);
// The same two tests on a cell read in place from a list (Latin-1 or UTF-16).
bool BlankText(QAnyStringView text);
bool CapitalText(QAnyStringView text);
// Field n (from 1; n <= 1 is the first) of text cut at every separator; "" past the last field.
QString ParseString(const QString& text, int n, const QString& separator);
// 1 plus the number of separator characters in text.
int CalculateCols(QStringView text, QChar separator);
// 0 for the empty text, else 1 plus the number of CR LF pairs.
int EvaluateNRows(QStringView text);
// Removes trailing spaces in place.
void RemoveTrailingSpaces(QString& text);

} // namespace lists
