/*
 * Turns the bytes of a card's layout file into a CardLayoutFile, or into one Finnish message about
 * the first thing that is wrong. ReadCardLayout loads the file and hands it to ParseCardLayout,
 * which decodes it and runs Parse. Parse fixes the order of the items, LayoutParser checks the
 * value of each one, and ItemReader beneath it cuts the text into items and tracks line and column
 * for the messages. The result is built in a local layout and moved to the caller only when the
 * whole parse has succeeded. SplitCardLayoutItems stands apart and shares none of these rules.
 */
#include "printing/CardLayout.h"

#include "platform/AnsiText.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QStringView>

#include <cmath>
#include <optional>
#include <utility>

namespace printing {

QString CardLayoutFileName(CardKind kind) {
    return kind == CardKind::Property ? PropertyCardLayoutFileName : ChargeCardLayoutFileName;
}

namespace {

bool IsLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool IsSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The name of an item for a message: a pattern with the record's number for its %1 (0: no number). The
// text is made only when the item is wrong.
struct What {
    // Only a view, so the pattern must outlive the record; the callers pass literals. "viivan %1
    // X1" with n 3 reads "viivan 3 X1".
    QStringView pattern;
    int n = 0;
    QString Text() const { return n > 0 ? pattern.toString().arg(n) : pattern.toString(); }
};

// Items of the file in order: texts end at a comma or a line end (a quoted text at its closing quote),
// numbers also at a space. Blank lines between items are passed over.
class ItemReader {
public:
    ItemReader(QStringView text, const QString& fileName) : text(text), fileName(fileName) {}

    // Carries its own place, so that a check made after reading can still name the item when the
    // reader has moved on.
    struct Item {
        QStringView value; // in the file's text
        int line = 0;
        int column = 0; // the item's place on its line, from 1
    };

    // The next item, or nullopt with error set.
    std::optional<Item> Next(bool number, const What& what) {
        // Line ends are passed over here but commas are not. In "a," followed by a line end and
        // "b" the next item after a is b, while in "a,,b" there is an empty item between them.
        SkipSpaces();
        while (pos < text.size() && IsLineEnd(text[pos])) {
            ConsumeLineEnd();
            SkipSpaces();
        }
        if (pos >= text.size()) {
            // The item that is missing sits where the file ends.
            Fail(line, column + 1, what, QStringLiteral("tiedosto päättyy ennen tätä kohtaa"));
            return std::nullopt;
        }
        // The place is stored before the item is read, because its delimiter may be a line end,
        // which advances line and sets column back to 0.
        Item item;
        item.line = line;
        item.column = ++column;
        if (number)
            return ReadNumber(item, what);
        return ReadText(item, what);
    }

    qsizetype Remaining() const { return text.size() - pos; }

    // Only stores the message; the caller must return failure itself. A later call replaces the
    // earlier text.
    void Fail(int atLine, int atColumn, const What& what, const QString& reason) {
        error = QStringLiteral("Kortin asettelutiedosto \"%1\" on virheellinen: rivi %2, kohta %3 (%4): %5.")
                    .arg(fileName)
                    .arg(atLine)
                    .arg(atColumn)
                    .arg(what.Text(), reason);
    }

    QString error;

private:
    void SkipSpaces() {
        while (pos < text.size() && IsSpace(text[pos]))
            ++pos;
    }

    void ConsumeLineEnd() {
        // CR LF is one line end, or the line numbers in messages would run at double speed. A lone
        // CR or LF counts as well.
        if (text[pos] == QLatin1Char('\r') && pos + 1 < text.size() && text[pos + 1] == QLatin1Char('\n'))
            ++pos;
        ++pos;
        ++line;
        column = 0;
    }

    // After an item: a comma or one line end is its delimiter; the end of the file is one too.
    bool ConsumeDelimiter() {
        if (pos >= text.size())
            return true;
        if (text[pos] == QLatin1Char(',')) {
            ++pos;
            return true;
        }
        if (IsLineEnd(text[pos])) {
            ConsumeLineEnd();
            return true;
        }
        // The position stays where it is. After a number the next item simply starts here; after a
        // quoted text the caller treats this as an error.
        return false;
    }

