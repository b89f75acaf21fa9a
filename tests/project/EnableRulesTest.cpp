/*
 * Checks the rules that decide, from the user's mode and sometimes the shown document or the
 * edited record, which commands are enabled, which fields are locked and which texts are replaced.
 * A rule changes nothing itself: it returns a ControlStates value holding just the items it has a
 * say in, and looking up any other item gives nullopt, meaning "leave it as it is".
 * ApplyListStates then carries the list entries over to the project's list views, and because
 * those keep their state between calls, the order in which modes are applied matters there. The
 * row editor and the unit price list have rules of their own, tested last.
 */
#include "project/EnableRules.h"
#include "lists/ListLayouts.h"
#include "project/ControlLocks.h"
#include "project/EditorRules.h"
#include "project/ProjectData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace project;

namespace {

// The rules take the mode as a plain int. Values outside 1 to 3, such as 0 and 7 below, stand for
// an unknown mode.
constexpr int Designer = 1;
constexpr int Contractor = 2;
constexpr int Client = 3;
constexpr auto Locked = LockState::Locked;
constexpr auto Unlocked = LockState::Unlocked;
using Opt = std::optional<bool>;
using OptLock = std::optional<LockState>;

// The first two documents are open to the designer and locked for the contractor; the third is the
// other way round. The rule recognises them by these exact texts.
const QString Doc1 = QStringLiteral("Rakennussuunnitelmaselostus");
const QString Doc2 = QStringLiteral("Koodaussuunnitelma");
const QString Doc3 = QStringLiteral("Urakan laatusuunnitelma");

} // namespace

TEST(EnableControlsMDI, MenusAndButtonsByProjectAndMode) {
    // These toolbar positions share one expected value. Button 17 and Find follow other conditions
    // and are checked separately.
    const int projectButtons[] = {4, 6, 7, 8, 9, 12, 14, 15, 16};
    struct Case {
        bool project;
        int mode;
        bool on;
        Opt chargeChamber;     // button 17 "Dynamite"
        Opt chargeChamberItem; // View 3 "P&anostilakortti"
        // Without a project Find is switched off here. With one it is left alone, because the page
        // rule sets it for the page being shown.
        Opt find;
    };
    // The View item is nullopt without a project: the whole View menu is off then, so the item
    // needs no state. With a project just the contractor loses the button and the item.
    const Case cases[] = {
        {false, Designer, false, false, std::nullopt, false},
        {false, Contractor, false, false, std::nullopt, false},
        {true, Designer, true, true, true, std::nullopt},
        {true, Contractor, true, false, false, std::nullopt},
        {true, Client, true, true, true, std::nullopt},
        {true, 0, true, true, true, std::nullopt}, // an unknown mode is not the contractor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "project " << c.project << " mode " << c.mode);
        const ControlStates s = EnableControlsMDI(c.project, c.mode);
        EXPECT_EQ(s.Enabled(CommandGroup::MainMenu, MainMenuIndex::Edit), c.on);
        EXPECT_EQ(s.Enabled(CommandGroup::MainMenu, MainMenuIndex::View), c.on);
        for (int item : {2, 3, 5, 7, 8})
            EXPECT_EQ(s.Enabled(CommandGroup::FileMenu, item), c.on) << item;
        for (int button : projectButtons)
            EXPECT_EQ(s.Enabled(CommandGroup::Toolbar, button), c.on) << button;
        EXPECT_EQ(s.Enabled(CommandGroup::Toolbar, ToolbarButton::Dynamite), c.chargeChamber);
        EXPECT_EQ(s.Enabled(CommandGroup::ViewMenu, ViewChargeChamberCard), c.chargeChamberItem);
        EXPECT_EQ(s.Enabled(CommandGroup::Toolbar, ToolbarButton::Find), c.find);
        // Never touched: New, Open, the File items that need no project, the Settings and Help menus.
        for (int item : {0, 1, 10, 20})
            EXPECT_EQ(s.Enabled(CommandGroup::FileMenu, item), std::nullopt) << item;
        EXPECT_EQ(s.Enabled(CommandGroup::Toolbar, ToolbarButton::New), std::nullopt);
        EXPECT_EQ(s.Enabled(CommandGroup::MainMenu, MainMenuIndex::Settings), std::nullopt);
        EXPECT_EQ(s.Enabled(CommandGroup::MainMenu, MainMenuIndex::Help), std::nullopt);
        // This rule yields commands only; field locks come from the page rules.
        EXPECT_TRUE(s.controls.empty());
    }
}

