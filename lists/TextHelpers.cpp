/*
 * Tests, splits and trims text by exact code, so a tab or a no-break space is not blank. The blank
 * and capital tests are templates over the view type: Latin-1 and UTF-16 cells are scanned in
 * place, while UTF-8 is converted to a QString first. ParseString returns only the field asked for
 * and builds no list.
 */
#include "lists/TextHelpers.h"

#include <type_traits>

namespace lists {

namespace {

template <typename View> bool BlankOf(View text) {
    for (auto ch : text) {
        if (QChar(ch) != u' ')
            return false;
    }
    return true;
}

template <typename View> bool CapitalOf(View text) {
    int capitals = 0;
    for (auto ch : text) {
        const char16_t c = QChar(ch).unicode();
        if ((c >= u'a' && c <= u'z') || c == u'å' || c == u'ä' || c == u'ö')
            return false;
        if ((c >= u'A' && c <= u'Z') || c == u'Å' || c == u'Ä' || c == u'Ö')
            ++capitals;
    }
    // Digits, signs and other letters are passed over: "A-1B" has two capitals and passes, "A1"
    // fails.
    return capitals >= 2;
}

} // namespace

bool BlankString(QStringView text) {
    return BlankOf(text);
}
bool CapitalString(QStringView text) {
    return CapitalOf(text);
}
bool BlankText(QAnyStringView text) {
    return text.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            return BlankString(view.toString());
        else
            return BlankOf(view);
    });
}
bool CapitalText(QAnyStringView text) {
    return text.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            return CapitalString(view.toString());
        else
            return CapitalOf(view);
    });
}

QString ParseString(const QString& text, int n, const QString& separator) {
    // An empty separator would match at start itself and give "" even for field 1.
    if (separator.isEmpty())
        return n <= 1 ? text : QString();
    qsizetype start = 0;
    // Each pass skips one field: for n = 3 in "a;b;c" start goes to 2, then 4, leaving "c".
    for (int found = 1; found < n; ++found) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const qsizetype end = text.indexOf(separator, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

int CalculateCols(QStringView text, QChar separator) {
    return 1 + int(text.count(separator));
}

int EvaluateNRows(QStringView text) {
    if (text.isEmpty())
        return 0;
    int rows = 1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'\r' && text[i + 1] == u'\n') {
            ++rows;
            // Steps over the LF of the pair; a lone CR or LF adds no row.
            ++i;
        }
    }
    return rows;
}

void RemoveTrailingSpaces(QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
}

} // namespace lists
