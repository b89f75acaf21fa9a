#pragma once
// The two base lists beside the projects: the unit price list (".rq1") and the requirement base list
// (".rq2"), each with its list, the file it came from and whether it holds unsaved changes. The window
// caption is derived from them; the File menu's flows ask through the program's services.

#include "lists/ListView.h"

#include <QFont>
#include <QObject>
#include <QString>

namespace app {

class AppContext;

enum class BaseListKind { UnitPriceList, RequirementBaseList };

// The base list windows' File menu items.
enum BaseListFileItem : int {
    BaseListOpen = 0,
    BaseListSave = 1,
    BaseListSaveAs = 2,
    BaseListImport = 4,
    BaseListExport = 5, // disabled
    BaseListClose = 7,
};

class BaseList : public QObject {
    Q_OBJECT
public:
    explicit BaseList(BaseListKind kind, QObject* parent = nullptr);

    BaseListKind Kind() const { return kind; }
    lists::ListView& List() { return list; }
    const lists::ListView& List() const { return list; }

    // The list file's full name.
    QString FileName() const { return fileName; }
    bool Unchanged() const { return unchanged; }
    void SetIdentity(const QString& file, bool isUnchanged);
    void Touch() { SetIdentity(fileName, false); }
    void Untouch() { SetIdentity(fileName, true); }

    // " (Yksikköhintaluettelo)" or " (Laatuvaatimusluettelo)".
    QString Suffix() const;
    // ".rq1" or ".rq2".
    QString Extension() const;
    // The window-position slot, 6 or 7.
    int WindowSlot() const;
    // The file name, the suffix and " Ei muutettu" while unchanged.
    QString Caption() const;

signals:
    void IdentityChanged();

private:
    BaseListKind kind;
    lists::ListView list;
    QString fileName;
    bool unchanged = true;
};

// Reads the default list file as the window loads: the caption names it unchanged, also when it could
// not be read (the reason is shown).
void LoadBaseList(BaseList& baseList, const QString& file, AppContext& ctx, const QFont& font = QFont());

// The open dialog's filter of the list files of a kind, and of the worksheet import.
QString BaseListFileFilter(BaseListKind kind);
inline const QString XlsFileFilter = QStringLiteral("MS-Excel tiedostot (*.xls)");

// The File menu: open (".csv" too), save, save as, import a worksheet. A changed list is asked about
// before it is replaced; a failed read or write leaves the list, its file name and its mark as they
// were. Closing the window is the window's own.
void ListViewFileMenuActions(BaseList& baseList, int index, AppContext& ctx, const QFont& font = QFont());

// The question before a changed base list is given up (also asked at exit).
QString BaseListChangedQuestion(const QString& caption);

} // namespace app
