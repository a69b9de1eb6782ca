/*
 * Finds string literals in QML source that stand bare where a property shows text, rather than
 * inside a call such as qsTr(). The source is first cut into a full token list, because the second
 * pass looks both back and ahead. That pass walks the list once with a stack of frames, each
 * remembering the property its values belong to, and showsText() decides by name whether that
 * property counts. It works from brackets, names and line breaks and does not parse the grammar,
 * so malformed QML gives a result and no error.
 */
#include "qmltextscanner.h"

#include <QtCore/QSet>

#include <algorithm>

namespace vardix::qmltexts {

namespace {

enum class TokenKind { Name, String, Number, Punct, Regex };

struct Token {
    TokenKind kind = TokenKind::Punct;
    QString text;  // as written; for strings, their value with escapes resolved
    int line = 0;  // where the token starts
    // Differs from line when a template literal or a backslash-continued string spans lines.
    // Scanner::step() compares the next token's line with this one, so such a literal does not
    // itself look like a statement's end.
    int endLine = 0;
};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || c.isDigit();
}

// These words read as names but are not values. After one, a slash starts a regular expression and
// a bracket is neither a call nor a subscript, as in `return /x/` or `return ["a"]`.
bool isKeyword(QStringView name)
{
    static const QSet<QString> keywords{
        QStringLiteral("if"),     QStringLiteral("for"),    QStringLiteral("while"),  QStringLiteral("switch"),
        QStringLiteral("catch"),  QStringLiteral("return"), QStringLiteral("typeof"), QStringLiteral("in"),
        QStringLiteral("of"),     QStringLiteral("case"),   QStringLiteral("new"),    QStringLiteral("delete"),
        QStringLiteral("void"),   QStringLiteral("else"),   QStringLiteral("do"),     QStringLiteral("try"),
        QStringLiteral("finally"), QStringLiteral("function"), QStringLiteral("throw"), QStringLiteral("instanceof")};
    return keywords.contains(name.toString());
}

QStringView lastSegment(QStringView name)
{
    // Without a dot lastIndexOf() gives -1, so mid(0) returns the whole name.
    return name.mid(name.lastIndexOf(u'.') + 1);
}

// Splits QML into tokens, dropping comments and white space. Dotted names such as
// `ToolTip.text` stay one token; string and template literals carry their value.
class Tokenizer
{
public:
    explicit Tokenizer(QStringView source)
        : m_source(source)
    {
    }

    QList<Token> tokens()
    {
        QList<Token> tokens;
        while (skipSpaceAndComments()) {
            Token token;
            token.line = m_line;
            const QChar c = m_source[m_at];
            if (isNameStart(c)) {
                token.kind = TokenKind::Name;
                token.text = readName();
            } else if (c.isDigit()) {
                token.kind = TokenKind::Number;
                token.text = readWhile([](QChar d) { return isNamePart(d) || d == u'.'; });
            } else if (c == u'"' || c == u'\'') {
                token.kind = TokenKind::String;
                token.text = readString(c);
            } else if (c == u'`') {
                token.kind = TokenKind::String;
                token.text = readTemplate();
            } else if (c == u'/' && regexMayStart(tokens)) {
                // The tokens read so far decide this: in `width / 2` the slash follows a name and
                // falls through to readPunct().
                token.kind = TokenKind::Regex;
                token.text = readRegex();
            } else {
                token.kind = TokenKind::Punct;
                token.text = readPunct();
            }
            token.endLine = m_line;
            tokens.append(token);
        }
        return tokens;
    }

private:
    // Past the end this gives a null character, which matches no delimiter and is no letter, so
    // lookahead needs no bounds check of its own.
    QChar at(qsizetype offset = 0) const
    {
        return m_at + offset < m_source.size() ? m_source[m_at + offset] : QChar();
    }

    // Line counting happens here, so characters must be consumed through this method or later
    // tokens report wrong lines. It does not check for the end; the caller must know that a
    // character is left.
    QChar take()
    {
        const QChar c = m_source[m_at++];
        if (c == u'\n')
            ++m_line;
        return c;
    }