TEST(EnableControlsPages, MenuItemsSuitThePageInEveryMode) {
    struct Case {
        ProjectWindowKind kind;
        bool find, addFromList;
        // nullopt for Form2 and Form4 means that their rule leaves the row commands in whatever
        // state they had.
        Opt rowCommands;
        bool goTo, textEditor;
    };
    const Case cases[] = {
        {ProjectWindowKind::Form1, false, false, true, false, false},
        {ProjectWindowKind::Form2, true, true, std::nullopt, true, true},
        {ProjectWindowKind::Form3, false, false, true, false, false},
        {ProjectWindowKind::Form4, false, false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // The expected values have no mode column: the commands must come out the same for the
        // known modes and for 0 and 7.
        for (int mode : {Designer, Contractor, Client, 0, 7}) {
            SCOPED_TRACE(testing::Message() << "page " << int(c.kind) << " mode " << mode);
            const ControlStates s = EnableControlsPage(c.kind, mode, Doc1);
            EXPECT_EQ(s.Enabled(CommandGroup::Toolbar, ToolbarButton::Find), c.find);
            EXPECT_EQ(s.Enabled(CommandGroup::EditMenu, EditAddFromList), c.addFromList);
            for (int item : {EditInsertRow, EditAppendRow, EditDeleteRow})
                EXPECT_EQ(s.Enabled(CommandGroup::EditMenu, item), c.rowCommands) << item;
            EXPECT_EQ(s.Enabled(CommandGroup::EditMenu, EditFind), c.goTo);
            EXPECT_EQ(s.Enabled(CommandGroup::ViewMenu, ViewTextEditor), c.textEditor);
            // Find, add from list, go to and text editor make 4; the three row commands bring it
            // to 7 where the page sets them. The exact count catches an extra command that no
            // lookup above would notice.
            EXPECT_EQ(s.commands.size(), c.rowCommands ? 7u : 4u);
            // The property card and the charge-chamber card lock nothing; neither does an unknown mode.
            if (c.kind == ProjectWindowKind::Form3 || c.kind == ProjectWindowKind::Form4 || mode == 0 ||
                mode == 7) {
                EXPECT_TRUE(s.controls.empty());
            }
        }
    }
}

TEST(EnableControlsPage1, FieldLocksByMode) {
    struct Row {
        ControlKind kind;
        int index;
        // One expected lock per mode. Where the designer and the contractor are both named, one of
        // them is locked out and the other is not, while the client can edit either one's fields.
        OptLock designer, contractor, client;
    };
    const Row rows[] = {
        {ControlKind::Combo, Form1Combo::LaatiSuunnittelija, Unlocked, Locked, Unlocked},
        {ControlKind::Combo, Form1Combo::PvmLaatiSuunnittelija, Unlocked, Locked, Unlocked},
        {ControlKind::Combo, Form1Combo::PvmTarkastiUrakoitsija, Locked, Unlocked, Unlocked},
        {ControlKind::Combo, Form1Combo::LaatiUrakoitsija, Locked, Unlocked, Unlocked},
        {ControlKind::Combo, Form1Combo::Rahayksikko, Unlocked, Locked, Unlocked},
        {ControlKind::Combo, Form1Combo::YksikkohintojenIndeksi, Unlocked, Locked, Unlocked},
        {ControlKind::Combo, Form1Combo::Alv, Unlocked, Locked, Unlocked},
        {ControlKind::Combo, Form1Combo::IndeksinPerusvuosi, Unlocked, Locked, Unlocked},
        {ControlKind::Text, Form1Text::Tilaaja, Locked, Unlocked, Unlocked},
        {ControlKind::List, Form1List::MuutoksetSuunnittelija, Unlocked, Locked, Unlocked},
        {ControlKind::List, Form1List::MuutoksetUrakoitsija, Locked, Unlocked, Unlocked},
        // Not in the matrix: editable for all, so the rule leaves them.
        {ControlKind::Combo, Form1Combo::SillanTyyppi, std::nullopt, std::nullopt, std::nullopt},
        {ControlKind::Text, Form1Text::SillanNimi, std::nullopt, std::nullopt, std::nullopt},
        {ControlKind::List, Form1List::Osanumerointi, std::nullopt, std::nullopt, std::nullopt},
    };
    const ControlStates designer = EnableControlsPage1(Designer);
    const ControlStates contractor = EnableControlsPage1(Contractor);
    const ControlStates client = EnableControlsPage1(Client);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << int(r.kind) << " index " << r.index);
        EXPECT_EQ(designer.Lock(r.kind, r.index), r.designer);
        EXPECT_EQ(contractor.Lock(r.kind, r.index), r.contractor);
        EXPECT_EQ(client.Lock(r.kind, r.index), r.client);
    }
    // 4 + 4 + 6 combo boxes, "Tilaaja" and the two change lists.
    EXPECT_EQ(designer.controls.size(), 17u);
    // An unknown mode gives no entries at all, which keeps earlier locks; it does not mean "unlock
    // everything".
    EXPECT_TRUE(EnableControlsPage1(0).controls.empty());
}

