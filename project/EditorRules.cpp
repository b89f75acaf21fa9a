/*
 * Works out which fields of the row editor and which add commands of the unit price list are open
 * to a role. The row editor's rule reads the record from the editor's own drop-down texts, derives
 * its conditions from their first characters and builds the result in layers: broad ranges first,
 * then exceptions that replace earlier entries. The order of the SetLock and LockRange calls is
 * therefore part of the rule. Nothing is stored between calls, so the rule has to run again when
 * one of the texts it reads changes.
 */
#include "project/EditorRules.h"

#include "lists/EditEnv.h"
#include "lists/ListLayouts.h"
#include "lists/TextHelpers.h"

namespace project {

namespace {

using lists::Contractor;
using lists::Designer;

QString FirstCharacter(const QString& text) {
    return text.left(1);
}

// Both ends are included, and the range follows the enum order, so inserting a field between two
// range ends puts it under the same lock.
void LockRange(ControlStates& s, ControlKind kind, int first, int last, LockState state) {
    for (int i = first; i <= last; ++i)
        s.SetLock(kind, i, state);
}

} // namespace

// Text after the first character is ignored: "12" passes, while " 1" with a leading space does
// not.
bool RequirementTypeOneOrTwo(const QString& type) {
    const QString c = FirstCharacter(type);
    return c == QLatin1String("1") || c == QLatin1String("2");
}

bool RequirementNotFulfilled(const QString& fulfils) {
    return FirstCharacter(fulfils).toUpper() == QLatin1String("E");
}

bool RequirementMeasuredOrOpen(const QString& method) {
    const QString c = FirstCharacter(method);
    return lists::BlankString(c) || c == QLatin1String("M");
}

ControlStates EnableControlsForm5(int programMode, const QString& listTag, const QStringList& comboTexts) {
    ControlStates s;
    // The match is exact; with any other tag the result is empty and even the two File items stay
    // as they are.
    if (listTag != lists::DocumentKindTag::RequirementList)
        return s;
    // QStringList::value gives an empty string for an index past the end, so a short list needs no
    // check.
    const auto combo = [&](int index) { return comboTexts.value(index); };
    s.SetCommand(CommandGroup::RowEditorFileMenu, RowEditorFileItem::OpenWorkDescription,
                 !combo(RowEditorCombo::WorkDescriptionFile).isEmpty());
    s.SetCommand(CommandGroup::RowEditorFileMenu, RowEditorFileItem::OpenReferenceFile,
                 !combo(RowEditorCombo::ReferenceFile).isEmpty());

    const bool typeOneOrTwo = RequirementTypeOneOrTwo(combo(RowEditorCombo::Type));
    constexpr auto Locked = LockState::Locked;
    constexpr auto Unlocked = LockState::Unlocked;
    constexpr auto Text = ControlKind::Text;
    constexpr auto Combo = ControlKind::Combo;

    if (programMode == Designer) {
        LockRange(s, Text, RowEditorText::QualityPlan, RowEditorText::CorrectionPlan, Locked);
        LockRange(s, Combo, RowEditorCombo::WorkDescriptionFile, RowEditorCombo::WeightFactor, Locked);
        if (typeOneOrTwo) {
            // The range above ends up to the right of Weight, so Weight needs its own decision in
            // both branches.
            s.SetLock(Combo, RowEditorCombo::Weight, Unlocked);
        } else {
            s.SetText(Combo, RowEditorCombo::Weight, QString());
            s.SetLock(Combo, RowEditorCombo::Weight, Locked);
        }
        return s;
    }
    // The client and unknown modes get the File items only; no field is locked or unlocked for
    // them.
    if (programMode != Contractor)
        return s;

    // The contractor: a type 1 or 2 requirement and a failed inspection are the designer's to word.
    if (typeOneOrTwo) {
        s.SetLock(Text, RowEditorText::RequirementText, Locked);
        LockRange(s, Combo, RowEditorCombo::Littera, RowEditorCombo::Weight, Locked);
    } else {
        s.SetLock(Text, RowEditorText::RequirementText, Unlocked);
        s.SetLock(Combo, RowEditorCombo::Type, Unlocked);
        s.SetText(Combo, RowEditorCombo::Weight, QString());
        s.SetLock(Combo, RowEditorCombo::Weight, Locked);
    }
    if (RequirementNotFulfilled(combo(RowEditorCombo::Fulfils))) {
        // Replaces the unlocking of Type above: type "3" with fulfilment "E" first unlocks Type,
        // then locks it here with its neighbours.
        LockRange(s, Combo, RowEditorCombo::Littera, RowEditorCombo::Weight, Locked);
        s.SetLock(Text, RowEditorText::DeviationReport, Unlocked);
        s.SetLock(Text, RowEditorText::CorrectionPlan, Unlocked);
        if (combo(RowEditorCombo::WeightFactor).isEmpty())
            s.SetText(Combo, RowEditorCombo::WeightFactor, QStringLiteral("0,0"));
        // The factor can be typed only for a failed type 1 or 2 requirement; for other types the
        // "0,0" filled in above stays locked.
        s.SetLock(Combo, RowEditorCombo::WeightFactor, typeOneOrTwo ? Unlocked : Locked);
    } else {
        // Stops at InspectionMethod, one short of Weight, which the type branch has already
        // emptied and locked.
        if (!typeOneOrTwo)
            LockRange(s, Combo, RowEditorCombo::Littera, RowEditorCombo::InspectionMethod, Unlocked);
        s.SetLock(Text, RowEditorText::DeviationReport, Locked);
        s.SetLock(Text, RowEditorText::CorrectionPlan, Locked);
        s.SetLock(Combo, RowEditorCombo::WeightFactor, Locked);
    }
    // Decided apart from type and fulfilment: "M" or a blank method opens the four measurement
    // fields, while "m" locks them.
    LockRange(s, Combo, RowEditorCombo::MeasurementCount, RowEditorCombo::Mean,
              RequirementMeasuredOrOpen(combo(RowEditorCombo::InspectionMethod)) ? Unlocked : Locked);
    return s;
}

ControlStates EnableControlsForm6(int programMode) {
    ControlStates s;
    const bool on = programMode != Contractor;
    s.SetCommand(CommandGroup::UnitPriceListButton, UnitPriceListButtonIndex::Add, on);
    s.SetCommand(CommandGroup::UnitPriceListEditMenu, UnitPriceListEditItem::Add, on);
    s.SetCommand(CommandGroup::UnitPriceListEditMenu, UnitPriceListEditItem::AddWithQuantity, on);
    return s;
}

} // namespace project
