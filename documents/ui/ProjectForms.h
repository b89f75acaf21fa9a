#pragma once
// The four document windows of a project. Each shows its part of the project's data through a field
// binder; the data lives in ProjectData, which the workspace owns.

#include "documents/ui/FieldBinder.h"
#include "project/ProjectData.h"

#include <QWidget>

#include <functional>

namespace documents {

class ProjectForm : public QWidget {
    Q_OBJECT
public:
    // fieldEdited runs after each edit of the user has reached the model.
    ProjectForm(project::ProjectWindowKind kind, project::ProjectData& data,
                std::function<void(project::FieldKind, int)> fieldEdited, QWidget* parent = nullptr);
    project::ProjectWindowKind Kind() const { return kind; }
    project::ProjectData& Data() const { return data; }
    project::FormData& Fields() const { return data.Form(kind); }
    FieldBinder& Binder() { return binder; }

private:
    project::ProjectWindowKind kind;
    project::ProjectData& data;
    FieldBinder binder;
};

class Form1 : public ProjectForm {
    Q_OBJECT
public:
    Form1(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form1, data, std::move(fieldEdited), parent) {}
};
class Form2 : public ProjectForm {
    Q_OBJECT
public:
    Form2(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form2, data, std::move(fieldEdited), parent) {}
};
class Form3 : public ProjectForm {
    Q_OBJECT
public:
    Form3(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form3, data, std::move(fieldEdited), parent) {}
};
class Form4 : public ProjectForm {
    Q_OBJECT
public:
    Form4(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form4, data, std::move(fieldEdited), parent) {}
};

// Makes the window of a kind.
ProjectForm* CreateProjectForm(project::ProjectWindowKind kind, project::ProjectData& data,
                               std::function<void(project::FieldKind, int)> fieldEdited);

} // namespace documents