TEST(EnableControlsPage1, UnlockedChangeListsGetTheirKindBack) {
    const auto tagOf = [](const ControlStates& s, int index) {
        for (const ControlState& c : s.controls) {
            if (c.kind == ControlKind::List && c.index == index)
                return c.kindTag;
        }
        return QStringLiteral("<none>");
    };
    const QString changes = QStringLiteral("Muutokset");
    // An unlocked list must bring its kind along, since locking replaces the kind shown by the
    // list view. A locked entry has no kind to give.
    EXPECT_EQ(tagOf(EnableControlsPage1(Designer), Form1List::MuutoksetSuunnittelija), changes);
    EXPECT_EQ(tagOf(EnableControlsPage1(Designer), Form1List::MuutoksetUrakoitsija), QString());
    EXPECT_EQ(tagOf(EnableControlsPage1(Contractor), Form1List::MuutoksetSuunnittelija), QString());
    EXPECT_EQ(tagOf(EnableControlsPage1(Contractor), Form1List::MuutoksetUrakoitsija), changes);
    EXPECT_EQ(tagOf(EnableControlsPage1(Client), Form1List::MuutoksetSuunnittelija), changes);
    EXPECT_EQ(tagOf(EnableControlsPage1(Client), Form1List::MuutoksetUrakoitsija), changes);
}

TEST(EnableControlsPage2, ShownDocumentAndBillOfQuantities) {
    struct Case {
        int mode;
        // The title of the document shown in the text editor; empty when none is given.
        QString tag;
        OptLock richText;
    };
    // The empty title shows which way each mode leans: the designer may edit only the first two
    // documents, so no title means locked, while the contractor is shut out only from those two,
    // so no title means unlocked.
    const Case cases[] = {
        {Designer, Doc1, Unlocked},    {Designer, Doc2, Unlocked},        {Designer, Doc3, Locked},
        {Designer, QString(), Locked}, {Contractor, Doc1, Locked},        {Contractor, Doc2, Locked},
        {Contractor, Doc3, Unlocked},  {Contractor, QString(), Unlocked}, {Client, Doc1, Unlocked},
        {Client, Doc3, Unlocked},      {0, Doc1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.tag.toStdString());
        const ControlStates s = EnableControlsPage2(c.mode, c.tag);
        EXPECT_EQ(s.Lock(ControlKind::RichText, 0), c.richText);
        // ShownDocumentLocked answers the same question without building the states. The two must
        // agree, including on having no answer for an unknown mode.
        const std::optional<bool> locked = ShownDocumentLocked(c.mode, c.tag);
        EXPECT_EQ(locked.has_value(), c.richText.has_value());
        // Reading an empty optional is undefined, so the value is compared only when there is one.
        if (locked) {
            EXPECT_EQ(*locked, c.richText == Locked);
        }
        // The bill of quantities depends on the mode alone, whatever document is shown.
        const OptLock quantities = c.mode == 0 ? OptLock() : c.mode == Contractor ? Locked : Unlocked;
        EXPECT_EQ(s.Lock(ControlKind::List, Form2List::Maaraluettelo), quantities);
        // The requirement list keeps its kind in every mode: its rows have rules of their own.
        EXPECT_EQ(s.Lock(ControlKind::List, Form2List::Laatuvaatimukset), std::nullopt);
    }
    const ControlStates designer = EnableControlsPage2(Designer, Doc1);
    // front() on an empty list is undefined, so the test stops here if the rule gave nothing.
    ASSERT_FALSE(designer.controls.empty());
    // The bill of quantities is expected as the first entry, with the kind its list gets back when
    // unlocked.
    EXPECT_EQ(designer.controls.front(), (ControlState{ControlKind::List, Form2List::Maaraluettelo, Unlocked,
                                                       QStringLiteral("Määräluettelo ja kustannusarvio")}));
}

