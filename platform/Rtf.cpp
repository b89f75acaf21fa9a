/*
 * Turns RTF into a QTextDocument or into plain text. One parser walks the characters once, keeps a
 * stack with the formatting of each open group, and hands runs of equally formatted text and
 * paragraph ends to a sink. One sink writes them into a document through a cursor, the other
 * gathers a string. The font and colour tables fill up in the parser while it runs, and the
 * document sink reads them through a pointer that has to be set before the run starts. Offsets of
 * raised and lowered text are also stored on the character format in twips, so that they can be
 * read back exactly.
 */
#include "platform/Rtf.h"

#include "platform/AnsiText.h"
#include "platform/RtfState.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {
using namespace rtf;

// Where the characters of a group go: into the text, into a font name, or into the colour table,
// where just the semicolons count.
enum class Dest { Text, FontTable, ColorTable };

// Opening a group copies this and closing it drops the copy, which is how a change made inside
// braces ends with them.
struct GroupState {
    CharState chr;
    ParState par;
    Dest dest = Dest::Text;
    int uc = 1;
};

// Filled by the parser as it meets the tables. Fonts are keyed by the number the file gives them,
// colours by their position.
struct RtfTables {
    QHash<int, QString> fonts;
    QList<std::optional<QRgb>> colours; // nullopt: the automatic colour
    int defaultFont = 0;
};

// Receives what the parser reads, so that a document and a plain text are built by one parser.
class RtfSink {
public:
    virtual ~RtfSink() = default;
    virtual void Text(const QString& text, const CharState& chr) = 0;
    // Ends the current paragraph with the given properties.
    virtual void EndParagraph(const ParState& par, const CharState& chr) = 0;
    // Called when a further paragraph is known to exist, not at the paragraph mark itself.
    virtual void NewParagraph() = 0;
};

enum class Kw {
    Par,
    Char,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Dn,
    Fs,
    F,
    Cf,
    Highlight,
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Deff,
    U,
    Uc,
    Bin,
    FontTable,
    ColorTable,
    Red,
    Green,
    Blue,
    Skip,
};

// The character is set for Kw::Char alone; the other kinds leave it 0.
struct Keyword {
    Kw kind;
    char16_t ch = 0;
};

// Built once, on first use. The keys are views into string literals, so they stay valid as long as
// the table; a key made from a temporary string would dangle.
const std::unordered_map<std::string_view, Keyword>& Keywords() {
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> t;
        for (const char* w : {"par", "sect", "page", "row", "nestrow"})
            t.emplace(w, Keyword{Kw::Par});
        // A cell end becomes a tab and a row end a paragraph, so a table reads as lines of
        // tab-separated text.
        const std::pair<const char*, char16_t> chars[] = {
            {"line", 0x2028},      {"tab", '\t'},         {"cell", '\t'},      {"nestcell", '\t'},
            {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003}, {"enspace", 0x2002},
            {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},     {"zwnj", 0x200C},
            {"ltrmark", 0x200E},   {"rtlmark", 0x200F},   {"zwbo", 0x200B},    {"zwnbo", 0xFEFF}};
        for (const auto& [w, c] : chars)
            t.emplace(w, Keyword{Kw::Char, c});
        // clang-format off
        const std::pair<const char*, Kw> words[] = {
            {"plain", Kw::Plain}, {"b", Kw::Bold}, {"i", Kw::Italic}, {"ulnone", Kw::UnderlineNone},
            {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"super", Kw::Super}, {"sub", Kw::Sub},
            {"nosupersub", Kw::NoSuperSub}, {"up", Kw::Up}, {"dn", Kw::Dn}, {"fs", Kw::Fs}, {"f", Kw::F},
            {"cf", Kw::Cf}, {"cb", Kw::Highlight}, {"chcbpat", Kw::Highlight}, {"highlight", Kw::Highlight},
            {"pard", Kw::Pard},
            {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr}, {"qj", Kw::Qj}, {"qd", Kw::Qj},
            {"li", Kw::Li}, {"lin", Kw::Li}, {"ri", Kw::Ri}, {"rin", Kw::Ri}, {"fi", Kw::Fi},
            {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"deff", Kw::Deff}, {"u", Kw::U}, {"uc", Kw::Uc},
            {"bin", Kw::Bin}, {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable},
            {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue}};
        // clang-format on
        for (const auto& [w, k] : words)
            t.emplace(w, Keyword{k});
        // Every underline style reads as underline.
        for (const char* w :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Keyword{Kw::Underline});
        // Destinations whose content is not part of the document's text.
        const std::string_view skipped =
            "stylesheet info pict header headerl headerr headerf footer footerl footerr footerf footnote "
            "annotation fldinst xe tc tcn txe rxe bkmkstart bkmkend listtable listoverridetable revtbl "
            "rsidtbl generator themedata colorschememapping datastore latentstyles pn pntxta pntxtb falt "
            "panose objdata objclass objname author operator title subject keywords comment doccomm "
            "company template userprops docvar shpinst nonshppict filetbl pgdsctbl mmathPr xmlnstbl "
            "listpicture atnid atnauthor atrfstart atrfend atnref atndate atntime ftnsep ftnsepc ftncn "
            "aftnsep aftnsepc aftncn private picprop blipuid fchars lchars protusertbl background "
            "wgrffmtfilter passwordhash";
        // After the last word find returns npos, which min turns into the length of the list; the
        // next start then lies past the end and stops the loop.
        for (size_t at = 0; at < skipped.size();) {
            const size_t end = std::min(skipped.find(' ', at), skipped.size());
            t.emplace(skipped.substr(at, end - at), Keyword{Kw::Skip});
            at = end + 1;
        }
        return t;
    }();
    return table;
}

bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}
bool IsDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}
// Returns -1 for anything but a hex digit, which callers use as their stop test.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

struct ControlWord {
    std::array<char, 33> name{}; // letters beyond the 32 RTF allows are read but not kept
    int length = 0;
    bool hasParam = false;
    int param = 0;
    // The view points into this object, so it must not outlive it.
    std::string_view Name() const { return {name.data(), size_t(length)}; }
};

// Reads the control word whose letters start at i; returns the index after it and its delimiter.
qsizetype ReadControlWord(const QString& s, qsizetype i, ControlWord& word) {
    const qsizetype n = s.size();
    while (i < n && IsAsciiLetter(s[i])) {
        if (word.length < 32)
            word.name[word.length++] = char(s[i].unicode());
        ++i;
    }
    bool negative = false;
    // The minus belongs to the word when a digit follows it; in \b-x it stays in place and is read
    // as text.
    if (i + 1 < n && s[i] == u'-' && IsDigit(s[i + 1])) {
        negative = true;
        ++i;
    }
    qint64 value = 0;
    int digits = 0;
    while (i < n && IsDigit(s[i])) {
        // Ten digits at most are added up, so the sum can't overflow 64 bits. 9999999999 is then
        // cut to INT_MAX, and its negative to -INT_MAX, which still fits an int.
        if (digits < 10)
            value = value * 10 + (s[i].unicode() - '0');
        ++digits;
        ++i;
    }
    if (digits > 0) {
        word.hasParam = true;
        value = std::min<qint64>(value, INT_MAX);
        word.param = int(negative ? -value : value);
    }
    // One space ends the word and is swallowed with it; a second space is text.
    if (i < n && s[i] == u' ')
        ++i;
    return i;
}

// Keeps references to the text and the sink, so both must outlive the parser. Run is meant for one
// pass, since the state it builds up is not reset at its start.
class RtfParser {
public:
    RtfParser(const QString& text, RtfSink& out) : s(text), sink(out) {}

    const RtfTables& Tables() const { return tables; }

