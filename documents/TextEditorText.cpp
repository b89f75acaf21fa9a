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

QString TextEditorCaption(TextEditorMode mode, const QString& documentName) {
    switch (mode) {
    case TextEditorMode::ShownDocument:
    case TextEditorMode::QualityPlanTemplate:
        return Product + QStringLiteral(" (") + documentName + QStringLiteral(")");
    case TextEditorMode::RowEditorField:
        return Product + QStringLiteral(" (Tekstieditori)");
    case TextEditorMode::RequirementSummary:
        return Product + QStringLiteral(" (Laatuvaatimusten yhteenveto)");
    }
    return Product;
}

QString UpdateCommandCaption(TextEditorMode mode, const QString& documentName) {
    switch (mode) {
    case TextEditorMode::ShownDocument:
        return QStringLiteral("Päivitä ") + documentName;
    case TextEditorMode::RowEditorField:
        return QStringLiteral("Päivitä teksti");
    case TextEditorMode::QualityPlanTemplate:
        return QStringLiteral("Lisää asiakirjaan");
    case TextEditorMode::RequirementSummary:
        break;
    }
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