    // Whether a token follows.
    bool skipSpaceAndComments()
    {
        while (m_at < m_source.size()) {
            if (at().isSpace()) {
                take();
            } else if (at() == u'/' && at(1) == u'/') {
                // The newline is left for the white space branch, where take() counts it.
                while (m_at < m_source.size() && at() != u'\n')
                    take();
            } else if (at() == u'/' && at(1) == u'*') {
                take();
                take();
                while (m_at < m_source.size() && !(at() == u'*' && at(1) == u'/'))
                    take();
                if (m_at < m_source.size()) {
                    take();
                    take();
                }
            } else {
                return true;
            }
        }
        return false;
    }

    template <typename Predicate>
    QString readWhile(Predicate predicate)
    {
        QString read;
        while (m_at < m_source.size() && predicate(at()))
            read.append(take());
        return read;
    }

    QString readName()
    {
        QString name = readWhile(isNamePart);
        // A dot joins only when a name follows it. `ToolTip.text` becomes one token, while the
        // dots of `...items` stay punctuation.
        while (at() == u'.' && isNameStart(at(1))) {
            name.append(take());
            name.append(readWhile(isNamePart));
        }
        return name;
    }

    // The character an escape stands for; the backslash is already taken.
    QString readEscape()
    {
        if (m_at >= m_source.size())
            return {};
        const QChar c = take();
        const auto hexDigits = [this](int count) {
            QString digits;
            while (digits.size() < count && m_at < m_source.size() && isxdigit(at().unicode()))
                digits.append(take());
            return digits;
        };
        switch (c.unicode()) {
        case 'n':
            return QStringLiteral("\n");
        case 't':
            return QStringLiteral("\t");
        case 'r':
            return QStringLiteral("\r");
        case '\n':
            // An escaped line break continues the string on the next line and adds nothing to its
            // value.
            return {};
        case 'x':
            return QString(QChar(hexDigits(2).toUShort(nullptr, 16)));
        case 'u': {
            if (at() != u'{')
                return QString(QChar(hexDigits(4).toUShort(nullptr, 16)));
            take();
            const char32_t codePoint = readWhile([](QChar d) { return d != u'}'; }).toUInt(nullptr, 16);
            if (m_at < m_source.size())
                take();
            return QString::fromUcs4(&codePoint, 1);
        }
        default:
            // Quotes and backslashes stand for themselves. As they are consumed here, an escaped
            // quote does not end the string in readString().
            return QString(c);
        }
    }

    QString readString(QChar quote)
    {
        take();
        QString value;
        // Stopping at a bare line break limits an unclosed quote to its own line, so the lines
        // below are still tokenized normally.
        while (m_at < m_source.size() && at() != quote && at() != u'\n') {
            const QChar c = take();
            value.append(c == u'\\' ? readEscape() : QString(c));
        }
        if (at() == quote)
            take();
        return value;
    }

    // A template literal's text, its substitutions left out.
    QString readTemplate()
    {
        take();
        QString value;
        while (m_at < m_source.size() && at() != u'`') {
            const QChar c = take();
            if (c == u'\\') {
                value.append(readEscape());
            } else if (c == u'$' && at() == u'{') {
                // The opening brace is still unread, so the first pass raises the depth to 1,
                // hence do-while. In `${f({a: 1})}` the depth goes 1, 2, 1, 0 and the loop ends at
                // the outer brace.
                int depth = 0;
                do {
                    const QChar inner = take();
                    depth += inner == u'{' ? 1 : inner == u'}' ? -1 : 0;
                } while (depth > 0 && m_at < m_source.size());
            } else {
                value.append(c);
            }
        }
        if (m_at < m_source.size())
            take();
        return value;
    }

    // A slash starts a regular expression where a value is expected, not after one.
    static bool regexMayStart(const QList<Token> &before)
    {
        if (before.isEmpty())
            return true;
        const Token &last = before.last();
        switch (last.kind) {
        case TokenKind::Name:
            return isKeyword(last.text);
        case TokenKind::Punct:
            return last.text != u")" && last.text != u"]" && last.text != u"}";
        default:
            return false;
        }
    }

    // A slash inside a character class does not end the expression: `/[/]"/g` is read whole, and
    // its quote does not start a string. The final readWhile() takes the flags.
    QString readRegex()
    {
        QString regex(take());
        bool inClass = false;
        while (m_at < m_source.size() && at() != u'\n') {
            const QChar c = take();
            regex.append(c);
            if (c == u'\\' && m_at < m_source.size())
                regex.append(take());
            else if (c == u'[')
                inClass = true;
            else if (c == u']')
                inClass = false;
            else if (c == u'/' && !inClass)
                break;
        }
        return regex + readWhile(isNamePart);
    }

