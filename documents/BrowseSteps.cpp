#include "documents/BrowseSteps.h"

#include "documents/RecordLoading.h"
#include "lists/HeadingStructure.h"
#include "lists/ListLayouts.h"
#include "lists/RowKinds.h"
#include "lists/SelectedRow.h"
#include "lists/TextHelpers.h"
#include "platform/Messages.h"

#include <QAnyStringView>

#include <optional>

namespace documents {

namespace {

using namespace lists;
namespace R = RequirementListLayout;

// The first character of a cell, upper-cased; 0 for an empty cell.
char16_t FirstUpper(QAnyStringView cell) {
    if (cell.isEmpty())
        return 0;
    return QChar(cell.front()).toUpper().unicode();
}

bool NotBlank(const ListView& list, int row, int col) {
    return !BlankText(list.CellView(row, col));
}

bool IsHeading(const ListView& list, int row, int captionColumn) {
    return HeadingLevel(list.CellView(row, 0), list.CellView(row, captionColumn)) != 0;
}

// The inspection-method and requirement-type criteria, the same in both lists.
bool MethodOrTypeMatch(const ListView& list, int row, int code) {
    switch (code) {
    case BrowseStepCode::MethodMeasurement:
        return FirstUpper(list.CellView(row, R::InspectionMethod)) == u'M';
    case BrowseStepCode::MethodReview:
        return FirstUpper(list.CellView(row, R::InspectionMethod)) == u'K';
    case BrowseStepCode::MethodCertificate:
        return FirstUpper(list.CellView(row, R::InspectionMethod)) == u'A';
    case BrowseStepCode::TypeOne:
        return FirstUpper(list.CellView(row, R::Type)) == u'1';
    case BrowseStepCode::TypeTwo:
        return FirstUpper(list.CellView(row, R::Type)) == u'2';
    case BrowseStepCode::TypeThree:
        return FirstUpper(list.CellView(row, R::Type)) == u'3';
    default:
        return false;
    }
}

// The criterion of a code in the requirement list; "any row" criteria skip the requirement-row test.
bool RequirementMatch(const ListView& list, int row, int code) {
    switch (code) {
    case BrowseStepCode::QualityPlanText:
        return NotBlank(list, row, R::QualityPlanText);
    case BrowseStepCode::InspectionReportText:
        return NotBlank(list, row, R::InspectionReportText);
    case BrowseStepCode::QualityReportText:
        return NotBlank(list, row, R::QualityReportText);
    case BrowseStepCode::Heading:
        return IsHeading(list, row, R::Text);
    default:
        break;
    }
    if (!NotBlank(list, row, R::Number))
        return false;
    switch (code) {
    case BrowseStepCode::Requirement:
        return true;
    case BrowseStepCode::NotInspected:
        return !NotBlank(list, row, R::Fulfils);
    case BrowseStepCode::Inspected:
        return NotBlank(list, row, R::Fulfils);
    case BrowseStepCode::NotFulfilled:
        return FirstUpper(list.CellView(row, R::Fulfils)) == u'E';
    case BrowseStepCode::Fulfilled:
        return FirstUpper(list.CellView(row, R::Fulfils)) == u'K';
    case BrowseStepCode::MethodMeasurement:
    case BrowseStepCode::MethodReview:
    case BrowseStepCode::MethodCertificate:
    case BrowseStepCode::TypeOne:
    case BrowseStepCode::TypeTwo:
    case BrowseStepCode::TypeThree:
        return MethodOrTypeMatch(list, row, code);
    case BrowseStepCode::ReferenceFile:
        return NotBlank(list, row, R::WorkDescriptionFile) || NotBlank(list, row, R::ReferenceFile);
    default:
        return false;
    }
}

// The requirement base list's criteria; false in supported() for codes it has none for.
bool BaseListSupports(int code) {
    switch (code) {
    case BrowseStepCode::Requirement:
    case BrowseStepCode::MethodMeasurement:
    case BrowseStepCode::MethodReview:
    case BrowseStepCode::MethodCertificate:
    case BrowseStepCode::TypeOne:
    case BrowseStepCode::TypeTwo:
    case BrowseStepCode::TypeThree:
    case BrowseStepCode::Heading:
        return true;
    default:
        return false;
    }
}

bool BaseListMatch(const ListView& list, int row, int code) {
    switch (code) {
    case BrowseStepCode::Requirement:
        return NotBlank(list, row, R::Number);
    case BrowseStepCode::MethodMeasurement:
    case BrowseStepCode::MethodReview:
    case BrowseStepCode::MethodCertificate:
    case BrowseStepCode::TypeOne:
    case BrowseStepCode::TypeTwo:
    case BrowseStepCode::TypeThree:
        return MethodOrTypeMatch(list, row, code);
    case BrowseStepCode::Heading:
        return IsHeading(list, row, R::Text);
    default:
        return false;
    }
}

} // namespace

int BrowseStep(const ListView& list, int flag, platform::Messages& messages) {
    const int sign = flag < 1 ? -1 : 1;
    const int selected = SelectedRow(list);
    if (selected < 0)
        return sign;
    const CaptionInfo info = FindCaption(list, selected);
    // Upwards the search starts above the record's first row, or above the row itself when it belongs
    // to no record. Downwards it starts past the block whose length is taken, counted from that block's
    // own first row: from a row inside a heading's block (a record just added under it) counting from
    // the row itself would skip the records that follow the block.
    const int start = info.ItemRow >= 0 ? info.ItemRow : selected;
    int blockStart = selected;
    int length = 1;
    if (info.ItemLines > 0) {
        blockStart = info.ItemRow;
        length = info.ItemLines;
    } else if (info.SubLines > 0) {
        blockStart = info.SubRow;
        length = info.SubLines;
    } else if (info.MainLines > 0) {
        blockStart = info.MainRow;
        length = info.MainLines;
    }

    const QString tag = list.Tag();
    const int code = flag < 0 ? -flag : flag;
    // The first matching row past the current record in the step's direction, as an offset.
    auto search = [&](auto match) -> std::optional<int> {
        if (sign < 0) {
            for (int row = start - 1; row >= 0; --row)
                if (match(row))
                    return row - selected;
        } else {
            for (int row = blockStart + length; row < list.RowCount(); ++row)
                if (match(row))
                    return row - selected;
        }
        return std::nullopt;
    };
    std::optional<int> found;
    if (tag == DocumentKindTag::RequirementList) {
        found = search([&](int row) { return RequirementMatch(list, row, code); });
    } else if (tag == DocumentKindTag::RequirementBaseList) {
        if (!BaseListSupports(code))
            return 0;
        found = search([&](int row) { return BaseListMatch(list, row, code); });
    } else if (tag == DocumentKindTag::QuantityList || tag == DocumentKindTag::UnitPriceList) {
        // The browse steps find work rows by their unit, which the two lists keep in different columns.
        const int unit = tag == DocumentKindTag::QuantityList ? int(QuantityListLayout::Unit)
                                                              : int(UnitPriceListLayout::Unit);
        if (code == BrowseStepCode::Heading)
            found = search([&](int row) { return IsHeading(list, row, QuantityListLayout::Text); });
        else
            found = search([&](int row) { return NotBlank(list, row, unit); });
    } else {
        return sign;
    }
    if (found)
        return *found;
    messages.Show(sign < 0 ? QStringLiteral("Ensimmäinen kenttä.") : QStringLiteral("Viimeinen kenttä."),
                  platform::MsgButtons::Ok, platform::MsgIcon::Information);
    return 0;
}

void BrowseEditorRow(RowEditorSession& session, int step) {
    if (FormUnloadCancels(session))
        return;
    const int offset = BrowseStep(session.List(), step, session.env.messages);
    if (BrowseRow(session, offset))
        ImportToEditor(session);
}

} // namespace documents