    void Run() {
        const qsizetype n = s.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = s[i];
            if (c == u'{') {
                ++i;
                // A brace ends the skipping of fallback characters, so a count that is too high
                // can't eat text beyond its group.
                skipCount = 0;
                OpenGroup();
                groupStart = true;
                continue;
            }
            if (c == u'}') {
                ++i;
                skipCount = 0;
                groupStart = false;
                if (!CloseGroup())
                    break;
                continue;
            }
            // Raw line breaks just wrap the RTF source. They leave groupStart and skipCount as
            // they are, so a \* on the line after its brace is still recognised.
            if (c == u'\r' || c == u'\n') {
                ++i;
                continue;
            }
            const bool atGroupStart = groupStart;
            groupStart = false;
            if (c == u'\\') {
                i = Control(i, atGroupStart);
                continue;
            }
            // A pending high surrogate has to go through Character, which drops it when no low
            // half follows; the bulk path would leave it waiting and join it to a later half.
            if (skipCount == 0 && highSurrogate.isNull() && !stack.empty() && Top().dest == Dest::Text) {
                // Plain text in bulk: the common case, and most of a document's length.
                qsizetype j = i;
                while (j < n && IsPlainText(s[j]))
                    ++j;
                if (j > i) {
                    EmitSpan(QStringView(s).mid(i, j - i));
                    i = j;
                    continue;
                }
            }
            // Whatever the bulk path did not take is handled one character at a time, and a
            // fallback character is counted off here.
            ++i;
            if (skipCount > 0) {
                --skipCount;
                continue;
            }
            Character(c);
        }
        Finish();
    }

