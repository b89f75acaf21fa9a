/*
 * Turns project data into the bytes of a project file and back, with disk access kept in two thin
 * wrappers. Saving runs from WriteRqFile through BuildRqFile, which has the data text written and
 * packed in memory before the disk is touched. Opening runs from ReadRqFile to ReadRqBytes, which
 * fills a staged project and copies it back as its last step; CopyStoredData serves both
 * directions of that staging. Failures come back as false, with the reason in error when the
 * caller passed one.
 */
#include "project/ProjectFile.h"

#include "platform/FileErrors.h"
#include "platform/SafeFile.h"

#include <algorithm>

namespace project {

namespace {

// Calling an empty std::function throws, so a caller without progress is caught here. The text is
// left empty and only the bar's position is given.
void Report(const ProgressCallback& progress, int percent) {
    if (progress)
        progress(percent, QString());
}

// Counts that differ are cut to the smaller one, so controls of to beyond that keep their values.
void CopyForm(const FormData& from, FormData& to) {
    for (int i = 0; i < std::min(from.TextCount(), to.TextCount()); ++i)
        to.SetText(i, from.Text(i));
    for (int i = 0; i < std::min(from.ComboCount(), to.ComboCount()); ++i) {
        to.SetComboItems(i, from.ComboItems(i));
        to.SetComboText(i, from.ComboText(i));
    }
    for (int i = 0; i < std::min(from.CheckCount(), to.CheckCount()); ++i)
        to.SetCheck(i, from.Check(i));
    for (int i = 0; i < std::min(from.ImageCount(), to.ImageCount()); ++i)
        to.SetImage(i, from.Image(i));
    for (int j = 0; j < std::min(from.ListCount(), to.ListCount()); ++j) {
        const lists::ListView& source = *from.List(j);
        lists::ListView& target = *to.List(j);
        // Columns are set before the rows are copied, and only when their number differs;
        // otherwise the target keeps its own.
        if (target.Columns().size() != source.Columns().size())
            target.SetColumns(source.Columns());
        target.CopyRowsFrom(source);
    }
}

} // namespace

QString FolderOf(const QString& path) {
    // Both separators may occur in one path, so the later one wins: in "C:\a/b.rq" they stand at 2
    // and 4, and the first 5 characters, "C:\a/", are returned.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// Of the text documents the stored slots are copied, not the working copy being edited. Text typed
// since the last StoreRichTextDocument is therefore not carried over.
void CopyStoredData(const ProjectData& from, ProjectData& to) {
    CopyForm(from.form1, to.form1);
    CopyForm(from.form2, to.form2);
    CopyForm(from.form3, to.form3);
    CopyForm(from.form4, to.form4);
    to.richText = from.richText;
}

bool BuildRqFile(const ProjectData& project, const QString& version, bool forMail, QByteArray& file,
                 const ProgressCallback& progress, QString* error) {
    // The data text is written after room for the header, so the container is built in its buffer.
    DataTextWriter out(ContainerHeaderBytes);
    WriteDataText(out, project, version, forMail, progress);
    return PackFramedFiles(out.Take(), project.form1, file, error);
}

bool WriteRqFile(const ProjectData& project, const QString& fileName, const QString& version, bool forMail,
                 const ProgressCallback& progress, QString* error) {
    QByteArray file;
    if (!BuildRqFile(project, version, forMail, file, progress, error))
        return false;
    QString reason;
    if (!platform::WriteFileAtomically(fileName, file, &reason)) {
        if (error)
            *error = platform::ReasonSentence(reason);
        return false;
    }
    return true;
}

bool ReadRqBytes(ProjectData& project, const QByteArray& file, const QString& folder, bool textOnly,
                 const ProgressCallback& progress, QString* error) {
    ProjectData staged;
    // Staging starts from the present data, so whatever the file doesn't supply, such as the
    // pictures with textOnly, survives the copy back.
    CopyStoredData(project, staged);
    QByteArray dataText;
    qsizetype start = 0;
    if (textOnly) {
        // The header is binary (its lengths may hold CR), so it is skipped by its size, not as a line.
        if (file.size() < ContainerHeaderBytes) {
            if (error)
                *error = QStringLiteral("Tiedosto ei ole projektitiedosto tai se on vahingoittunut.");
            return false;
        }
        start = ContainerHeaderBytes;
    } else {
        ContainerParts parts;
        if (!UnpackFiles(file, parts, error))
            return false;
        for (int k = 0; k < Form1Image::Count; ++k) {
            // Part 0 is the data text, so image k comes from part k + 1; image 2 is part 3 and is
            // called 3 in the message.
            const ContainerPart& part = parts[size_t(k + 1)];
            // Type 0 and unknown types load nothing: the image keeps its picture.
            if (part.type < platform::PictureBitmap || part.type > platform::PictureEnhMetafile)
                continue;
            // The type declared in the container must agree with the one found in the bytes
            // themselves. One mismatch fails the whole read, not just that picture.
            const int found = platform::DetectPictureType(part.bytes);
            if (found != part.type) {
                if (error)
                    *error = QStringLiteral("Projektitiedoston kuvaa %1 ei voitu lukea.").arg(k + 1);
                return false;
            }
            staged.form1.SetImage(k, platform::Picture{part.type, part.bytes});
        }
        Report(progress, 20);
        // parts ends with this block, while the data text is still needed by the reader below.
        dataText = std::move(parts[0].bytes);
    }
    DataTextReader in(textOnly ? file : dataText, start);
    if (!ReadDataText(in, staged, folder, progress, error))
        return false;
    CopyStoredData(staged, project);
    return true;
}

bool ReadRqFile(ProjectData& project, const QString& fileName, bool textOnly,
                const ProgressCallback& progress, QString* error) {
    QByteArray bytes;
    QString reason;
    platform::FileReadProblem problem = platform::FileReadProblem::None;
    if (!platform::ReadFileCapped(fileName, MaxProjectFileBytes, bytes, &reason, &problem)) {
        if (error) {
            // These two problems have sentences of their own; for others the reason from the file
            // layer is put into a general one.
            if (problem == platform::FileReadProblem::NotFound)
                *error = QStringLiteral("Tiedostoa ei löydy.");
            else if (problem == platform::FileReadProblem::TooLarge)
                *error = QStringLiteral("Tiedosto on liian suuri projektitiedostoksi.");
            else
                *error = QStringLiteral("Tiedostoa ei voi lukea: %1.").arg(reason);
        }
        return false;
    }
    // The marker "{PATH}" is resolved against the folder the project is opened from, so attached
    // files are looked for beside it.
    return ReadRqBytes(project, bytes, FolderOf(fileName), textOnly, progress, error);
}

} // namespace project
