#pragma once
// Saving and opening a whole project file: the data text and the pictures packed into the ".rq"
// container. Works on ProjectData only; the caller shows the progress and the messages.

#include "project/ProjectContainer.h"
#include "project/ProjectDataText.h"

#include <QString>

namespace project {

// Larger files are refused rather than read into memory.
constexpr qint64 MaxProjectFileBytes = 1024LL * 1024 * 1024;

// The project file's bytes: the data text and the six pictures.
bool BuildRqFile(const ProjectData& project, const QString& version, bool forMail, QByteArray& file,
                 const ProgressCallback& progress = {}, QString* error = nullptr);
// Writes the project file whole, replacing an old one only when everything was written. forMail
// writes the e-mail copy, its attached files as "{PATH}" and their names. False with a Finnish reason.
bool WriteRqFile(const ProjectData& project, const QString& fileName, const QString& version, bool forMail,
                 const ProgressCallback& progress = {}, QString* error = nullptr);

// Reads a project file's bytes into project. textOnly reads only the data text after the container's
// header and keeps the pictures. folder (with its trailing separator) replaces "{PATH}" in the attached
// files. The whole file is read into a copy first: on failure project is left exactly as it was.
bool ReadRqBytes(ProjectData& project, const QByteArray& file, const QString& folder, bool textOnly,
                 const ProgressCallback& progress = {}, QString* error = nullptr);
bool ReadRqFile(ProjectData& project, const QString& fileName, bool textOnly,
                const ProgressCallback& progress = {}, QString* error = nullptr);

// Copies every stored value of one project into another: fields, item lists, lists with their columns,
// check boxes, pictures and text documents. The identity is not copied.
void CopyStoredData(const ProjectData& from, ProjectData& to);

// The folder of a path, with its trailing separator ("/" or "\"); "" when it has none.
QString FolderOf(const QString& path);

} // namespace project