// The mode switch's re-locking, on the project's own lists: a read-only list shows "No edit" and
// gets its kind back when a later rule makes it editable.
TEST(ApplyListStates, ModeSwitchesRelockTheProjectLists) {
    ProjectData project;
    // Runs both page rules as a mode switch does. The document title is left empty because it
    // affects the rich text box and not the lists.
    const auto applyLocks = [](ProjectData& p, int mode) {
        ApplyListStates(EnableControlsPage1(mode), p.form1);
        ApplyListStates(EnableControlsPage2(mode, {}), p.form2);
    };
    // These references point into the project's own lists, so they show the effect of each later
    // applyLocks call.
    lists::ListView& designerChanges = *project.form1.List(Form1List::MuutoksetSuunnittelija);
    lists::ListView& contractorChanges = *project.form1.List(Form1List::MuutoksetUrakoitsija);
    lists::ListView& quantities = *project.form2.List(Form2List::Maaraluettelo);
    lists::ListView& requirements = *project.form2.List(Form2List::Laatuvaatimukset);
    // The kind is set by hand because the page 2 rule has no entry for this list. Its tag must
    // then survive the mode switches below.
    requirements.SetKindTag(lists::DocumentKindTag::RequirementList);
    // Created before the first rule runs, so it also counts a needless signal from that run. The
    // designer's pass must emit none, as the list is already editable; the contractor's pass locks
    // it and brings the count to 1.
    QSignalSpy readOnlySpy(&designerChanges, &lists::ListView::ReadOnlyChanged);

    applyLocks(project, Designer);
    EXPECT_EQ(designerChanges.Tag(), "Muutokset");
    EXPECT_EQ(contractorChanges.Tag(), "No edit");
    EXPECT_EQ(quantities.Tag(), "Määräluettelo ja kustannusarvio");

    applyLocks(project, Contractor);
    EXPECT_EQ(designerChanges.Tag(), "No edit");
    EXPECT_EQ(contractorChanges.Tag(), "Muutokset");
    EXPECT_EQ(quantities.Tag(), "No edit");
    EXPECT_EQ(requirements.Tag(), "Laatuvaatimukset");
    EXPECT_EQ(readOnlySpy.count(), 1);
    // Running the same rule again changes nothing.
    applyLocks(project, Contractor);
    EXPECT_EQ(readOnlySpy.count(), 1);

    applyLocks(project, Client);
    EXPECT_EQ(designerChanges.Tag(), "Muutokset");
    EXPECT_EQ(contractorChanges.Tag(), "Muutokset");
    EXPECT_EQ(quantities.Tag(), "Määräluettelo ja kustannusarvio");
    EXPECT_EQ(requirements.Tag(), "Laatuvaatimukset");

    // An unknown mode leaves the lists as they are.
    applyLocks(project, Contractor);
    // The contractor's locks are put on first. If mode 0 unlocked lists instead of skipping them,
    // the bill of quantities would show its kind again here.
    applyLocks(project, 0);
    EXPECT_EQ(quantities.Tag(), "No edit");
}

TEST(ControlLocks, LooksOfTheLockStates) {
    // The three flags are reversed between the locked and the unlocked look, and the text goes
    // from dark grey to black.
    EXPECT_EQ(LockedFieldLook(FieldType::TextBox), (FieldLook{true, false, true, qRgb(0x40, 0x40, 0x40)}));
    EXPECT_EQ(LockedFieldLook(FieldType::ComboBox), LockedFieldLook(FieldType::TextBox));
    EXPECT_EQ(UnlockedFieldLook(FieldType::TextBox), (FieldLook{false, true, false, qRgb(0, 0, 0)}));
    // A rich text box keeps its own text colours.
    EXPECT_EQ(LockedFieldLook(FieldType::RichTextBox), (FieldLook{true, false, true, std::nullopt}));
    EXPECT_EQ(UnlockedFieldLook(FieldType::RichTextBox), (FieldLook{false, true, false, std::nullopt}));
    // The argument is whether the list is read-only; its two flags swap in the same way.
    EXPECT_EQ(ListLookFor(true), (ListLook{false, true}));
    EXPECT_EQ(ListLookFor(false), (ListLook{true, false}));
}