private:
    GroupState& Top() { return stack.back(); }

    void OpenGroup() {
        if (stack.empty()) {
            stack.push_back(GroupState{});
            return;
        }
        // Beyond the cap a group is counted but not stacked, so deep nesting can't grow memory.
        // With excess at 2 the next two closing braces just count down, and the third pops the
        // stack.
        if (int(stack.size()) >= MaxRtfGroupDepth) {
            ++excess;
            return;
        }
        stack.push_back(stack.back());
    }

    // False when the document's outermost group has closed.
    bool CloseGroup() {
        if (excess > 0) {
            --excess;
            return true;
        }
        // A closing brace before any opening one ends the parse, as the end of the document does.
        if (stack.empty())
            return false;
        // A font entry ends with its own group, not with a group nested inside its name.
        if (Top().dest == Dest::FontTable && int(stack.size()) <= fontEntryDepth)
            CommitFont();
        // The stack is empty once the outermost group is gone, but Finish still needs its state to
        // format the last paragraph.
        if (stack.size() == 1)
            closing = stack.back();
        stack.pop_back();
        return !stack.empty();
    }

    // Skips the rest of the current group, whatever it holds, without keeping any state per level.
    qsizetype SkipGroup(qsizetype i, bool& open) {
        // Starts inside the group and stops after its closing brace. It calls CloseGroup for that
        // brace itself, so callers must not close the group again. Text that runs out first
        // reports open as false.
        const qsizetype n = s.size();
        qint64 level = 0;
        while (i < n) {
            const QChar c = s[i];
            if (c == u'\\') {
                if (i + 1 < n && IsAsciiLetter(s[i + 1])) {
                    ControlWord word;
                    // Control words have to be read even here, because the data after \bin may
                    // hold braces that would upset the level count.
                    i = ReadControlWord(s, i + 1, word);
                    if (word.Name() == "bin" && word.param > 0)
                        i += std::min<qsizetype>(word.param, n - i);
                } else {
                    // Steps over the backslash and the character after it, so \{ and \} don't
                    // count as braces.
                    i += 2;
                }
                continue;
            }
            ++i;
            if (c == u'{') {
                ++level;
            } else if (c == u'}') {
                if (level == 0) {
                    open = CloseGroup();
                    return i;
                }
                --level;
            }
        }
        open = false;
        return n;
    }

    // Handles what starts with the backslash at i and returns the index to go on from; returning
    // the text's length makes Run stop.
    qsizetype Control(qsizetype i, bool atGroupStart) {
        const qsizetype n = s.size();
        if (i + 1 >= n)
            return n;
        const QChar d = s[i + 1];
        if (IsAsciiLetter(d)) {
            ControlWord word;
            const qsizetype next = ReadControlWord(s, i + 1, word);
            return Word(word, next);
        }
        if (d == u'\'') {
            qsizetype j = i + 2;
            int value = 0;
            int digits = 0;
            // One or two hex digits are taken: \'e4 gives 14 * 16 + 4 = 228. With none, nothing is
            // written.
            while (digits < 2 && j < n && HexValue(s[j]) >= 0) {
                value = value * 16 + HexValue(s[j]);
                ++digits;
                ++j;
            }
            if (skipCount > 0) {
                --skipCount;
                return j;
            }
            if (digits > 0)
                Character(FromAnsiChar(static_cast<unsigned char>(value)));
            return j;
        }
        const qsizetype next = i + 2;
        if (d == u'*') {
            // An ignorable destination: skipped whole when we do not read it ourselves.
            if (atGroupStart && stack.size() + excess > 1) {
                bool open = true;
                const qsizetype after = SkipGroup(next, open);
                // When closing the skipped group also ended the document, the rest of the text is
                // passed over.
                return open ? after : n;
            }
            return next;
        }
        // A control symbol counts as one fallback character, like a plain one.
        if (skipCount > 0) {
            --skipCount;
            return next;
        }
        switch (d.unicode()) {
        case '\\':
        case '{':
        case '}':
            Character(d);
            break;
        case '~':
            Character(QChar(0x00A0));
            break;
        case '-':
            Character(QChar(0x00AD));
            break;
        case '_':
            Character(QChar(0x2011));
            break;
        // A backslash before a line break acts as \par. In a CR LF pair the CR is taken here and
        // Run ignores the LF, so one paragraph results.
        case '\r':
        case '\n':
            Paragraph();
            break;
        case '\t':
            Character(u'\t');
            break;
        default:
            break; // \: \| and unknown symbols
        }
        return next;
    }

    // Acts on a control word that has been read; next is the index after it. The order of the
    // tests matters: \bin comes before the general skipping because its data must be stepped over
    // even when the word itself is a dropped fallback.
    qsizetype Word(const ControlWord& word, qsizetype next) {
        const qsizetype n = s.size();
        const auto& table = Keywords();
        const auto it = table.find(word.Name());
        // An unknown word is ignored and the text of its group is kept, but it still uses up one
        // fallback character.
        if (it == table.end()) {
            if (skipCount > 0)
                --skipCount;
            return next;
        }
        const Keyword kw = it->second;
        if (kw.kind == Kw::Bin) {
            // Binary data is never text; it may hold braces, so it is stepped over by its length.
            if (skipCount > 0)
                --skipCount;
            // A negative length counts as 0 and one past the end stops at the end.
            return next + std::clamp<qsizetype>(word.param, 0, n - next);
        }
        if (skipCount > 0) {
            --skipCount;
            return next;
        }
        if (kw.kind == Kw::Skip) {
            // Directly in the document's own group such a word is ignored; skipping there would
            // lose the rest of the document.
            if (stack.size() + excess <= 1)
                return next;
            bool open = true;
            const qsizetype after = SkipGroup(next, open);
            return open ? after : n;
        }
        if (kw.kind == Kw::Par) {
            Paragraph();
            return next;
        }
        if (kw.kind == Kw::Char) {
            Character(QChar(kw.ch));
            return next;
        }
        if (kw.kind == Kw::U) {
            // Codes above 32767 are written as negative numbers: -10179 + 65536 is 55357, or
            // 0xD83D. That is a high surrogate, which waits in Character for its low half; the
            // fallback between the two is dropped in Run without reaching Character, so the pair
            // survives.
            int code = word.param;
            if (code < 0)
                code += 0x10000;
            if (code >= 0 && code <= 0xFFFF)
                Character(QChar(char16_t(code)));
            skipCount = stack.empty() ? 1 : Top().uc;
            return next;
        }
        // Groups nested beyond the cap keep their text but cannot change the state around them.
        if (excess > 0 || stack.empty())
            return next;
        Apply(kw.kind, word);
        return next;
    }

    // Changes the state of the innermost group, so the stack must not be empty; Word has checked
    // that.
    void Apply(Kw kind, const ControlWord& word) {
        GroupState& g = Top();
        CharState& c = g.chr;
        ParState& p = g.par;
        // A bare \b switches on, as does any non-zero number; \b0 switches off.
        const bool on = !word.hasParam || word.param != 0;
        const int param = word.param;
        switch (kind) {
        case Kw::Plain:
            c = CharState{};
            break;
        case Kw::Bold:
            c.bold = on;
            break;
        case Kw::Italic:
            c.italic = on;
            break;
        case Kw::Underline:
            c.underline = on;
            break;
        case Kw::UnderlineNone:
            c.underline = false;
            break;
        case Kw::Strike:
            c.strike = on;
            break;
        case Kw::Super:
            c.vertical = 1;
            break;
        case Kw::Sub:
            c.vertical = 2;
            break;
        case Kw::NoSuperSub:
            c.vertical = 0;
            break;
        case Kw::Up:
            // Offsets are in half-points, so the default of 6 raises the text by 3 points. \dn
            // stores the same amount as a negative.
            c.offset = word.hasParam ? Clamp(param, 0, MaxHalfPoints) : 6;
            break;
        case Kw::Dn:
            c.offset = -(word.hasParam ? Clamp(param, 0, MaxHalfPoints) : 6);
            break;
        case Kw::Fs:
            // A missing, zero or negative size falls back to the default instead of being clamped
            // to the smallest one.
            c.halfPoints =
                (word.hasParam && param > 0) ? Clamp(param, MinHalfPoints, MaxHalfPoints) : DefaultHalfPoints;
            break;
        case Kw::F:
            if (g.dest == Dest::FontTable) {
                // The name gathered so far belongs to the previous number, so it is stored before
                // the number changes.
                CommitFont();
                fontNumber = param;
                fontEntryDepth = int(stack.size());
            } else {
                c.font = param;
            }
            break;
        case Kw::Cf:
            c.foreground = Clamp(param, 0, MaxTableEntries);
            break;
        case Kw::Highlight:
            c.background = Clamp(param, 0, MaxTableEntries);
            break;
        case Kw::Pard:
            p = ParState{};
            break;
        case Kw::Ql:
            p.align = Align::Left;
            break;
        case Kw::Qc:
            p.align = Align::Center;
            break;
        case Kw::Qr:
            p.align = Align::Right;
            break;
        case Kw::Qj:
            p.align = Align::Justify;
            break;
        case Kw::Li:
            p.left = Clamp(param, -MaxTwips, MaxTwips);
            break;
        case Kw::Ri:
            p.right = Clamp(param, -MaxTwips, MaxTwips);
            break;
        case Kw::Fi:
            p.first = Clamp(param, -MaxTwips, MaxTwips);
            break;
        case Kw::Sb:
            p.before = Clamp(param, 0, MaxTwips);
            break;
        case Kw::Sa:
            p.after = Clamp(param, 0, MaxTwips);
            break;
        case Kw::Deff:
            // Just the number is kept. It is looked up when a format is built, so \deff may come
            // before the font table.
            tables.defaultFont = param;
            break;
        case Kw::Uc:
            g.uc = Clamp(param, 0, MaxSkipCount);
            break;
        case Kw::FontTable:
            // Accepted in a nested group alone: set on the document's own group, it would send all
            // the following body text into font names.
            if (stack.size() > 1)
                g.dest = Dest::FontTable;
            break;
        case Kw::ColorTable:
            if (stack.size() > 1) {
                g.dest = Dest::ColorTable;
                // The component words act outside a colour table too, so what they left behind is
                // cleared before the first entry.
                colourSet = false;
                colour = 0;
            }
            break;
        case Kw::Red:
            // Each component word replaces its own channel and keeps the other two, so their order
            // doesn't matter. \red255\green128\blue0 builds 0xFF8000, stored at the next
            // semicolon.
            colour = qRgb(Clamp(param, 0, 255), qGreen(colour), qBlue(colour));
            colourSet = true;
            break;
        case Kw::Green:
            colour = qRgb(qRed(colour), Clamp(param, 0, 255), qBlue(colour));
            colourSet = true;
            break;
        case Kw::Blue:
            colour = qRgb(qRed(colour), qGreen(colour), Clamp(param, 0, 255));
            colourSet = true;
            break;
        default:
            break;
        }
    }

    void CommitFont() {
        // A surrogate without its pair is no character; the writer could not state it either.
        QString name;
        // Complete surrogate pairs are copied as two units, and a lone half is left out.
        for (qsizetype i = 0; i < fontName.size(); ++i) {
            const QChar ch = fontName[i];
            if (ch.isHighSurrogate() && i + 1 < fontName.size() && fontName[i + 1].isLowSurrogate()) {
                name += ch;
                name += fontName[++i];
            } else if (!ch.isSurrogate()) {
                name += ch;
            }
        }
        name = name.trimmed();
        // Clearing the name makes a repeated call store nothing, which matters because a
        // semicolon, the next \f and the end of the group can each commit the same entry. The
        // first name given to a number wins.
        fontName.clear();
        if (!name.isEmpty() && !tables.fonts.contains(fontNumber) && tables.fonts.size() < MaxTableEntries)
            tables.fonts.insert(fontNumber, name);
    }

    // Takes one decoded character and sends it where the current group's content belongs.
    // Characters outside the outermost group are dropped.
    void Character(QChar ch) {
        if (stack.empty())
            return;
        const Dest dest = Top().dest;
        if (dest == Dest::FontTable) {
            if (ch == u';')
                CommitFont();
            else if (!IsDroppedCharacter(ch.unicode()) && ch != u'\t' && fontName.size() < MaxFontNameLength)
                fontName.append(ch);
            return;
        }
        if (dest == Dest::ColorTable) {
            if (ch == u';' && tables.colours.size() < MaxTableEntries) {
                // An entry without components is the automatic colour. In {\colortbl;\red255;} the
                // first semicolon stores that at index 0, so \cf1 is the red one.
                tables.colours.append(colourSet ? std::optional<QRgb>(colour) : std::nullopt);
                colourSet = false;
                colour = 0;
            }
            return;
        }
        const char16_t u = ch.unicode();
        if (ch.isHighSurrogate()) {
            // Held back until the next character shows whether its other half follows.
            highSurrogate = ch;
            return;
        }
        if (ch.isLowSurrogate()) {
            if (!highSurrogate.isNull()) {
                Emit(highSurrogate);
                Emit(ch);
            }
            highSurrogate = QChar();
            return;
        }
        // An ordinary character after a high surrogate means the pair will not come, so the half
        // is forgotten.
        highSurrogate = QChar();
        if (IsDroppedCharacter(u))
            return;
        // A paragraph separator inside text would split the block behind the parser's back.
        Emit(u == 0x2029 ? QChar(0x2028) : ch);
    }

    // Printable characters that need no check of their own.
    static bool IsPlainText(QChar c) {
        const char16_t u = c.unicode();
        // Controls, the range 0x7F to 0x9F and everything above 0xFF are left to Character, which
        // does the surrogate and separator checks.
        return (u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}') || (u >= 0xA0 && u <= 0xFF);
    }

    void EmitSpan(QStringView text) {
        BeginContent();
        const CharState& chr = Top().chr;
        if (!(chr == runState)) {
            // The gathered text goes out under the old state before the new one is noted.
            // Neighbouring groups with equal formatting, as in {\b a}{\b b}, reach the sink as one
            // run.
            Flush();
            runState = chr;
        }
        run.append(text);
    }

    void Emit(QChar ch) {
        BeginContent();
        const CharState& chr = Top().chr;
        if (!(chr == runState)) {
            Flush();
            runState = chr;
        }
        run.append(ch);
    }

    void Flush() {
        if (!run.isEmpty()) {
            sink.Text(run, runState);
            run.clear();
        }
    }

    // Opens the paragraph that the last paragraph mark promised. Waiting for content keeps a final
    // \par from leaving an empty paragraph at the end.
    void BeginContent() {
        if (parPending) {
            sink.NewParagraph();
            parPending = false;
        }
    }

    void Paragraph() {
        // A paragraph mark inside a font or colour table is not part of the text.
        if (stack.empty() || Top().dest != Dest::Text)
            return;
        highSurrogate = QChar();
        // The text has to reach the sink before its paragraph is ended. BeginContent then matters
        // for an empty paragraph: in \par\par the second mark opens the paragraph it closes.
        Flush();
        BeginContent();
        sink.EndParagraph(Top().par, Top().chr);
        parPending = true;
    }

    void Finish() {
        Flush();
        // The paragraph mark after the last paragraph closes it; it does not open an empty one.
        if (!parPending) {
            // The outermost group's saved state serves when the document closed properly; text
            // that ends with groups still open uses the innermost one.
            const GroupState& last = stack.empty() ? closing : Top();
            sink.EndParagraph(last.par, last.chr);
        }
    }

    const QString& s;
    RtfSink& sink;
    RtfTables tables;
    // Empty before the first opening brace and after the outermost group has closed.
    std::vector<GroupState> stack;
    GroupState closing; // the document group's state as it closed
    // Open groups beyond the depth cap, which have no entry on the stack.
    int excess = 0;
    bool groupStart = false;
    int skipCount = 0;
    QString run;
    // The formatting of all the text in run.
    CharState runState;
    // A paragraph has ended and the next one is not open yet.
    bool parPending = false;
    QChar highSurrogate;
    int fontNumber = 0;
    // The stack size at the \f of the current font entry. In {\fonttbl{\f0 Arial;}} it is 3, so a
    // group inside the name, at depth 4, closes without ending the entry.
    int fontEntryDepth = 0;
    QString fontName;
    QRgb colour = 0;
    // Tells an entry that states black from one that states nothing, as colour is 0 in both.
    bool colourSet = false;
};

