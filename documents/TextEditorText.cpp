#include "documents/TextEditorText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace documents {

namespace {

const QString Product = QStringLiteral("ORIVEK 2006");

// Line ends as the document takes them: "\n" becomes a paragraph end when inserted.
QString WithParagraphEnds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QString TextEditorCaption(int mode, const QString& documentName) {
    if (mode == EditShownDocument || mode == EditQualityPlanTemplate)
        return Product + QStringLiteral(" (") + documentName + QStringLiteral(")");
    if (IsFieldMode(mode))
        return Product + QStringLiteral(" (Tekstieditori)");
    if (mode == ShowRequirementSummary)
        return Product + QStringLiteral(" (Laatuvaatimusten yhteenveto)");
    return Product;
}

QString UpdateCommandCaption(int mode, const QString& documentName) {
    if (mode == EditShownDocument)
        return QStringLiteral("Päivitä ") + documentName;
    if (IsFieldMode(mode))
        return QStringLiteral("Päivitä teksti");
    if (mode == EditQualityPlanTemplate)
        return QStringLiteral("Lisää asiakirjaan");
    return QString();
}

void SetPlainParagraphs(QTextDocument& document, const QString& text) {
    document.clear();
    QTextCursor cursor(&document);
    cursor.insertText(WithParagraphEnds(text));
}

void InsertPlainText(QTextCursor& cursor, const QString& text) {
    // The text takes the format at the caret, as typing would.
    cursor.insertText(WithParagraphEnds(text));
}

void ReplaceDocumentContent(QTextDocument& target, const QTextDocument& source) {
    const QTextDocumentFragment whole(&source);
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // A fragment carries the formats of its later paragraphs; the first one merges into the
    // paragraph it lands in, so that one takes the source's first paragraph formats itself.
    cursor.setBlockFormat(source.firstBlock().blockFormat());
    cursor.setBlockCharFormat(source.firstBlock().charFormat());
    cursor.insertFragment(whole);
    cursor.endEditBlock();
}

} // namespace documents
