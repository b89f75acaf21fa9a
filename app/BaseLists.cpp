/*
 * Keeps each base list's rows together with its file name and unchanged mark, and runs the File
 * menu's flows on them. A flow asks about unsaved changes where the rows would be replaced, asks
 * for a file name where it needs one, then reads or writes; the identity is updated last, once
 * that has succeeded. The caption is derived from the identity, and IdentityChanged announces each
 * change of it.
 */
#include "app/BaseLists.h"

#include "app/AppContext.h"
#include "lists/ListFiles.h"
#include "lists/ListLayouts.h"
#include "lists/XlsImport.h"
#include "project/ProjectData.h"

#include <QFileInfo>

#include <optional>

namespace app {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

BaseList::BaseList(BaseListKind kind, QObject* parent) : QObject(parent), kind(kind) {
    list.SetKindTag(kind == BaseListKind::UnitPriceList ? lists::DocumentKindTag::UnitPriceList
                                                        : lists::DocumentKindTag::RequirementBaseList);
}

void BaseList::SetIdentity(const QString& file, bool isUnchanged) {
    // Equal values emit nothing, so touching an already changed list again is silent.
    if (file == fileName && isUnchanged == unchanged)
        return;
    fileName = file;
    unchanged = isUnchanged;
    // Emitted after both fields are set, so a directly connected slot that reads Caption() sees
    // the new state.
    emit IdentityChanged();
}

QString BaseList::Suffix() const {
    return kind == BaseListKind::UnitPriceList ? project::UnitPriceListSuffix
                                               : project::RequirementBaseListSuffix;
}

QString BaseList::Extension() const {
    return kind == BaseListKind::UnitPriceList ? QStringLiteral(".rq1") : QStringLiteral(".rq2");
}

int BaseList::WindowSlot() const {
    return kind == BaseListKind::UnitPriceList ? SlotUnitPriceList : SlotRequirementBaseList;
}

QString BaseList::Caption() const {
    return project::MarkedCaption(fileName + Suffix(), unchanged);
}

QString BaseListFileFilter(BaseListKind kind) {
    return kind == BaseListKind::UnitPriceList
               ? QStringLiteral("Yksikköhintaluettelot (*.rq1);;Tekstiedostot (*.csv);;Kaikki tiedostot (*)")
               : QStringLiteral(
                     "Laatuvaatimusluettelot (*.rq2);;Tekstiedostot (*.csv);;Kaikki tiedostot (*)");
}

QString BaseListChangedQuestion(const QString& caption) {
    return QStringLiteral("Perusluettelotiedostoa: ") + caption +
           QStringLiteral("\non muutettu. Jatka tallentamatta tiedostoa?");
}

void LoadBaseList(BaseList& baseList, const QString& file, AppContext& ctx, const QFont& font) {
    baseList.SetIdentity(file, true);
    lists::InitListView(baseList.List(), file, QStringLiteral(";"), ctx.Messages(), font);
}

namespace {

std::optional<QString> AskFileName(AppContext& ctx, platform::FileDialogRequest::Kind kind,
                                   const QString& filter, const QString& current) {
    platform::FileDialogRequest request;
    request.kind = kind;
    request.filter = filter;
    // The dialog starts in the current file's folder, and a save proposes its name too:
    // "/tyot/hinnat.rq1" gives the directory "/tyot" and the file name "hinnat.rq1".
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        request.directory = info.absolutePath();
        if (kind == platform::FileDialogRequest::Kind::Save)
            request.fileName = info.fileName();
    }
    const auto names = ctx.services.fileDialogs->GetFileNames(request);
    // No answer, an empty list and an empty first name count alike as cancelled, so callers test
    // one condition.
    if (!names || names->isEmpty() || names->first().isEmpty())
        return std::nullopt;
    return names->first();
}

// An unsaved list is given up only when the user says so.
bool MayReplace(const BaseList& baseList, AppContext& ctx) {
    if (baseList.Unchanged())
        return true;
    // An answer other than Yes keeps the list.
    return ctx.Messages().Show(BaseListChangedQuestion(baseList.Caption()), MsgButtons::YesNo,
                               MsgIcon::Exclamation, 2) == MsgAnswer::Yes;
}

bool Save(BaseList& baseList, const QString& file, AppContext& ctx) {
    lists::ListFileError error;
    if (!lists::WriteListFile(baseList.List(), file, &error)) {
        ctx.Messages().Show(error.text, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // After a failed write the function has already returned, so a changed list keeps its mark and
    // is still asked about later.
    baseList.SetIdentity(file, true);
    return true;
}

} // namespace

void ListViewFileMenuActions(BaseList& baseList, int index, AppContext& ctx, const QFont& font) {
    using Kind = platform::FileDialogRequest::Kind;
    switch (index) {
    case BaseListOpen: {
        // The question comes before the dialog, so a No ends the action without asking for a file.
        if (!MayReplace(baseList, ctx))
            return;
        const auto name =
            AskFileName(ctx, Kind::Open, BaseListFileFilter(baseList.Kind()), baseList.FileName());
        if (!name)
            return;
        lists::ListFileError error;
        if (!lists::ReadListFile(baseList.List(), *name, &error, font)) {
            ctx.Messages().Show(error.text, MsgButtons::Ok, error.icon);
            return;
        }
        // The opened file becomes the list's own, so after opening a ".csv" a plain save writes
        // back to that ".csv".
        baseList.SetIdentity(*name, true);
        return;
    }
    case BaseListSave:
        // The list's own file; a list that has none is saved under a name asked for.
        if (!baseList.FileName().isEmpty()) {
            Save(baseList, baseList.FileName(), ctx);
            return;
        }
        // With no file name, save goes on as save as, and the dialog gets no starting folder or
        // name.
        [[fallthrough]];
    case BaseListSaveAs: {
        const auto name =
            AskFileName(ctx, Kind::Save, BaseListFileFilter(baseList.Kind()), baseList.FileName());
        if (name)
            Save(baseList, *name, ctx);
        return;
    }
    case BaseListImport: {
        if (!MayReplace(baseList, ctx))
            return;
        // The empty current name leaves the dialog's folder unset: the worksheet isn't the list's
        // own file.
        const auto name = AskFileName(ctx, Kind::Open, XlsFileFilter, QString());
        if (!name)
            return;
        // The rows are new, the file name stays: "&Tallenna" writes them to the list's file.
        if (lists::ImportListViewXls(baseList.List(), *name, ctx.Messages()))
            baseList.Touch();
        return;
    }
    // Export and close, like unknown indices, do nothing here.
    default:
        return;
    }
}

} // namespace app