// Writes at a cursor in the last block. Formats are built from the parser's tables, so SetTables
// must be called before text or a paragraph end arrives.
class DocumentSink : public RtfSink {
public:
    // One edit block, so the document reports and lays out the change once instead of per run.
    explicit DocumentSink(QTextDocument& document) : cursor(&document) { cursor.beginEditBlock(); }
    ~DocumentSink() override { cursor.endEditBlock(); }
    void SetTables(const RtfTables* t) { tables = t; }

    void Text(const QString& text, const CharState& chr) override { cursor.insertText(text, Format(chr)); }
    void EndParagraph(const ParState& par, const CharState& chr) override {
        QTextBlockFormat block;
        block.setAlignment(par.align == Align::Center    ? Qt::AlignHCenter
                           : par.align == Align::Right   ? Qt::AlignRight
                           : par.align == Align::Justify ? Qt::AlignJustify
                                                         : Qt::AlignLeft);
        block.setLeftMargin(qreal(par.left) / TwipsPerPixel);
        block.setRightMargin(qreal(par.right) / TwipsPerPixel);
        block.setTextIndent(qreal(par.first) / TwipsPerPixel);
        block.setTopMargin(qreal(par.before) / TwipsPerPixel);
        block.setBottomMargin(qreal(par.after) / TwipsPerPixel);
        // RTF's paragraph properties are those in force at the paragraph mark, so the block is
        // formatted when it ends. This also replaces the format a new block takes over from the
        // one before it.
        cursor.setBlockFormat(block);
        // Gives an empty paragraph its font and thereby its height.
        cursor.setBlockCharFormat(Format(chr));
    }
    void NewParagraph() override { cursor.insertBlock(); }

private:
    QTextCharFormat Format(const CharState& c) {
        // One format is remembered, so a paragraph end in the same state as the text before it
        // builds nothing new.
        if (cached && c == cachedState)
            return cachedFormat;
        QTextCharFormat f;
        // A negative number means that no font was chosen. A number that is not in the table
        // leaves the family unset.
        const int font = c.font >= 0 ? c.font : tables->defaultFont;
        const auto it = tables->fonts.constFind(font);
        if (it != tables->fonts.constEnd())
            f.setFontFamilies({*it});
        // Sizes are held in half-points: 24 gives 12 points.
        const qreal points = c.halfPoints / 2.0;
        f.setFontPointSize(points);
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        f.setVerticalAlignment(c.vertical == 1   ? QTextCharFormat::AlignSuperScript
                               : c.vertical == 2 ? QTextCharFormat::AlignSubScript
                                                 : QTextCharFormat::AlignNormal);
        if (c.offset != 0)
            SetCharacterOffset(f, c.offset * 10, points);
        // The automatic colour and an index outside the table both set no colour, so the
        // document's own applies.
        if (const std::optional<QRgb> rgb = Colour(c.foreground))
            f.setForeground(QColor(*rgb));
        if (const std::optional<QRgb> rgb = Colour(c.background))
            f.setBackground(QColor(*rgb));
        cached = true;
        cachedState = c;
        cachedFormat = f;
        return f;
    }

