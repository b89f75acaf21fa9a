#pragma once
// Word wrap of all printed running text by the printer's own text widths.

#include <QString>

namespace printing {

class Surface;

inline const QString WrapFailedMessage = QStringLiteral("Sanan pituus on liian suuri. Rivitys ei onnistu.");

// Breaks source into lines of less than limit twips at fontP points in the print font (not bold),
// breaking at spaces; the space at a break is dropped. A word wider than the limit is broken at the
// limit as the last resort.
// Lines are separated by CR LF, with none after the last. A lone LF, U+2028 and U+2029 count as CR LF;
// one final CR LF is dropped. Measures on `printer`, whose font is left as it was.
void InsertLineFeeds(Surface& printer, const QString& printerFont, QString& source, int fontP, int limit);

// Position (from 1) of the last space in s; 0 when it has none.
int LastSpace(const QString& s);

} // namespace printing
