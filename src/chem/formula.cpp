// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/formula.h"

#include "chem/elements.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Turns the text of one formula into composition, body, parts and state, or into its first fault
// and where that lies. Parse drives a recursive descent: Unit reads one hydrate part, Sequence
// walks its elements and groups, and Group calls Sequence again for what it encloses, while
// Multiply and AddAtoms apply the counts on the way back out. The reading methods share the
// cursor, the first error and the list of parts; when one returns false a fault is recorded and
// its caller must stop at once. SpokenFormula parses the text afresh and words the parts it gets.
constexpr char32_t MiddleDot = U'\u00B7';
constexpr char32_t SubscriptZero = U'\u2080';

// Both signs are equal on input; Parse writes either one as the middle dot in Body and Parts, so
// later code has a single form to look for.
bool IsHydrateDot(char32_t c)
{
    return c == MiddleDot || c == U'*';
}

// The digit 0..9 of a plain or a subscript digit, or -1.
int DigitOf(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    // The subscript digits U+2080 to U+2089 stand in a row as the plain ones do, so one
    // subtraction gives the value: U+2084 gives 4.
    if (c >= SubscriptZero && c <= SubscriptZero + 9)
        return int(c - SubscriptZero);
    return -1;
}

// ASCII only, so an accented or Cyrillic capital ends up as an unexpected character instead of
// starting a symbol. Element's cast of letters to char depends on this range and on that of
// IsLower.
bool IsUpper(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

bool IsLower(char32_t c)
{
    return c >= U'a' && c <= U'z';
}

QString CharacterText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The name of a character that does not show, or shows as a blank, as pasted text brings them;
// empty for one that shows. Its code follows the name, so that it can be looked up.
QString InvisibleCharacterName(char32_t c)
{
    // Padded to the usual four hex digits: 0xAD becomes "U+00AD".
    const QString code = QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    switch (c) {
    case U'\u00A0': return QCoreApplication::translate("Formula", "a no-break space (%1)").arg(code);
    case U'\u202F': return QCoreApplication::translate("Formula", "a narrow no-break space (%1)").arg(code);
    case U'\u200B': return QCoreApplication::translate("Formula", "a zero-width space (%1)").arg(code);
    case U'\uFEFF': return QCoreApplication::translate("Formula", "a zero-width no-break space (%1)").arg(code);
    case U'\u00AD': return QCoreApplication::translate("Formula", "a soft hyphen (%1)").arg(code);
    default: break;
    }
    // Catches what the switch does not name, such as thin spaces, direction marks and line breaks.
    // The switch has to come first, since its characters would otherwise get this vaguer text too.
    const QChar::Category category = QChar::category(c);
    if (QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control)
        return QCoreApplication::translate("Formula", "an invisible character (%1)").arg(code);
    return {};
}

// The fault of a character that has no place in a formula, naming one that does not show.
QString UnexpectedCharacter(char32_t c)
{
    // Tried first because quoting such a character in the message below would seem to quote
    // nothing.
    if (const QString invisible = InvisibleCharacterName(c); !invisible.isEmpty())
        return QCoreApplication::translate("Formula", "%1, which does not show: delete it, or type a plain blank").arg(invisible);
    return QCoreApplication::translate("Formula", "unexpected character %1").arg(CharacterText(c));
}

// Adds to the entry the element already has, or appends a new one, so an element occurs once in a
// composition and keeps the place of its first appearance. A count beyond MaxAtomsPerElement is
// clamped to fit an int and reported through tooMany, which is set but never cleared here, so one
// flag can gather a whole loop of calls.
void AddAtoms(TComposition& into, int number, long long count, bool& tooMany)
{
    for (TElementCount& e : into) {
        if (e.Number == number) {
            const long long sum = e.Count + count;
            tooMany = tooMany || sum > MaxAtomsPerElement;
            e.Count = int(std::min<long long>(sum, MaxAtomsPerElement));
            return;
        }
    }
    tooMany = tooMany || count > MaxAtomsPerElement;
    into.push_back({number, int(std::min<long long>(count, MaxAtomsPerElement))});
}

// Recursive descent over the code points of one formula; the first fault found ends it.
class FormulaParser {
public:
    // Works on code points so that a character stored as a surrogate pair takes one index;
    // positions in errors then count characters, and a message can quote such a character whole.
    explicit FormulaParser(QStringView text)
    {
        const QList<uint> codePoints = text.toUcs4();
        s.assign(codePoints.begin(), codePoints.end());
    }

    // Good for one call: it moves the parts out and leaves the cursor where reading stopped.
    TFormula Parse();

private:
    std::u32string s;
    std::ptrdiff_t i = 0;
    QString error;
    std::ptrdiff_t errorAt = -1;
    QStringList parts;

    // Past the end this gives U'\0', which is no letter, digit, bracket or dot, so scanning loops
    // stop there without a bounds check of their own. A negative index is not caught; callers pass
    // the cursor or the place after it.
    char32_t At(std::ptrdiff_t k) const { return k < std::ptrdiff_t(s.size()) ? s[k] : U'\0'; }
    bool AtEnd() const { return i >= std::ptrdiff_t(s.size()); }
    // Keeps the first fault, so a later call cannot replace its reason or position. The reason
    // must not be empty, because TFormula::Ok() takes an empty Error for success. Returning false
    // lets a caller report and leave in one statement.
    bool Fail(std::ptrdiff_t at, const QString& reason)
    {
        if (error.isEmpty()) {
            error = reason;
            errorAt = at;
        }
        return false;
    }
    // A state begins with a small letter; one in capitals is taken where it is the whole rest of
    // the formula, as "(G)" or "(AQ)": no element is written G, L or AQ, and a group of sulfur
    // alone at the end, "(S)", is no way to write a formula.
    bool StateStartsHere() const
    {
        if (At(i) != U'(')
            return false;
        // A small letter is enough, even if no valid state follows: "(x)" is then reported by
        // State as an unknown state, not by Sequence as a badly written symbol.
        if (IsLower(At(i + 1)))
            return true;
        const std::ptrdiff_t left = std::ptrdiff_t(s.size()) - i;
        // The capital forms fill three characters, "(G)", or four, "(AQ)", up to the end of the
        // text. In "Ca(OH)2" five are left from the parenthesis, so it is a group; "Fe(CO)" has
        // four left but fails the comparison below.
        if (left != 3 && left != 4)
            return false;
        QString rest;
        for (std::ptrdiff_t k = i + 1; k < std::ptrdiff_t(s.size()); ++k)
            rest += CharacterText(s[std::size_t(k)]);
        rest = rest.toLower();
        return rest == u"s)" || rest == u"l)" || rest == u"g)" || rest == u"aq)";
    }

    // Besides setting the number, this appends a written count to the parts, so it must be called
    // just where the count belongs in their order. Nothing is appended when no count is written.
    bool Count(int& count);
    bool Unit(TComposition& out, bool first);
    bool Sequence(TComposition& out, char32_t closer, int depth);
    bool Element(TComposition& out);
    bool Group(TComposition& out, int depth);
    bool Multiply(TComposition& out, const TComposition& inner, int times, std::ptrdiff_t at);
    bool State(QString& state);
};

// An optional count after an element or group, or before a hydrate's part; 1 when none is written.
bool FormulaParser::Count(int& count)
{
    count = 1;
    if (DigitOf(At(i)) < 0)
        return true;
    const std::ptrdiff_t start = i;
    long long value = 0;
    while (DigitOf(At(i)) >= 0) {
        value = value * 10 + DigitOf(At(i));
        ++i;
        // Checked after each digit, so value never goes beyond 9999 and a long run of digits
        // cannot overflow it.
        if (value > MaxCount)
            return Fail(start, QCoreApplication::translate("Formula", "a count over %1").arg(MaxCount));
    }
    // Looks at the first digit as typed, since value no longer shows a leading zero: "H02" has the
    // value 2 and is refused here, while "H0" gets the message about a count of 0.
    if (DigitOf(s[start]) == 0) {
        if (value == 0)
            return Fail(start, QCoreApplication::translate("Formula", "a count of 0"));
        return Fail(start, QCoreApplication::translate("Formula", "a count that starts with 0 (the letter O typed as a zero?)"));
    }
    count = int(value);
    parts << QString::number(count);
    return true;
}

// Adds inner, taken times over, to out, merging elements that out already holds: P 1 and O 4 taken
// twice add P 2 and O 8. The product is formed in long long before AddAtoms clamps it. The fault
// is put at `at`, the start of the element, group or hydrate part that went over the limit.
bool FormulaParser::Multiply(TComposition& out, const TComposition& inner, int times, std::ptrdiff_t at)
{
    bool tooMany = false;
    for (const TElementCount& e : inner)
        AddAtoms(out, e.Number, static_cast<long long>(e.Count) * times, tooMany);
    if (tooMany)
        return Fail(at, QCoreApplication::translate("Formula", "more than %1 atoms of one element").arg(MaxAtomsPerElement));
    return true;
}

bool FormulaParser::Element(TComposition& out)
{
    // Sequence has already seen a capital here, so it is taken without a test. All small letters
    // after it belong to the same symbol: "CO" is read as C and O, but "Nacl" is looked up whole
    // and is unknown.
    const std::ptrdiff_t start = i++;
    while (IsLower(At(i)))
        ++i;
    // Letters A-Z and a-z only, so the symbol is plain ASCII.
    std::string letters;
    for (std::ptrdiff_t k = start; k < i; ++k)
        letters += char(s[std::size_t(k)]);
    const TElement* element = ElementBySymbol(std::string_view(letters));
    if (!element) {
        const QString symbol = QString::fromLatin1(letters.data(), qsizetype(letters.size()));
        // Asked only after the symbol lookup has failed, so that "Uut" gets the hint to write Nh
        // instead of a bare unknown element.
        if (const TElement* renamed = ElementByOldName(symbol))
            return Fail(start, QCoreApplication::translate("Formula", "%1 is the old name of element %2: write %3")
                                   .arg(symbol)
                                   .arg(renamed->Number)
                                   .arg(QLatin1StringView(renamed->Symbol)));
        return Fail(start, QCoreApplication::translate("Formula", "unknown element %1").arg(symbol));
    }
    // The symbol goes in before Count appends its number, which keeps the parts in reading order.
    parts << QLatin1StringView(element->Symbol);
    int count;
    if (!Count(count))
        return false;
    return Multiply(out, {{element->Number, 1}}, count, start);
}

bool FormulaParser::Group(TComposition& out, int depth)
{
    const std::ptrdiff_t open = i;
    const char32_t opener = s[i++];
    const char32_t closer = opener == U'(' ? U')' : U']';
    // Stops the recursion before it goes deeper, so the stack needed for hostile-looking or
    // careless input stays bounded. The outermost group has depth 0, so 16 nested groups pass and
    // the 17th fails.
    if (depth >= MaxGroupDepth)
        return Fail(open, QCoreApplication::translate("Formula", "groups nested more than %1 deep").arg(MaxGroupDepth));
    parts << CharacterText(opener);
    // The group gathers its atoms apart from out, so that its count multiplies them alone: in
    // K4[Fe(CN)6] the 6 applies to C and N and leaves Fe at 1.
    TComposition inner;
    if (!Sequence(inner, closer, depth + 1))
        return false;
    if (At(i) != closer) {
        if (AtEnd() || IsHydrateDot(At(i)))
            return Fail(open, opener == U'(' ? QCoreApplication::translate("Formula", "unclosed parenthesis") : QCoreApplication::translate("Formula", "unclosed bracket"));
        // Reached by a closing sign of the other kind, as in "Ca(OH]2", and placed at that sign,
        // whereas an unclosed group is placed at its opening one.
        return Fail(i, QCoreApplication::translate("Formula", "%1 closed by %2").arg(CharacterText(opener), CharacterText(At(i))));
    }
    ++i;
    parts << CharacterText(closer);
    int count;
    if (!Count(count))
        return false;
    return Multiply(out, inner, count, open);
}

// Elements and groups up to the end, a hydrate dot, the state, or a closing sign.
bool FormulaParser::Sequence(TComposition& out, char32_t closer, int depth)
{
    // Remembered to tell at the end whether anything was read. Inside a group the opening sign
    // stands just before it, so start - 1 is where the faults of an empty or unclosed group are
    // put.
    const std::ptrdiff_t start = i;
    while (!AtEnd()) {
        const char32_t c = At(i);
        if (IsUpper(c)) {
            if (!Element(out))
                return false;
        } else if (c == U'(' || c == U'[') {
            // A state can stand only outside groups, where closer is 0. It is tested before Group,
            // which would otherwise take the "(s)" of "NaCl(s)" for a group. The cursor stays on
            // the parenthesis for Parse to go on from.
            if (closer == 0 && StateStartsHere())
                break;
            if (!Group(out, depth))
                return false;
        } else if (c == U')' || c == U']') {
            if (closer == 0)
                return Fail(i, c == U')' ? QCoreApplication::translate("Formula", "a closing parenthesis without its opening one")
                                         : QCoreApplication::translate("Formula", "a closing bracket without its opening one"));
            // The sign is not consumed, and may be of the wrong kind; Group compares it with the
            // one it expects.
            break;
        } else if (IsHydrateDot(c)) {
            if (closer != 0)
                return Fail(i, QCoreApplication::translate("Formula", "a hydrate dot inside a group"));
            break;
        } else if (DigitOf(c) >= 0) {
            return Fail(i, QCoreApplication::translate("Formula", "a count that follows no element or group"));
        } else if (IsLower(c)) {
            return Fail(i, QCoreApplication::translate("Formula", "an element symbol must begin with a capital letter"));
        } else if (c == U' ' || c == U'\t') {
            return Fail(i, QCoreApplication::translate("Formula", "a blank inside the formula"));
        } else {
            return Fail(i, UnexpectedCharacter(c));
        }
    }
    // Also reached at top level when a dot or a state comes first, as in "*H2O" or "(s)", because
    // the loop breaks there without having read anything.
    if (i == start) {
        if (closer != 0 && At(i) == closer)
            return Fail(start - 1, QCoreApplication::translate("Formula", "an empty group"));
        if (closer != 0)
            return Fail(start - 1, closer == U')' ? QCoreApplication::translate("Formula", "unclosed parenthesis") : QCoreApplication::translate("Formula", "unclosed bracket"));
        return Fail(start, QCoreApplication::translate("Formula", "no element where the formula should go on"));
    }
    return true;
}

// One part of the formula: the whole of it, or one part of a hydrate with its leading count.
bool FormulaParser::Unit(TComposition& out, bool first)
{
    int times = 1;
    const std::ptrdiff_t start = i;
    if (DigitOf(At(i)) >= 0) {
        if (first)
            return Fail(i, QCoreApplication::translate("Formula", "a count before the formula"));
        if (!Count(times))
            return false;
    }
    // Collected apart so that the leading count reaches the whole part: for the 5H2O of CuSO4·5H2O
    // this holds H 2 and O 1, and Multiply adds H 10 and O 5, which brings O from 4 to 9.
    TComposition part;
    if (!Sequence(part, 0, 0))
        return false;
    return Multiply(out, part, times, start);
}

// Call only when StateStartsHere has said yes, as the opening parenthesis is skipped unchecked.
// Capitals are read too and made small, so "(AQ)" gives "aq". The state is set before it is
// checked; Parse clears it again on a fault.
bool FormulaParser::State(QString& state)
{
    const std::ptrdiff_t open = i++;
    const std::ptrdiff_t start = i;
    while (IsLower(At(i)) || IsUpper(At(i)))
        ++i;
    state = QString::fromUcs4(s.data() + start, i - start).toLower();
    if (At(i) != U')')
        return Fail(open, QCoreApplication::translate("Formula", "unclosed parenthesis"));
    if (state != u"s" && state != u"l" && state != u"g" && state != u"aq")
        return Fail(start, QCoreApplication::translate("Formula", "unknown state (%1): write (s), (l), (g) or (aq)").arg(state));
    ++i;
    if (!AtEnd())
        return Fail(i, QCoreApplication::translate("Formula", "something after the state"));
    return true;
}

TFormula FormulaParser::Parse()
{
    TFormula result;
    // Handled apart so that an empty text gets its own message instead of the one for a missing
    // element.
    if (s.empty()) {
        result.Error = QCoreApplication::translate("Formula", "an empty formula");
        result.ErrorAt = 0;
        return result;
    }
    bool ok = Unit(result.Elements, true);
    while (ok && IsHydrateDot(At(i))) {
        ++i;
        parts << CharacterText(MiddleDot);
        // Checked before Unit so that the fault lies on the dot itself, as in "CuSO4*" or
        // "CuSO4*(s)".
        if (AtEnd() || StateStartsHere())
            ok = Fail(i - 1, QCoreApplication::translate("Formula", "nothing after the hydrate dot"));
        else
            ok = Unit(result.Elements, false);
    }
    // Taken before State moves the cursor, so that Body ends where the state begins.
    const std::ptrdiff_t bodyEnd = i;
    if (ok && StateStartsHere())
        ok = State(result.State);
    if (ok && !AtEnd())
        ok = Fail(i, UnexpectedCharacter(At(i)));
    if (!ok) {
        // Units read before the fault have already added their atoms, and a failed formula must
        // not hand out half a composition.
        result.Elements.clear();
        result.State.clear();
        result.Error = error;
        result.ErrorAt = int(errorAt);
        return result;
    }
    result.Parts = std::move(parts);
    // Every character of a parsed body is ASCII, a subscript digit or the middle dot.
    result.Body.reserve(bodyEnd);
    // Writes one spelling for all the accepted ones, so that "CuSO₄*5H₂O" and "CuSO4·5H2O" have
    // equal bodies and can be compared as plain text.
    for (std::ptrdiff_t k = 0; k < bodyEnd; ++k) {
        const char32_t c = s[k];
        if (DigitOf(c) >= 0)
            result.Body += QChar(u'0' + DigitOf(c));
        else if (IsHydrateDot(c))
            result.Body += QChar(MiddleDot);
        else
            result.Body += QChar(char16_t(c));
    }
    return result;
}

}  // namespace