    std::optional<QRgb> Colour(int index) const {
        if (index < 0 || index >= tables->colours.size())
            return std::nullopt;
        return tables->colours[index];
    }

    QTextCursor cursor;
    const RtfTables* tables = nullptr;
    bool cached = false;
    CharState cachedState;
    QTextCharFormat cachedFormat;
};

// Ignores all formatting. Line breaks are written when a further paragraph opens, so the text
// doesn't end with one for the last paragraph mark.
class PlainSink : public RtfSink {
public:
    void Text(const QString& text, const CharState&) override { out += text; }
    void EndParagraph(const ParState&, const CharState&) override {}
    void NewParagraph() override { out += QStringLiteral("\r\n"); }
    QString out;
};

} // namespace

bool IsRtf(const QString& text) {
    // The signature must be at the very start; even a leading space makes the text count as plain.
    return text.startsWith(QLatin1String("{\\rtf"));
}

// The document is left untouched when the signature is missing. Once it is there the result is
// true, and text that breaks off gives what was read up to that point.
bool ReadRtf(const QString& rtf, QTextDocument& document, QString* error) {
    if (!IsRtf(rtf)) {
        if (error)
            *error = QStringLiteral("Teksti ei ole RTF-muotoinen.");
        return false;
    }
    const bool undo = document.isUndoRedoEnabled();
    // Turning undo off also clears the undo history, so the load can't be undone into the former
    // content. The earlier setting is put back at the end.
    document.setUndoRedoEnabled(false);
    document.clear();
    DocumentSink sink(document);
    RtfParser parser(rtf, sink);
    // The pointer is to the parser's own tables, so fonts and colours read during Run are visible
    // to the sink at once.
    sink.SetTables(&parser.Tables());
    parser.Run();
    document.setUndoRedoEnabled(undo);
    return true;
}

