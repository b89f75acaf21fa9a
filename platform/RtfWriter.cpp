/*
 * Serialises a QTextDocument to RTF in one pass over its blocks, collecting the fonts and colours
 * it meets on the way. For a fragment, Resolve turns the Qt format into a CharState, State emits
 * the control words that differ from the previous run, and Escaped writes the text as ASCII. The
 * font and colour tables are complete only after the last block, so the body is built in its own
 * string and appended to the header at the end. The output helpers share the target pointer and
 * the delimit flag, which tells whether a space must part a control word from the text after it.
 */
#include "platform/Rtf.h"

#include "platform/AnsiText.h"
#include "platform/RtfState.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace platform {
namespace {

using namespace rtf;

// One object serves one Write call: body, emitted and the tables are not reset, so a second call
// would append the whole document again. Nor should an object be copied, since target points at a
// member and the copy would write into the original's body.
class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& doc) : document(doc) {
        const QFont font = doc.defaultFont();
        defaultFont = font;
        // A font sized in pixels reports a point size of -1; its pixels are then converted at 96
        // to 72 points, so 16 pixels give 12 points.
        defaultPoints = font.pointSizeF() > 0  ? font.pointSizeF()
                        : font.pixelSize() > 0 ? font.pixelSize() * 0.75
                                               : 12.0;
    }

    QString Write() {
        // Text is mostly written as it is; paragraphs and runs add a few dozen characters each.
        body.reserve(document.characterCount() + document.blockCount() * 24 + 64);
        // This must run before the header is built, because Resolve adds to fonts and colours
        // while the runs are written.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            Block(block);
        // Fonts are numbered in order of first use, so \deff0 is the font the text starts with.
        if (fonts.isEmpty())
            fonts.append(defaultFont.family());
        QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
        for (int i = 0; i < fonts.size(); ++i) {
            head += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
            QString name = fonts[i];
            // A semicolon ends a font table entry, so one inside the name would cut the name
            // short.
            name.remove(u';');
            target = &head;
            // The entry's prefix already ends with the delimiting space; a second one would be
            // read as part of the name.
            delimit = false;
            Escaped(name);
            target = &body;
            head += QStringLiteral(";}");
        }
        // The empty first entry is the automatic colour, index 0, so the first collected colour is
        // \cf1.
        head += QStringLiteral("}\r\n{\\colortbl ;");
        for (const QRgb rgb : colours)
            head +=
                QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
        head += QStringLiteral("}\r\n");
        head.reserve(head.size() + body.size() + 3);
        head += body;
        head += QLatin1String("}\r\n");
        return head;
    }