    QString readPunct()
    {
        // The first match wins, so a longer operator must come before its own prefix, `===` before
        // `==`. Whole operators matter to Scanner: `title == x` must not look like an assignment
        // to title.
        static const QStringList longest{QStringLiteral("==="), QStringLiteral("!=="), QStringLiteral("..."),
                                         QStringLiteral("=="),  QStringLiteral("!="),  QStringLiteral("=>"),
                                         QStringLiteral("&&"),  QStringLiteral("||"),  QStringLiteral("??"),
                                         QStringLiteral("<="),  QStringLiteral(">="),  QStringLiteral("++"),
                                         QStringLiteral("--"),  QStringLiteral("+="),  QStringLiteral("-="),
                                         QStringLiteral("*="),  QStringLiteral("/="),  QStringLiteral("?.")};
        for (const QString &punct : longest) {
            if (m_source.mid(m_at).startsWith(punct)) {
                for (qsizetype i = 0; i < punct.size(); ++i)
                    take();
                return punct;
            }
        }
        return QString(take());
    }

    QStringView m_source;
    qsizetype m_at = 0;
    int m_line = 1;
};

// The kind is checked as well as the text, because a string literal whose value is ")" would
// otherwise close a frame.
bool isOneOf(const Token &token, std::initializer_list<QStringView> texts)
{
    return token.kind == TokenKind::Punct && std::find(texts.begin(), texts.end(), token.text) != texts.end();
}

bool isName(const Token &token, QStringView name)
{
    return token.kind == TokenKind::Name && token.text == name;
}

bool isComparison(const Token &token)
{
    return isOneOf(token, {u"==", u"===", u"!=", u"!=="});
}

// Walks the tokens keeping, for each open bracket, which property the values inside
// it belong to; a literal found where that property shows text is a bare text.
class Scanner
{
public:
    explicit Scanner(QList<Token> tokens)
        : m_tokens(std::move(tokens))
    {
    }

    QList<BareText> bareTexts()
    {
        // The document itself counts as a QML object, so imports and the root type are tried as
        // members. This frame is never popped, which keeps top() valid.
        m_frames = {frameOf(FrameKind::QmlObject)};
        // step() may move m_at forward itself when it takes a member's key; the increment then
        // goes on to the value.
        for (m_at = 0; m_at < m_tokens.size(); ++m_at)
            step();
        return m_found;
    }

private:
    enum class FrameKind { QmlObject, ObjectLiteral, Block, Array, Group, Call, Subscript };

    struct Frame {
        FrameKind kind = FrameKind::QmlObject;
        QString key;          // the property the values here belong to
        QString inheritedKey; // a block's key between its assignments
        bool exempt = false;  // values here are not shown (function arguments, subscripts)
        // Starts true so that the first token in a new frame is tried as a key. Only QML objects
        // and object literals read keys; other frames just clear it.
        bool atMemberStart = true;
    };

    static Frame frameOf(FrameKind kind, const QString &key = {}, bool exempt = false)
    {
        Frame frame;
        frame.kind = kind;
        frame.key = key;
        frame.inheritedKey = key;
        frame.exempt = exempt;
        return frame;
    }

    // Outside the list this returns an empty punctuation token, which matches none of the texts
    // compared here, so callers can look around freely at both ends.
    const Token &token(qsizetype offset = 0) const
    {
        static const Token none;
        const qsizetype index = m_at + offset;
        return index >= 0 && index < m_tokens.size() ? m_tokens[index] : none;
    }

    Frame &top() { return m_frames.last(); }
    const Frame &top() const { return m_frames.last(); }