TEST(ToolbarButtonKey, PositionsNameTheMainWindowsButtons) {
    EXPECT_EQ(ToolbarButtonKey(ToolbarButton::Save), "Save");
    EXPECT_EQ(ToolbarButtonKey(ToolbarButton::Dynamite), "Dynamite");
    EXPECT_EQ(ToolbarButtonKey(ToolbarButton::Find), "Find");
    // A position without a button gives an empty key and not an error, so callers can walk through
    // the positions.
    EXPECT_EQ(ToolbarButtonKey(5), QString()); // a separator
    EXPECT_EQ(ToolbarButtonKey(20), QString());
}

// --- the row editor ---------------------------------------------------------------------------------

namespace {

// Builds the editor's combo texts as the rule expects them, indexed by RowEditorCombo. Fields
// without an argument stay empty.
QStringList Record(const QString& type, const QString& method, const QString& fulfils,
                   const QString& weightFactor = {}, const QString& workFile = {},
                   const QString& refFile = {}) {
    // Created at full length, so that every combo index can be assigned and read.
    QStringList combo(RowEditorCombo::Count);
    combo[RowEditorCombo::Type] = type;
    combo[RowEditorCombo::InspectionMethod] = method;
    combo[RowEditorCombo::Fulfils] = fulfils;
    combo[RowEditorCombo::WeightFactor] = weightFactor;
    combo[RowEditorCombo::WorkDescriptionFile] = workFile;
    combo[RowEditorCombo::ReferenceFile] = refFile;
    // The weight is filled in on purpose: a rule that empties it then makes a real change to the
    // record.
    combo[RowEditorCombo::Weight] = QStringLiteral("3");
    return combo;
}

// The only list kind tried here for which the row editor rule returns states; other kinds give an
// empty result.
const QString Requirements = QStringLiteral("Laatuvaatimukset");
const QString Type1 = QStringLiteral("1 (siltakohtainen)");
const QString Type3 = QStringLiteral("3 (ohjeellinen)");

OptLock ComboLock(const ControlStates& s, int i) {
    return s.Lock(ControlKind::Combo, i);
}
OptLock TextLock(const ControlStates& s, int i) {
    return s.Lock(ControlKind::Text, i);
}

} // namespace

TEST(EnableControlsForm5, RecordTests) {
    // The first character decides and what follows it is ignored. A leading space is not skipped,
    // so " 1" does not count as type 1.
    EXPECT_TRUE(RequirementTypeOneOrTwo("1 (siltakohtainen)"));
    EXPECT_TRUE(RequirementTypeOneOrTwo("2"));
    EXPECT_FALSE(RequirementTypeOneOrTwo("3 (ohjeellinen)"));
    EXPECT_FALSE(RequirementTypeOneOrTwo(""));
    EXPECT_FALSE(RequirementTypeOneOrTwo(" 1"));
    // Again the first letter decides, in either case: "Ei", "ei" and "e" all mean not fulfilled.
    // An empty answer means not inspected yet, which is not a failure.
    EXPECT_TRUE(RequirementNotFulfilled("Ei"));
    EXPECT_TRUE(RequirementNotFulfilled("e"));
    EXPECT_FALSE(RequirementNotFulfilled("Kyllä"));
    EXPECT_FALSE(RequirementNotFulfilled(""));
    // Empty, a leading space or a capital M leaves the measurements open. Case matters here,
    // unlike in the fulfilment test: "m" is refused.
    EXPECT_TRUE(RequirementMeasuredOrOpen(""));
    EXPECT_TRUE(RequirementMeasuredOrOpen(" K"));
    EXPECT_TRUE(RequirementMeasuredOrOpen("M (mittaus)"));
    EXPECT_FALSE(RequirementMeasuredOrOpen("m"));
    EXPECT_FALSE(RequirementMeasuredOrOpen("K (katselmus)"));
}

TEST(EnableControlsForm5, OtherListsAreLeftAlone) {
    for (const QString& tag :
         {QStringLiteral("Laatuvaatimusten perusluettelo"), QStringLiteral("Määräluettelo ja kustannusarvio"),
          QStringLiteral("No edit"), QString()}) {
        for (int mode : {Designer, Contractor, Client}) {
            // The same record under the requirement list's kind would enable a file item and lock
            // fields for the contractor, so an empty result is due to the list kind alone.
            const ControlStates s = EnableControlsForm5(mode, tag, Record(Type1, "K", "Ei", "", "a.doc"));
            EXPECT_TRUE(s.commands.empty() && s.controls.empty() && s.texts.empty()) << mode;
        }
    }
}