    std::optional<Item> ReadText(Item& item, const What& what) {
        if (text[pos] == QLatin1Char('"')) {
            const qsizetype start = ++pos;
            // A quoted text may contain commas and keeps its outer spaces. It cannot run over a
            // line end, and the first quotation mark inside it ends it, as there is no escape for
            // one.
            while (pos < text.size() && text[pos] != QLatin1Char('"') && !IsLineEnd(text[pos]))
                ++pos;
            if (pos >= text.size() || text[pos] != QLatin1Char('"')) {
                Fail(item.line, item.column, what, QStringLiteral("lainausmerkki jää sulkematta"));
                return std::nullopt;
            }
            item.value = text.sliced(start, pos - start);
            ++pos;
            SkipSpaces();
            if (!ConsumeDelimiter()) {
                Fail(item.line, item.column, what,
                     QStringLiteral("lainausmerkin jälkeen on ylimääräistä tekstiä"));
                return std::nullopt;
            }
            return item;
        }
        // Next has already passed the leading spaces and the trailing ones are trimmed below, but
        // inner spaces stay. A quotation mark that is not the first character is ordinary text.
        const qsizetype start = pos;
        while (pos < text.size() && text[pos] != QLatin1Char(',') && !IsLineEnd(text[pos]))
            ++pos;
        qsizetype end = pos;
        while (end > start && IsSpace(text[end - 1]))
            --end;
        item.value = text.sliced(start, end - start);
        // The scan stopped at a comma, a line end or the end of the text, so a delimiter is
        // certain and the result needs no check.
        ConsumeDelimiter();
        return item;
    }

    // Only cuts the item out; whether it is a number is decided by LayoutParser. "12 -5, 7" gives
    // 12, -5 and 7, and "12 , 5" gives just 12 and 5, since the spaces and the comma after 12 are
    // taken together. A comma at the start gives an empty value, which the caller reports as a
    // missing number.
    std::optional<Item> ReadNumber(Item& item, const What&) {
        const qsizetype start = pos;
        while (pos < text.size() && text[pos] != QLatin1Char(',') && !IsSpace(text[pos]) &&
               !IsLineEnd(text[pos]))
            ++pos;
        item.value = text.mid(start, pos - start);
        SkipSpaces();
        // A number that ended at a space may be followed directly by the next item.
        ConsumeDelimiter();
        return item;
    }