    void step()
    {
        // Must run before the token is handled, so that a member on a new line does not inherit
        // the previous member's key.
        if (m_at > 0 && token().line > token(-1).endLine && !continuesLine())
            endStatement();
        if (top().atMemberStart && readMemberKey())
            return;
        top().atMemberStart = false;

        const Token &current = token();
        // Only assignments to text properties change the key. With `label.text = "Go"` in a
        // handler the key becomes label.text and "Go" is reported.
        if (current.kind == TokenKind::Name && isOneOf(token(1), {u"=", u"+="}) && showsText(current.text)) {
            top().key = current.text;
        } else if (current.kind == TokenKind::String) {
            checkLiteral();
        } else if (isOneOf(current, {u"(", u"[", u"{"})) {
            open();
        } else if (isOneOf(current, {u")", u"]", u"}"})) {
            // A surplus closing bracket is ignored, as removing the last frame would leave top()
            // nothing to return.
            if (m_frames.size() > 1)
                m_frames.removeLast();
        } else if (isOneOf(current, {u";"})) {
            endStatement();
        } else if (isOneOf(current, {u","}) && top().kind == FrameKind::ObjectLiteral) {
            // Each entry has its own key: in `{ text: "Go", id: "start" }` only "Go" is reported.
            // In arrays and calls a comma leaves the key alone.
            top().key.clear();
            top().atMemberStart = true;
        }
    }

    // A line break ends a statement unless the expression visibly goes on.
    bool continuesLine() const
    {
        const Token &last = token(-1);
        const Token &next = token();
        // Closing brackets, semicolons, ++ and -- can end a statement; other punctuation expects
        // more. After `text: ok` a next line `? "Yes"` continues through nextGoesOn, so "Yes"
        // still belongs to text.
        const bool lastLeadsOn = last.kind == TokenKind::Punct && !isOneOf(last, {u")", u"]", u"}", u";", u"++", u"--"});
        const bool nextGoesOn = isOneOf(next, {u"+", u"-", u"*", u"/", u"%", u"?", u":", u".", u"?.", u"&&", u"||",
                                               u"??", u"==", u"===", u"!=", u"!==", u"<", u">", u"<=", u">=", u"&",
                                               u"|", u"^"});
        return lastLeadsOn || nextGoesOn;
    }

    // Acts on the innermost frame only. Inside parentheses, arrays, calls and object literals it
    // does nothing, so a value spread over lines there keeps its key.
    void endStatement()
    {
        Frame &frame = top();
        if (frame.kind == FrameKind::QmlObject) {
            frame.key.clear();
            frame.atMemberStart = true;
        } else if (frame.kind == FrameKind::Block) {
            // In `onClicked: { a.text = "Go"; b = "id" }` the semicolon takes the key from a.text
            // back to onClicked, so "id" is not reported.
            frame.key = frame.inheritedKey;
        }
    }

    // At the start of a QML member or of an object literal's entry: takes `name:` or
    // `[readonly|required|default] property <type> name:` as the key of what follows.
    bool readMemberKey()
    {
        if (top().kind == FrameKind::ObjectLiteral) {
            // Keys may be quoted. Taking the key here also keeps a quoted key from being checked
            // as a literal.
            if ((token().kind == TokenKind::Name || token().kind == TokenKind::String) && isOneOf(token(1), {u":"})) {
                top().key = token().text;
                top().atMemberStart = false;
                ++m_at;
                return true;
            }
            return false;
        }
        if (top().kind != FrameKind::QmlObject)
            return false;
        // Recorded even when no key is found, because opensQmlObject() uses it to recognise `font
        // {`.
        m_memberStart = m_at;
        qsizetype offset = 0;
        while (isName(token(offset), u"readonly") || isName(token(offset), u"required") || isName(token(offset), u"default"))
            ++offset;
        if (isName(token(offset), u"property")) {
            ++offset; // the type, a list's as list<Type>
            // For `property list<Item> rows:` the offset goes from `list` (1) to `>` (4), and the
            // step below reaches `rows` (5). For `property string title:` it goes from 1 to 2.
            if (isOneOf(token(offset + 1), {u"<"}))
                offset += 3;
            ++offset;
        }
        if (token(offset).kind != TokenKind::Name || !isOneOf(token(offset + 1), {u":"}))
            return false;
        top().key = token(offset).text;
        top().atMemberStart = false;
        // Leaves m_at on the colon; the loop in bareTexts() then steps to the value.
        m_at += offset + 1;
        return true;
    }