private:
    void Block(const QTextBlock& block) {
        const QTextBlockFormat bf = block.blockFormat();
        // \pard resets paragraph properties but not character ones. Each paragraph therefore
        // states its alignment and margins afresh, leaving out left alignment and zeros, while
        // emitted stays valid from one paragraph to the next.
        WordText(QStringLiteral("\\pard"));
        const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            WordText(QStringLiteral("\\qc"));
        else if ((align & Qt::AlignJustify) == Qt::AlignJustify)
            WordText(QStringLiteral("\\qj"));
        else if (align & (Qt::AlignRight | Qt::AlignTrailing))
            WordText(QStringLiteral("\\qr"));
        NumberWord("\\li", Twips(bf.leftMargin()));
        NumberWord("\\ri", Twips(bf.rightMargin()));
        NumberWord("\\fi", Twips(bf.textIndent()));
        NumberWord("\\sb", Twips(bf.topMargin()));
        NumberWord("\\sa", Twips(bf.bottomMargin()));
        bool any = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.length() == 0)
                continue;
            any = true;
            State(Resolve(fragment.charFormat()));
            Escaped(fragment.text());
        }
        // An empty paragraph has no fragment to carry its format, so the block's own is stated and
        // the blank line keeps its font and height.
        if (!any)
            State(Resolve(block.charFormat()));
        WordText(QStringLiteral("\\par"));
        body += QStringLiteral("\r\n");
        // The line end has already closed \par and is ignored by readers, so the next text needs
        // no space.
        delimit = false;
    }

    // At 15 twips to the pixel, a 40-pixel margin becomes 600; results are kept within MaxTwips
    // either way.
    static int Twips(qreal pixels) { return Clamp(qRound(pixels * TwipsPerPixel), -MaxTwips, MaxTwips); }

    void WordText(const QString& word) {
        *target += word;
        delimit = true;
    }
    void NumberWord(const char* word, int value) {
        if (value != 0)
            WordText(QLatin1String(word) + QString::number(value));
    }

    void State(const CharState& to) {
        const CharState from = emitted;
        if (to.font != from.font)
            WordText(QStringLiteral("\\f%1").arg(to.font));
        if (to.halfPoints != from.halfPoints)
            WordText(QStringLiteral("\\fs%1").arg(to.halfPoints));
        if (to.bold != from.bold)
            WordText(to.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0"));
        if (to.italic != from.italic)
            WordText(to.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0"));
        if (to.underline != from.underline)
            WordText(to.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone"));
        if (to.strike != from.strike)
            WordText(to.strike ? QStringLiteral("\\strike") : QStringLiteral("\\strike0"));
        if (to.vertical != from.vertical)
            WordText(to.vertical == 1   ? QStringLiteral("\\super")
                     : to.vertical == 2 ? QStringLiteral("\\sub")
                                        : QStringLiteral("\\nosupersub"));
        if (to.offset != from.offset)
            WordText(to.offset >= 0 ? QStringLiteral("\\up%1").arg(to.offset)
                                    : QStringLiteral("\\dn%1").arg(-to.offset));
        if (to.foreground != from.foreground)
            WordText(QStringLiteral("\\cf%1").arg(to.foreground));
        if (to.background != from.background)
            WordText(QStringLiteral("\\highlight%1").arg(to.background));
        emitted = to;
    }

    // Registers the run's font and colours as a side effect, so the order of calls fixes their
    // numbers.
    CharState Resolve(const QTextCharFormat& f) {
        CharState c;
        QString family = f.property(QTextFormat::FontFamilies).toStringList().value(0);
        if (family.isEmpty())
            family = f.stringProperty(QTextFormat::FontFamily);
        if (family.isEmpty())
            family = defaultFont.family();
        c.font = int(fonts.indexOf(family));
        if (c.font < 0) {
            c.font = int(fonts.size());
            fonts.append(family);
        }
        // Kept unrounded, since the baseline offset below is a percentage of it; 10.5 points
        // become 21 half-points.
        qreal points = defaultPoints;
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            points = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
            points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        c.halfPoints = Clamp(qRound(points * 2), MinHalfPoints, MaxHalfPoints);
        c.bold =
            f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : defaultFont.bold();
        c.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : defaultFont.italic();
        if (f.hasProperty(QTextFormat::TextUnderlineStyle))
            c.underline = f.underlineStyle() != QTextCharFormat::NoUnderline;
        else if (f.hasProperty(QTextFormat::FontUnderline))
            c.underline = f.boolProperty(QTextFormat::FontUnderline);
        else
            c.underline = defaultFont.underline();
        c.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : defaultFont.strikeOut();
        c.vertical = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                     : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                : 0;
        int twips = CharacterOffset(f);
        // A stored twips offset wins, even when it is zero. Otherwise the percentage is converted:
        // 25 % of 12 points is 3 points, or 60 twips, which gives 6 half-points below.
        if (!f.hasProperty(CharacterOffsetProperty) && f.baselineOffset() != 0)
            twips = qRound(f.baselineOffset() / 100.0 * points * 20);
        c.offset = Clamp(qRound(twips / 10.0), -MaxHalfPoints, MaxHalfPoints);
        c.foreground = ColourIndex(f, QTextFormat::ForegroundBrush);
        c.background = ColourIndex(f, QTextFormat::BackgroundBrush);
        return c;
    }

    int ColourIndex(const QTextCharFormat& f, int property) {
        if (!f.hasProperty(property))
            return 0;
        const QBrush brush = f.brushProperty(property);
        if (brush.style() == Qt::NoBrush)
            return 0;
        // Transparency is dropped, so colours that differ only in alpha share one table entry.
        const QRgb rgb = brush.color().rgb() | 0xFF000000u;
        qsizetype index = colours.indexOf(rgb);
        if (index < 0) {
            index = colours.size();
            colours.append(rgb);
        }
        return int(index) + 1;
    }

    void Escaped(const QString& text) {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            // Printable ASCII goes out as it is, in one piece.
            qsizetype j = i;
            while (j < n && IsPlainAscii(text[j].unicode()))
                ++j;
            if (j > i) {
                // Without the space, \b followed by "old" would be read as the unknown word \bold.
                // Readers swallow this one space, so a space that belongs to the text is still
                // written after it.
                if (delimit)
                    *target += u' ';
                delimit = false;
                *target += QStringView(text).mid(i, j - i);
                // The loop's own increment then moves on to j.
                i = j - 1;
                continue;
            }
            const QChar ch = text[i];
            const char16_t u = ch.unicode();
            if (ch.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
                Unicode(u);
                Unicode(text[++i].unicode());
                continue;
            }
            // Half a surrogate pair stands for no character and is left out.
            if (ch.isSurrogate() || IsDroppedCharacter(u))
                continue;
            switch (u) {
            case '\\':
            case '{':
            case '}': {
                const char escape[] = {'\\', char(u)};
                Symbol(QLatin1String(escape, 2));
                continue;
            }
            case '\t':
                WordText(QStringLiteral("\\tab"));
                continue;
            // Separators inside a fragment are breaks within the paragraph, so they must not
            // become \par.
            case 0x2028:
            case 0x2029:
                WordText(QStringLiteral("\\line"));
                continue;
            case 0x00A0:
                Symbol(QLatin1String("\\~"));
                continue;
            case 0x00AD:
                Symbol(QLatin1String("\\-"));
                continue;
            case 0x2011:
                Symbol(QLatin1String("\\_"));
                continue;
            default:
                break;
            }
            const unsigned char byte = static_cast<unsigned char>(ToAnsiChar(ch));
            // A real question mark has already gone out as plain ASCII, so here "?" can only mean
            // that the code page lacks the character. Otherwise the byte is written in hex: é,
            // 0xE9, gives \'e9.
            if (byte != '?') {
                static constexpr char hex[] = "0123456789abcdef";
                const char escape[] = {'\\', '\'', hex[byte >> 4], hex[byte & 15]};
                Symbol(QLatin1String(escape, 4));
                continue;
            }
            Unicode(u);
        }
    }

    static bool IsPlainAscii(char16_t u) {
        return u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}';
    }

    // A control symbol has a fixed length and takes no delimiter; a space after it would show up
    // as text.
    void Symbol(QLatin1String symbol) {
        *target += symbol;
        delimit = false;
    }
    // A character beyond the code page, with "?" for readers that do not know \u.
    void Unicode(char16_t u) {
        *target += QLatin1String("\\u");
        *target += QString::number(u > 0x7FFF ? int(u) - 0x10000 : int(u));
        *target += u'?';
        // The "?" has ended the number, so text may follow directly.
        delimit = false;
    }

    const QTextDocument& document;
    QFont defaultFont;
    qreal defaultPoints = 12;
    QStringList fonts;
    QList<QRgb> colours;
    QString body;
    QString* target = &body; // where Escaped writes: the body, or the font table for a name
    bool delimit = false;
    // Nothing is known to be stated yet, so the first run states its font and size.
    CharState emitted = [] {
        // Font -2 and size -1 are values Resolve cannot return, so both differ at the first run.
        // The other fields start at the RTF defaults and are written only when a run departs from
        // them.
        CharState c;
        c.font = -2;
        c.halfPoints = -1;
        return c;
    }();
};

} // namespace

QString WriteRtf(const QTextDocument& document) {
    return RtfWriter(document).Write();
}
} // namespace platform
