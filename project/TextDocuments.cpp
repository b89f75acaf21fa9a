/*
 * Moves a project's three text documents between their stored slots, the one working copy being
 * edited, and files. Slots are numbered 1 to 3, while callers of UpdateTextDocuments count from 0,
 * so that function adds one. The working copy must be stored before another slot is loaded, since
 * loading replaces it; UpdateTextDocuments keeps that order. FormatRichText changes text through a
 * cursor, and ReadRtfFile uses it too, to give plain text its style.
 */
#include "project/TextDocuments.h"

#include "platform/AnsiText.h"
#include "platform/Rtf.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace project {

// When no slot from 1 to 3 is shown, the working copy belongs nowhere and nothing is stored.
void StoreRichTextDocument(ProjectData& project) {
    const int slot = project.ShownSlot();
    if (slot >= 1 && slot <= 3)
        project.richText[size_t(slot)] = platform::WriteRtf(project.ShownDocument());
}

void UpdateTextDocuments(ProjectData& project, int previous, int shown) {
    // Values out of range fall back to the first document. With slot 1 shown, previous 0 and shown
    // 2 store into slot 1 and load slot 3.
    if (previous < 0 || previous > 2)
        previous = 0;
    if (shown < 0 || shown > 2)
        shown = 0;
    // The working copy goes back to the slot it was taken from, whatever the caller thinks was shown.
    const int from =
        project.ShownSlot() >= 1 && project.ShownSlot() <= 3 ? project.ShownSlot() : previous + 1;
    project.richText[size_t(from)] = platform::WriteRtf(project.ShownDocument());
    LoadShownDocument(project, shown + 1);
}

void LoadShownDocument(ProjectData& project, int slot) {
    if (slot < 1 || slot > 3)
        slot = 1;
    // The flag stays up while the content is replaced, so code that checks it can tell loading
    // from typing.
    project.SetLoadingShownDocument(true);
    const QString& rtf = project.richText[size_t(slot)];
    // A slot may also hold text that isn't RTF, or nothing; it is then shown as plain text.
    if (platform::IsRtf(rtf))
        platform::ReadRtf(rtf, project.ShownDocument());
    else
        project.ShownDocument().setPlainText(rtf);
    project.SetLoadingShownDocument(false);
    project.SetShownSlot(slot);
}

namespace {

int RoundHalfEven(double v) {
    // Thus 10.5 becomes 10 and 11.5 becomes 12.
    return int(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

// Without a selection the style holds for what is typed next at the caret.
void Merge(QTextCursor& cursor, const QTextCharFormat& format) {
    // Merging touches only the properties set in format, so "Bold" leaves size, colour and italics
    // alone.
    cursor.mergeCharFormat(format);
}

} // namespace

void FormatRichText(QTextCursor& cursor, const QString& style,
                    const std::function<std::optional<FontChoice>()>& chooseFont) {
    // Starts with no properties, and each style sets just those it governs. "Bold", "Italic" and
    // "Underline" switch on and don't toggle: applying one twice changes nothing more.
    QTextCharFormat f;
    if (style == u"Default") {
        f.setFontFamilies({DefaultTextFont});
        f.setForeground(QColor(Qt::black));
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(false);
        f.setFontPointSize(8);
    } else if (style == u"Normal") {
        f.setForeground(QColor(Qt::black));
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(false);
        f.setFontPointSize(8);
    } else if (style == u"Header1") {
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(false);
        f.setFontPointSize(16);
    } else if (style == u"Header2") {
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(false);
        f.setFontPointSize(12);
    } else if (style == u"Bold") {
        f.setFontWeight(QFont::Bold);
    } else if (style == u"Italic") {
        f.setFontItalic(true);
    } else if (style == u"Underline") {
        f.setFontUnderline(true);
    } else if (style == u"Superscript" || style == u"Subscript") {
        // A selection of mixed sizes is raised by the size where it starts.
        QTextCharFormat current = cursor.charFormat();
        if (cursor.hasSelection()) {
            QTextCursor start(cursor.document());
            // A cursor's charFormat describes the character before it, hence the + 1: for a
            // selection from 4 to 9, position 5 gives the format of the character at 4.
            start.setPosition(cursor.selectionStart() + 1);
            current = start.charFormat();
        }
        // The point size reads 0 when the text has none of its own, and then the document's
        // default font decides.
        const qreal size = current.fontPointSize() > 0 ? current.fontPointSize()
                                                       : cursor.document()->defaultFont().pointSizeF();
        if (style == u"Superscript") {
            // The offset follows the rounded size: 8 points give 160, and 10.5 points give 10 * 20
            // = 200.
            platform::SetCharacterOffset(f, RoundHalfEven(size) * 20, size);
        } else {
            // Back to the baseline: merging can't clear a property, so the offset is set to zero.
            f.setProperty(platform::CharacterOffsetProperty, 0);
            f.setBaselineOffset(0);
        }
    } else if (style == u"Custom") {
        if (!chooseFont)
            return;
        const std::optional<FontChoice> choice = chooseFont();
        if (!choice)
            return;
        f.setFontFamilies({choice->font.family()});
        // A font sized in pixels reports -1 here, and the text then keeps its size.
        if (choice->font.pointSizeF() > 0)
            f.setFontPointSize(choice->font.pointSizeF());
        // Weights are reduced to two, so a DemiBold choice becomes Bold and a Light one Normal.
        f.setFontWeight(choice->font.bold() ? QFont::Bold : QFont::Normal);
        f.setFontItalic(choice->font.italic());
        f.setFontStrikeOut(choice->font.strikeOut());
        f.setFontUnderline(choice->font.underline());
        // Without a chosen colour the text keeps the one it has.
        if (choice->color)
            f.setForeground(*choice->color);
    } else {
        return;
    }
    Merge(cursor, f);
}

bool IsRtfFileName(const QString& fileName) {
    // The bare name ".rtf" has exactly four characters and so counts as plain text, while "a.RTF"
    // is RTF.
    return fileName.size() > 4 && fileName.right(4).toUpper() == u".RTF";
}

bool ReadRtfFile(QTextDocument& document, const QString& fileName, QString* error) {
    QString text;
    // The file is read before the document is cleared, so a file that can't be read costs no
    // content.
    if (!platform::ReadAnsiFile(fileName, text, error))
        return false;
    if (IsRtfFileName(fileName))
        return platform::ReadRtf(text, document, error);
    document.clear();
    QTextCursor cursor(&document);
    FormatRichText(cursor, QStringLiteral("Default"));
    QStringList lines = platform::SplitLines(text);
    // Taken once after the style is applied and given with each line, so that all lines look
    // alike.
    QTextCharFormat format = cursor.charFormat();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A cleared document already has one block, so three lines need two new ones.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines[i], format);
    }
    return true;
}

// Uses the same name test as ReadRtfFile, so a file is read back in the form it was written. The
// plain form drops the styles.
bool WriteRtfFile(const QTextDocument& document, const QString& fileName, QString* error) {
    if (IsRtfFileName(fileName))
        return platform::WriteAnsiFile(fileName, platform::WriteRtf(document), error);
    return platform::WriteAnsiFile(fileName, platform::DocumentPlainText(document), error);
}

} // namespace project