TEST(EnableControlsForm5, FileItemsFollowTheFileFieldsAndTheClientIsNotLocked) {
    for (int mode : {Designer, Contractor, Client, 0}) {
        const ControlStates s =
            EnableControlsForm5(mode, Requirements, Record(Type1, "K", "Ei", "", "työ.doc"));
        // The record has a work description file and no reference file. Each item is on when its
        // own field has text, even for an unknown mode.
        EXPECT_EQ(s.Enabled(CommandGroup::RowEditorFileMenu, RowEditorFileItem::OpenWorkDescription), true);
        EXPECT_EQ(s.Enabled(CommandGroup::RowEditorFileMenu, RowEditorFileItem::OpenReferenceFile), false);
        if (mode == Client || mode == 0) {
            EXPECT_TRUE(s.controls.empty() && s.texts.empty());
        }
    }
}

TEST(EnableControlsForm5, Designer) {
    const ControlStates type3 = EnableControlsForm5(Designer, Requirements, Record(Type3, "K", "Kyllä"));
    EXPECT_EQ(ComboLock(type3, RowEditorCombo::Weight), Locked);
    // An empty text means "clear the field", while nullopt means "keep its text". The record's
    // weight "3" is thus emptied for type 3, and the type 1 rule below does not put it back.
    EXPECT_EQ(type3.TextOf(ControlKind::Combo, RowEditorCombo::Weight), QString());
    // This loop and the next rely on the index values running without gaps. A field added inside
    // either range would be expected to be locked for the designer too.
    for (int i = RowEditorText::QualityPlan; i <= RowEditorText::CorrectionPlan; ++i)
        EXPECT_EQ(TextLock(type3, i), Locked) << i;
    for (int i = RowEditorCombo::WorkDescriptionFile; i <= RowEditorCombo::WeightFactor; ++i)
        EXPECT_EQ(ComboLock(type3, i), Locked) << i;
    // The designer's own fields are left editable.
    EXPECT_EQ(TextLock(type3, RowEditorText::RequirementText), std::nullopt);
    EXPECT_EQ(ComboLock(type3, RowEditorCombo::Type), std::nullopt);

    // Changing the type to 1 unlocks the weight and leaves its text.
    const ControlStates type1 = EnableControlsForm5(Designer, Requirements, Record(Type1, "K", "Kyllä"));
    EXPECT_EQ(ComboLock(type1, RowEditorCombo::Weight), Unlocked);
    EXPECT_EQ(type1.TextOf(ControlKind::Combo, RowEditorCombo::Weight), std::nullopt);
}