    // Chooses the new frame from the token before the bracket. By default it is a group that
    // passes on the outer key and exemption, as in `text: ("a" + b)`.
    void open()
    {
        const Token &before = token(-1);
        const Frame &outer = top();
        Frame frame = frameOf(FrameKind::Group, outer.key, outer.exempt);
        const bool afterValue = (before.kind == TokenKind::Name && !isKeyword(before.text))
                                || isOneOf(before, {u")", u"]"});
        if (token().text == u"(") {
            if (afterValue) {
                // What a function is given is not shown, except what fills a text's placeholders.
                frame.kind = FrameKind::Call;
                // In `text: qsTr("%1 laps").arg("many")` the first literal is exempt and "many" is
                // reported. An arg() inside an exempt call stays exempt.
                frame.exempt = lastSegment(before.text) != u"arg" || outer.exempt;
            }
        } else if (token().text == u"[") {
            frame.kind = afterValue ? FrameKind::Subscript : FrameKind::Array;
            // An index such as `names["title"]` is a lookup key, not shown text. A plain array
            // keeps the outer key, so the entries of `model: ["A", "B"]` are reported.
            frame.exempt = frame.exempt || afterValue;
        } else if (opensQmlObject()) {
            frame = frameOf(FrameKind::QmlObject);
        } else if (isOneOf(before, {u")", u"=>", u";", u"{", u"}"}) || isName(before, u"else") || isName(before, u"do")
                   || isName(before, u"try") || isName(before, u"finally")
                   || (isOneOf(before, {u":"}) && outer.kind == FrameKind::QmlObject)) {
            // A function handed to a call still runs code that may set texts.
            const QString key = outer.exempt ? QString() : outer.key;
            // In `run(() => { label.text = "Go"; log = "x" })` the block starts with no key and no
            // exemption, so "Go" is reported and "x" is not.
            frame = frameOf(FrameKind::Block, key);
        } else {
            // Starts without the outer exemption, so `show({ text: "Go" })` is reported although
            // it is an argument.
            frame = frameOf(FrameKind::ObjectLiteral);
        }
        // Must stay last: appending may reallocate the list, after which the reference `outer` is
        // no longer valid.
        m_frames.append(frame);
    }

    // `Type {`, `Behavior on x {`, or a grouped property such as `font {` as a member.
    bool opensQmlObject() const
    {
        const Token &before = token(-1);
        if (before.kind != TokenKind::Name)
            return false;
        // A name token has at least one character after its last dot, so front() always has
        // something to read. `Controls.Button {` counts by its last segment.
        return lastSegment(before.text).front().isUpper() || isName(token(-2), u"on")
               || (top().kind == FrameKind::QmlObject && m_memberStart == m_at - 1);
    }

    void checkLiteral()
    {
        const Frame &frame = top();
        const Token &literal = token();
        if (frame.exempt || !showsText(frame.key))
            return;
        // Values without a letter, such as "", "--" or "%1", have nothing to translate, while "%1
        // km" is kept.
        if (std::none_of(literal.text.cbegin(), literal.text.cend(), [](QChar c) { return c.isLetter(); }))
            return;
        // Literals that are only compared are not shown: in `text: mode === "race" ? "Go" : ""`
        // "race" is skipped and "Go" reported.
        if (isComparison(token(-1)) || isComparison(token(1)) || isName(token(-1), u"case") || isName(token(1), u"in"))
            return;
        m_found.append({literal.line, frame.key, literal.text});
    }

    QList<Token> m_tokens;
    QList<Frame> m_frames;
    QList<BareText> m_found;
    qsizetype m_at = 0;
    // One value is shared by all frames and overwritten at each member tried, so it is meaningful
    // only right after readMemberKey().
    qsizetype m_memberStart = -1;
};

} // namespace

// Compares the last segment without regard to case, so `ToolTip.text` and `placeholderText` both
// match by ending. The second set must match whole: `model` counts, `viewModel` does not. An empty
// name gives false, which is how a cleared key turns reporting off.
bool showsText(QStringView property)
{
    const QString name = lastSegment(property).toString().toLower();
    static const QStringList endings{QStringLiteral("text"),    QStringLiteral("label"),   QStringLiteral("title"),
                                     QStringLiteral("message"), QStringLiteral("tooltip"), QStringLiteral("heading")};
    static const QSet<QString> names{QStringLiteral("description"), QStringLiteral("caption"),
                                     QStringLiteral("namefilters"), QStringLiteral("model")};
    return names.contains(name)
           || std::any_of(endings.cbegin(), endings.cend(), [&name](const QString &ending) { return name.endsWith(ending); });
}

// Results come in source order. Tokenizer and Scanner keep their position and findings between
// calls, so a fresh pair is made for each source.
QList<BareText> bareTexts(QStringView qml)
{
    return Scanner(Tokenizer(qml).tokens()).bareTexts();
}

} // namespace vardix::qmltexts