// Empty for a number outside the table of elements.
QString TElementCount::Symbol() const
{
    const TElement* element = ElementByNumber(Number);
    return element ? QString::fromLatin1(element->Symbol) : QString();
}

QString TFormula::Written() const
{
    return State.isEmpty() ? Body : Body + u'(' + State + u')';
}

// Judges by the neighbouring characters without parsing, so it also works inside longer texts. An
// index outside the text gives false.
bool IsCountDigit(QStringView text, qsizetype i)
{
    const auto isDigit = [&](qsizetype k) { return text[k] >= u'0' && text[k] <= u'9'; };
    if (i < 0 || i >= text.size() || !isDigit(i))
        return false;
    // Goes back to the first digit of the run, as the character before the number decides for all
    // its digits: both digits of C12 follow the C, while the 5 after a hydrate dot does not count.
    while (i > 0 && isDigit(i - 1))
        --i;
    if (i == 0)
        return false;
    const QChar before = text[i - 1];
    return (before >= u'A' && before <= u'Z') || (before >= u'a' && before <= u'z') || before == u')' || before == u']';
}

TFormula ParseFormula(QStringView text)
{
    return FormulaParser(text).Parse();
}

QString FormulaErrorText(const TFormula& formula, QStringView text)
{
    // ErrorAt counts from 0 and the message from 1.
    return QCoreApplication::translate("Formula", "%1 at character %2 of \"%3\"")
        .arg(formula.Error)
        .arg(formula.ErrorAt + 1)
        .arg(text.toString());
}