// Gives paragraphs and line breaks the same CR LF form as RtfPlainText.
QString DocumentPlainText(const QTextDocument& document) {
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            out += QStringLiteral("\r\n");
        const QString text = block.text();
        for (const QChar ch : text) {
            if (ch.unicode() == 0x2028)
                out += QStringLiteral("\r\n");
            else if (ch.unicode() != 0xFFFC)
                out += ch;
        }
    }
    return out;
}

// Text that is not RTF comes back unchanged, so callers may pass either kind.
QString RtfPlainText(const QString& rtf) {
    if (!IsRtf(rtf))
        return rtf;
    PlainSink sink;
    RtfParser parser(rtf, sink);
    parser.Run();
    // \line arrives as 0x2028 and becomes a normal line break here, after the parse.
    sink.out.replace(QChar(0x2028), QStringLiteral("\r\n"));
    return sink.out;
}

// Twips, positive for raised text and negative for lowered; 0 when the format has no offset.
int CharacterOffset(const QTextCharFormat& format) {
    return format.intProperty(CharacterOffsetProperty);
}

// Keeps the offset twice: in twips as the exact value to read back, and as the baseline shift that
// Qt draws with. Both are set or cleared together.
void SetCharacterOffset(QTextCharFormat& format, int twips, qreal pointSize) {
    if (twips == 0) {
        format.clearProperty(CharacterOffsetProperty);
        format.clearProperty(QTextFormat::TextBaselineOffset);
        return;
    }
    format.setProperty(CharacterOffsetProperty, twips);
    // Qt wants a percentage of the font size: 60 twips are 3 points, which at 12 points is 25.
    // Without a positive size the shift is 0, though the twips are still kept.
    format.setBaselineOffset(pointSize > 0 ? twips / 20.0 / pointSize * 100.0 : 0.0);
}

} // namespace platform
