/*
 * Opens the text editor in two ways: as a modal window over the active project, or for the text of
 * a single field. Both first build a host, a bundle of settings values and callbacks through which
 * the editor reaches file dialogs, window positions, help and icons without knowing the main
 * window. The project route also gathers the source the editor works on, including a freshly made
 * summary when the mode asks for one.
 */
#include "app/ui/EditorWindows.h"

#include "app/HelpCall.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ToolbarIcons.h"
#include "app/ui/WindowPositions.h"
#include "documents/ui/TextEditorWindow.h"
#include "evaluation/QualityIndex.h"
#include "evaluation/SummaryText.h"

#include <QApplication>
#include <QFontDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

// The text editor as the main window and the row editor open it.

namespace app {

using project::ProjectWindowKind;

namespace {

// The callbacks and the RichTextKeyHandled pointer refer to the main window and its context, so
// the host must not outlive them. It is made anew for each opening, because some values depend on
// the state at that moment.
documents::TextEditorHost MakeTextEditorHost(MDIForm1& main) {
    AppContext& ctx = main.Context();
    documents::TextEditorHost host{.messages = ctx.Messages(), .clipboard = *ctx.services.clipboard};
    host.programMode = ctx.settings.ProgramMode;
    host.richTextKeyHandled = &ctx.editing.RichTextKeyHandled;
    host.showCommonDialog = [&main](platform::FileDialogKind kind) {
        return main.Projects().ShowCommonDialog(kind, ".rtf");
    };
    host.templateFile = ctx.settings.QualityPlanTemplateFile;
    const ProjectWindowSet* set = main.WindowSets().ActiveProject();
    // True only while the active project's Form2 is the current window; without an active project
    // it is false.
    host.headingsAvailable = set && set->Window(ProjectWindowKind::Form2) == main.CurrentWindow();
    host.showIndex = [&main](const QString& kind, QTextEdit& box) { main.ShowIndexWindow(kind, &box); };
    host.getWinPos = [&ctx](QWidget& window) { GetWinPos(ctx.settings, SlotTextEditor, window); };
    host.updateWinPos = [&ctx](const QWidget& window) {
        UpdateWinPosTable(ctx.settings, SlotTextEditor, window);
    };
    host.help = [&ctx] { OrivekHelp(ctx, platform::HelpContext::TextEditor); };
    host.chooseFont = [](const QFont& current) -> std::optional<project::FontChoice> {
        bool ok = false;
        // The font dialog gets the active modal window as its parent, so that it opens above a
        // modal editor instead of behind it. Cancelling gives no choice at all, not the current
        // font.
        const QFont font = QFontDialog::getFont(&ok, current, QApplication::activeModalWidget());
        if (!ok)
            return std::nullopt;
        return project::FontChoice{font, std::nullopt};
    };
    host.toolbarIcon = [](const QString& key) {
        // The update button shares the main window's save picture.
        return key == u"Style" ? QIcon() : ToolbarIcon(key == u"Update" ? QStringLiteral("Save") : key);
    };
    return host;
}

} // namespace

// Does nothing without an active project. If the project has no Form2, the source keeps its
// default documentBox.
void ShowTextEditor(MDIForm1& main, documents::TextEditorMode editorMode) {
    ProjectWindowSet* set = main.WindowSets().ActiveProject();
    if (!set)
        return;
    AppContext& ctx = main.Context();
    documents::TextEditorSource source;
    source.mode = editorMode;
    source.project = set->data;
    if (documents::ProjectForm* form = set->Form(ProjectWindowKind::Form2))
        source.documentBox = form->TextDocumentBox();
    if (editorMode == documents::TextEditorMode::RequirementSummary) {
        // The index is calculated before the text is made, as both work on ctx.quality and the
        // summary should match the project's present data.
        evaluation::CalculateQualityIndex(*set->data, ctx.quality);
        evaluation::MakeSummaryText(*set->data, ctx.quality, source.summary);
    }
    documents::TextEditorHost host = MakeTextEditorHost(main);
    // The host is declared before the window and so is destroyed after it. exec() returns only
    // when the editor closes, which keeps both locals alive throughout.
    documents::Form9 window(host, std::move(source), &main);
    window.exec();
}

// Needs no active project, unlike ShowTextEditor, and hands the editor's result back unchanged.
std::optional<QString> EditFieldInTextEditor(MDIForm1& main, QWidget& parent, const QString& text,
                                             bool locked) {
    documents::TextEditorHost host = MakeTextEditorHost(main);
    return documents::EditFieldText(host, parent, text, locked);
}

} // namespace app