QString SpokenFormula(const QString& formula)
{
    const TFormula parsed = ParseFormula(formula);
    if (!parsed.Ok())
        return formula;
    QStringList words;
    for (const QString& part : parsed.Parts) {
        if (part == u"(" || part == u"[")
            words << QCoreApplication::translate("Formula", "open bracket", "a formula's group, as a screen reader says it");
        else if (part == u")" || part == u"]")
            words << QCoreApplication::translate("Formula", "close bracket", "a formula's group, as a screen reader says it");
        else if (part == CharacterText(MiddleDot))
            words << QCoreApplication::translate("Formula", "dot", "a hydrate's dot, as a screen reader says it");
        else
            words << part;
    }
    // The state is not among the parts, so it is added last, where it is also written: "H2O(l)"
    // gives H, 2, O, liquid.
    if (parsed.State == u"s")
        words << QCoreApplication::translate("Formula", "solid", "the state (s), as a screen reader says it");
    else if (parsed.State == u"l")
        words << QCoreApplication::translate("Formula", "liquid", "the state (l), as a screen reader says it");
    else if (parsed.State == u"g")
        words << QCoreApplication::translate("Formula", "gas", "the state (g), as a screen reader says it");
    else if (parsed.State == u"aq")
        words << QCoreApplication::translate("Formula", "aqueous", "the state (aq), as a screen reader says it");
    return words.join(u' ');
}

TPhrase FormulaPhrase(const QString& formula)
{
    return {formula, SpokenFormula(formula)};
}

// Both texts take the same places in the same order, so they differ only where a place has a
// spoken form of its own. With no places the sentence serves as both.
TPhrase FilledPhrase(const QString& sentence, std::initializer_list<TPhrase> places)
{
    // Place by place, lowest first, as Filled does.
    TPhrase phrase{sentence, sentence};
    for (const TPhrase& place : places) {
        phrase.Shown = phrase.Shown.arg(place.Shown);
        phrase.Spoken = phrase.Spoken.arg(place.Spoken);
    }
    return phrase;
}
