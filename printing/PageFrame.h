#pragma once
// The frame of every list and text document: the front page with the bridge's identification, the
// document title, the part numbering and the parties' signature boxes; the page header (page number,
// print date and, from page 2 on, the project line, the author line, the title and a rule); the page
// footer (a rule and the product line or the requirement legend). Every procedure sets the target's
// font itself and leaves it changed.

#include <QString>

namespace project {
class FormData;
class ProjectData;
} // namespace project

namespace printing {

class Surface;
struct PrintContext;
struct PrintSettings;

inline const QString ProductLine = QStringLiteral("ORIVEK 2006");
inline const QString SignatureLine = QStringLiteral("__________________________");
inline const QString LegendLine1 =
    QStringLiteral("Ty = vaatimustyyppi (1 = siltakohtainen, 2 = RVM:n mukainen, 3 = ohjeellinen)");
inline const QString LegendLine2 =
    QStringLiteral("Tt = tarkastustapa (M = mittaus, K = katselmus, T = todetaan, A = "
                   "ainestodistus ym.), Pa = painoarvo (0,1,2,3,4,5)");

// Who signs a front page: the left party drew the document up, the right one is the client's side.
enum class FrontPageParties { Designer, ContractorWithDesigner, ContractorWithClient };

// The variant of document kind `kind` in the program mode.
FrontPageParties ChooseFrontPageParties(int kind, int programMode, const project::FormData& form1);

// "Laati: " with the author and the date of the party the page header names.
QString HeaderAuthorLine(int kind, const project::FormData& form1);

// "Tulostettu: " and the print date as d.M.yyyy, whatever the locale.
QString PrintedDateText(const PrintSettings& settings);

// Draws the front page of the document that page `page` belongs to; `header` is its title.
void PrintFrontPage(PrintContext& context, Surface& target, int page, const QString& header,
                    const project::ProjectData& project);

// Draws the page header of page `page`.
void PrintTopHeader(PrintContext& context, Surface& target, int page, const QString& header,
                    const project::FormData& form1);

// Draws the page footer: typeFlag 0 the product line, 1 the requirement legend, any other the rule alone.
void PrintBottomHeader(PrintContext& context, Surface& target, int typeFlag);

} // namespace printing