TEST(EnableControlsForm5, ContractorByTypeAndFulfilment) {
    // Fields the table names: the requirement text, the designer's value fields, type, weight, the two
    // report texts and the weight factor.
    struct Case {
        QString type, fulfils, weightFactor;
        OptLock text0, values, type_, weight, reports, factor;
        // nullopt keeps the text, "" clears it and "0,0" fills it in.
        std::optional<QString> weightText, factorText;
    };
    // The factor is filled only when it is empty: a requirement that is not fulfilled turns ""
    // into "0,0", while an entered "0,5" is kept. The type decides whether the factor can then be
    // edited: open for type 1, locked for type 3.
    const Case cases[] = {
        // Type 1, fulfilled: everything the designer wrote is locked; the reports too.
        {Type1, "Kyllä", "", Locked, Locked, Locked, Locked, Locked, Locked, std::nullopt, std::nullopt},
        // Type 1, not fulfilled: deviation report, correction plan and the factor open; the factor filled.
        {Type1, "Ei", "", Locked, Locked, Locked, Locked, Unlocked, Unlocked, std::nullopt, "0,0"},
        {Type1, "Ei", "0,5", Locked, Locked, Locked, Locked, Unlocked, Unlocked, std::nullopt, std::nullopt},
        // Type 3, fulfilled or not inspected: the contractor words it; the weight is emptied.
        {Type3, "Kyllä", "", Unlocked, Unlocked, Unlocked, Locked, Locked, Locked, "", std::nullopt},
        {Type3, "", "", Unlocked, Unlocked, Unlocked, Locked, Locked, Locked, "", std::nullopt},
        // Type 3, not fulfilled: the factor is filled but stays locked; type and values lock.
        {Type3, "ei", "", Unlocked, Locked, Locked, Locked, Unlocked, Locked, "", "0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type.toStdString() << " / " << c.fulfils.toStdString());
        // The inspection method is the same for all cases; its effect on the measurement fields is
        // tested separately below.
        const ControlStates s =
            EnableControlsForm5(Contractor, Requirements, Record(c.type, "K", c.fulfils, c.weightFactor));
        EXPECT_EQ(TextLock(s, RowEditorText::RequirementText), c.text0);
        // These fields lock and unlock as one group. The requirement text is apart from them: for
        // type 3 it stays open even when the requirement is not fulfilled and the group is locked.
        for (int i : {RowEditorCombo::Littera, RowEditorCombo::Number, RowEditorCombo::Reference,
                      RowEditorCombo::LowerLimit, RowEditorCombo::Unit, RowEditorCombo::InspectionMethod})
            EXPECT_EQ(ComboLock(s, i), c.values) << i;
        EXPECT_EQ(ComboLock(s, RowEditorCombo::Type), c.type_);
        EXPECT_EQ(ComboLock(s, RowEditorCombo::Weight), c.weight);
        EXPECT_EQ(TextLock(s, RowEditorText::DeviationReport), c.reports);
        EXPECT_EQ(TextLock(s, RowEditorText::CorrectionPlan), c.reports);
        EXPECT_EQ(ComboLock(s, RowEditorCombo::WeightFactor), c.factor);
        EXPECT_EQ(s.TextOf(ControlKind::Combo, RowEditorCombo::Weight), c.weightText);
        EXPECT_EQ(s.TextOf(ControlKind::Combo, RowEditorCombo::WeightFactor), c.factorText);
        // The contractor's own fields stay editable: the rule leaves them.
        for (int i :
             {RowEditorText::QualityPlan, RowEditorText::InspectionReport, RowEditorText::QualityReport})
            EXPECT_EQ(TextLock(s, i), std::nullopt) << i;
        for (int i :
             {RowEditorCombo::WorkDescriptionFile, RowEditorCombo::ReferenceFile, RowEditorCombo::Fulfils})
            EXPECT_EQ(ComboLock(s, i), std::nullopt) << i;
    }
}

TEST(EnableControlsForm5, ContractorMeasurementsByInspectionMethod) {
    // The outcomes follow RequirementMeasuredOrOpen: an empty or blank method and "M" open the
    // measurements, while "K" and the small "m" lock them.
    const std::pair<QString, LockState> cases[] = {
        {"K (katselmus)", Locked}, {"", Unlocked}, {"M (mittaus)", Unlocked}, {"m", Locked}, {" ", Unlocked}};
    for (const auto& [method, expected] : cases) {
        const ControlStates s = EnableControlsForm5(Contractor, Requirements, Record(Type3, method, "Kyllä"));
        // Covers the fields from the measurement count to the mean by their consecutive indices,
        // so the order of RowEditorCombo matters here.
        for (int i = RowEditorCombo::MeasurementCount; i <= RowEditorCombo::Mean; ++i)
            EXPECT_EQ(ComboLock(s, i), expected) << method.toStdString() << " " << i;
    }
}

TEST(EnableControlsForm6, AddCommandsOffForTheContractor) {
    for (int mode : {Designer, Contractor, Client, 0}) {
        const ControlStates s = EnableControlsForm6(mode);
        // Only the contractor is shut out; the client and an unknown mode get the same commands as
        // the designer.
        const bool on = mode != Contractor;
        EXPECT_EQ(s.Enabled(CommandGroup::UnitPriceListButton, UnitPriceListButtonIndex::Add), on) << mode;
        EXPECT_EQ(s.Enabled(CommandGroup::UnitPriceListEditMenu, UnitPriceListEditItem::Add), on) << mode;
        EXPECT_EQ(s.Enabled(CommandGroup::UnitPriceListEditMenu, UnitPriceListEditItem::AddWithQuantity), on)
            << mode;
        // Unlike the row editor rule for other lists, this one gives its three commands in every
        // mode tried, so an earlier "off" is turned back on when the mode changes.
        EXPECT_EQ(s.commands.size(), 3u);
    }
}
