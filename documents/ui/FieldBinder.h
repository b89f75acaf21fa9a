#pragma once
// Binds a project window's controls to its FormData: a value that core code writes shows in its
// control at once, and what the user types or chooses is written back, with the window told so that
// it can mark the project changed. Filling a control from the model never counts as the user's edit.

#include "project/FormData.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace documents {

class FieldBinder : public QObject {
    Q_OBJECT
public:
    // userEdited runs after a user's edit has reached the model.
    FieldBinder(project::FormData& data, std::function<void(project::FieldKind, int)> userEdited,
                QObject* parent = nullptr);

    // Text boxes: Text1(index).
    void BindText(int index, QLineEdit* box);
    void BindText(int index, QPlainTextEdit* box);
    // Drop-down boxes: Combo1(index), its text and its item list.
    void BindCombo(int index, QComboBox* box);
    // Check boxes: Check1(index).
    void BindCheck(int index, QCheckBox* box);

    // Shows every bound field as the model holds it.
    void ShowAll();
    QWidget* Control(project::FieldKind kind, int index) const;
    // The user typed into the shown text document.
    void UserEditedTextDocument() { UserEdited(project::FieldKind::Text, -1); }

private:
    void Show(project::FieldKind kind, int index);
    void UserEdited(project::FieldKind kind, int index);
    static quint64 Key(project::FieldKind kind, int index) { return (quint64(kind) << 32) | quint32(index); }

    project::FormData& data;
    std::function<void(project::FieldKind, int)> userEdited;
    QHash<quint64, QPointer<QWidget>> controls;
    // Set while a control is filled from the model, so its change signal is not taken as an edit.
    bool showing = false;
};

} // namespace documents