    // Neither this nor the file name is a copy: both belong to the caller and must outlive the
    // reader.
    const QStringView text;
    const QString& fileName;
    qsizetype pos = 0;
    int line = 1;
    int column = 0;
};

// Digits with an optional sign; at most 12 digits, so the value always fits.
std::optional<qint64> ParseInteger(QStringView s) {
    qsizetype i = 0;
    const bool negative = i < s.size() && s[i] == QLatin1Char('-');
    if (i < s.size() && (negative || s[i] == QLatin1Char('+')))
        ++i;
    // Refuses an empty text and a sign alone. Leading zeros count towards the 12 digits, so 1
    // written with twelve zeros before it fails too.
    if (i >= s.size() || s.size() - i > 12)
        return std::nullopt;
    qint64 v = 0;
    for (qsizetype k = i; k < s.size(); ++k) {
        const char16_t c = s[k].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -v : v;
}

// Digits with an optional sign and an optional "." and decimals.
std::optional<double> ParseDecimal(QStringView s) {
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    int digits = 0;
    bool point = false;
    if (s.size() - i > 40)
        return std::nullopt;
    for (qsizetype k = i; k < s.size(); ++k) {
        const QChar c = s[k];
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c.unicode() >= '0' && c.unicode() <= '9') {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// Reads items and checks their values. When a method returns false the message is already in the
// reader, so callers just pass the false on and must not use the out value, which Count may have
// set before it failed.
class LayoutParser {
public:
    LayoutParser(QStringView text, const QString& fileName) : reader(text, fileName) {}

    bool Text(QString& out, const What& what) {
        const auto item = reader.Next(false, what);
        if (!item)
            return false;
        // A real copy, as the item is only a view into the decoded file.
        out = item->value.toString();
        return true;
    }

    // An integer within [low, high]; zeroAllowed false refuses 0 inside the range.
    bool Integer(int& out, const What& what, qint64 low, qint64 high, bool zeroAllowed = true) {
        const auto item = reader.Next(true, what);
        if (!item)
            return false;
        const auto v = ParseInteger(item->value);
        if (!v) {
            reader.Fail(item->line, item->column, what,
                        item->value.isEmpty()
                            ? QStringLiteral("luku puuttuu")
                            : QStringLiteral("\"%1\" ei ole kokonaisluku").arg(Shown(item->value)));
            return false;
        }
        // Compared in 64 bits before narrowing; the limits Parse passes all fit an int, so the
        // cast below loses nothing.
        if (*v < low || *v > high) {
            reader.Fail(
                item->line, item->column, what,
                QStringLiteral("arvon pitää olla %1…%2, tiedostossa on %3").arg(low).arg(high).arg(*v));
            return false;
        }
        if (!zeroAllowed && *v == 0) {
            reader.Fail(item->line, item->column, what, QStringLiteral("arvo ei saa olla 0"));
            return false;
        }
        out = int(*v);
        // Kept for Count, which may refuse the number after this call has returned and the item is
        // gone.
        lastLine = item->line;
        lastColumn = item->column;
        return true;
    }

    bool PenWidth(double& out, const What& what) {
        const auto item = reader.Next(true, what);
        if (!item)
            return false;
        const auto v = ParseDecimal(item->value);
        if (!v) {
            reader.Fail(item->line, item->column, what,
                        item->value.isEmpty() ? QStringLiteral("luku puuttuu")
                                              : QStringLiteral("\"%1\" ei ole luku").arg(Shown(item->value)));
            return false;
        }
        // 0 and negative widths are refused; the upper limit itself is still accepted.
        if (!(*v > 0) || *v > MaxCardPenWidth) {
            reader.Fail(item->line, item->column, what,
                        QStringLiteral("leveyden pitää olla yli 0 ja enintään %1, tiedostossa on %2")
                            .arg(MaxCardPenWidth)
                            .arg(item->value));
            return false;
        }
        out = *v;
        return true;
    }

    // A count of records of itemsPerRecord items each, the first a text when textFirst: within its cap
    // and no more than the rest of the file can hold (every item takes a character and its delimiter).
    bool Count(int& out, const What& what, int cap, int itemsPerRecord, bool textFirst) {
        if (!Integer(out, what, 0, cap))
            return false;
        // A lower bound for the characters of one record, so that a damaged count fails at the
        // count itself and before memory is reserved. For lines of 5 numbers it is 9: with 100
        // characters left, 11 records pass (99 is within 101) and 12 fail (108). The one added to
        // the rest allows for a last item that ends with the file and has no delimiter.
        const qint64 minimum = 2LL * itemsPerRecord - (textFirst ? 2 : 1);
        if (qint64(out) * minimum > reader.Remaining() + 1) {
            reader.Fail(lastLine, lastColumn, what,
                        QStringLiteral("tiedostossa ei ole jäljellä %1 tietueen verran tietoa").arg(out));
            return false;
        }
        return true;
    }

    bool Coordinate(int& out, const What& what) {
        return Integer(out, what, -MaxCardCoordinate, MaxCardCoordinate);
    }

    const QString& Error() const { return reader.error; }

private:
    // A damaged item is shown in the message only in part.
    static QString Shown(QStringView value) {
        return value.size() > 40 ? value.left(40).toString() + QStringLiteral("…") : value.toString();
    }

    ItemReader reader;
    int lastLine = 0;
    int lastColumn = 0;
};

// The order of the calls is the file format, so moving one changes which files can be read. A
// failure leaves l partly filled.
bool Parse(LayoutParser& p, CardKind kind, CardLayoutFile& l) {
    if (!p.Text(l.fontName, What{u"fontin nimi"}))
        return false;
    if (!p.Integer(l.width, What{u"leveys W"}, 1, MaxCardDesignSize) ||
        !p.Integer(l.height, What{u"korkeus H"}, 1, MaxCardDesignSize))
        return false;

    int count = 0;
    // The 4 is the number of items the loop below reads for a record, and true tells that the
    // first is a text. Both must follow when a record's items change; the same holds for the lines
    // and the fields.
    if (!p.Count(count, What{u"tekstien määrä"}, MaxCardLabels, 4, true))
        return false;
    l.labels.reserve(count);
    // Counted from 1 for the messages: What takes 0 as "no number" and would leave the %1
    // standing.
    for (int i = 1; i <= count; ++i) {
        // The sign of the size carries boldness: -12 is bold at 12 points, 12 is normal weight. 0
        // is refused.
        CardLabel label;
        if (!p.Text(label.text, What{u"tekstin %1 teksti", i}) ||
            !p.Coordinate(label.x, What{u"tekstin %1 X", i}) ||
            !p.Coordinate(label.y, What{u"tekstin %1 Y", i}) ||
            !p.Integer(label.size, What{u"tekstin %1 koko", i}, -MaxCardFontSize,
                       MaxCardFontSize, false))
            return false;
        l.labels.append(std::move(label));
    }

    if (!p.Count(count, What{u"viivojen määrä"}, MaxCardLines, 5, false))
        return false;
    l.lines.reserve(count);
    for (int i = 1; i <= count; ++i) {
        CardLine line;
        if (!p.Coordinate(line.x1, What{u"viivan %1 X1", i}) ||
            !p.Coordinate(line.y1, What{u"viivan %1 Y1", i}) ||
            !p.Coordinate(line.x2, What{u"viivan %1 X2", i}) ||
            !p.Coordinate(line.y2, What{u"viivan %1 Y2", i}) ||
            !p.PenWidth(line.width, What{u"viivan %1 leveys", i}))
            return false;
        l.lines.append(line);
    }

    const int maxFields = kind == CardKind::Property ? MaxPropertyCardFields : MaxChargeCardFields;
    if (!p.Count(count, What{u"kenttien määrä"}, maxFields, 4, true))
        return false;
    l.fields.reserve(count);
    for (int i = 1; i <= count; ++i) {
        // The order in the file matters: DrawFields picks the value by the field's position in the
        // list, not by its name. An alignment outside 0 to 5 is no error either, but a placement
        // of its own, drawn at an unscaled position.
        CardField field;
        if (!p.Text(field.name, What{u"kentän %1 nimi", i}) ||
            !p.Coordinate(field.x, What{u"kentän %1 X", i}) ||
            !p.Coordinate(field.y, What{u"kentän %1 Y", i}) ||
            !p.Integer(field.align, What{u"kentän %1 tasaus", i}, -1000000, 1000000))
            return false;
        l.fields.append(std::move(field));
    }

    // On the property card these members keep their defaults. N counts one more than the columns:
    // 4 is followed by three centres, 1 by none. The lower limit of 1 also keeps the reserved size
    // from going negative.
    if (kind == CardKind::Charge) {
        if (!p.Integer(l.tableN, What{u"taulukon sarakkeiden määrä + 1 (N)"}, 1, MaxChargeTableN) ||
            !p.Coordinate(l.tableTop, What{u"taulukon yläreuna Y"}))
            return false;
        l.columnCentres.reserve(l.tableN - 1);
        for (int k = 1; k < l.tableN; ++k) {
            int centre = 0;
            if (!p.Coordinate(centre, What{u"sarakkeen %1 keskikohta", k}))
                return false;
            l.columnCentres.append(centre);
        }
    }
    // Nothing after the last item is looked at.
    return true;
}

} // namespace

bool ParseCardLayout(const QByteArray& bytes, const QString& fileName, CardKind kind, CardLayoutFile& layout,
                     QString& error) {
    // Checked here as well as in ReadCardLayout, because this function can be called directly with
    // bytes from elsewhere.
    if (bytes.size() > MaxCardLayoutBytes) {
        error = QStringLiteral("Kortin asettelutiedosto \"%1\" on liian suuri (%2 tavua).")
                    .arg(fileName)
                    .arg(bytes.size());
        return false;
    }
    const QString text = platform::FromAnsi(bytes);
    LayoutParser parser(text, fileName);
    CardLayoutFile read;
    if (!Parse(parser, kind, read)) {
        error = parser.Error();
        return false;
    }
    layout = std::move(read);
    return true;
}

bool ReadCardLayout(const QString& path, CardKind kind, CardLayoutFile& layout, QString& error) {
    const QFileInfo info(path);
    // A folder at the path is reported as a missing file.
    if (!info.exists() || !info.isFile()) {
        error = QStringLiteral("Kortin asettelutiedostoa \"%1\" ei löydy.").arg(path);
        return false;
    }
    QByteArray bytes;
    platform::FileReadProblem problem = platform::FileReadProblem::None;
    if (!platform::ReadFileCapped(path, MaxCardLayoutBytes, bytes, nullptr, &problem)) {
        // Only a file over the cap gets a message of its own, with the size taken from the file's
        // information, as the bytes may not have been read. Other problems share the general text.
        error = problem == platform::FileReadProblem::TooLarge
                    ? QStringLiteral("Kortin asettelutiedosto \"%1\" on liian suuri (%2 tavua).")
                          .arg(path)
                          .arg(info.size())
                    : QStringLiteral("Kortin asettelutiedostoa \"%1\" ei voi lukea.").arg(path);
        return false;
    }
    // The path serves as the file name, so the messages show where the faulty file lies.
    return ParseCardLayout(bytes, path, kind, layout, error);
}

QVector<QString> SplitCardLayoutItems(const QByteArray& bytes) {
    const QString text = platform::FromAnsi(bytes);
    QVector<QString> items;
    qsizetype start = 0;
    // Runs one step past the last character, so that the end of the text closes the last item.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == QLatin1Char(',') || IsLineEnd(text[i])) {
            // Empty pieces are dropped and quotation marks mean nothing here: "a,b",,5 comes out
            // as the three pieces "a and b" and 5. The positions therefore need not match those of
            // the checked reader.
            if (i > start)
                items.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return items;
}

} // namespace printing
