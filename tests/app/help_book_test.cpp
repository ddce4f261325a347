// SPDX-License-Identifier: GPL-3.0-or-later
// The help book as the student reads it in the help window: every page loads with a title,
// every link leads to a page and a place that exist, every message the program shows is quoted
// in it, and its worked examples and calculator examples give what the program really gives.
#include "calculator_engine.h"
#include "chemistry.h"
#include "random.h"
#include "setup.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// C++ source text cut into what the arguments of a call are made of. Comments and preprocessor
// lines are dropped; a string literal keeps its decoded value.
struct Token {
    enum Kind { Identifier, Literal, Number, Punctuation };
    Kind kind;
    std::string text;
    int line;
};

bool IsIdentifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The value of the ordinary literal whose opening quote is at source[i]; i ends past it.
std::string DecodeQuoted(std::string_view source, std::size_t& i, int& line)
{
    const char quote = source[i++];
    std::string value;
    while (i < source.size() && source[i] != quote) {
        char c = source[i++];
        if (c == '\n')
            ++line;
        if (c != '\\' || i >= source.size()) {
            value += c;
            continue;
        }
        c = source[i++];
        switch (c) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case 'a': value += '\a'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'v': value += '\v'; break;
        case '\n': ++line; break;  // a line continued inside the literal
        case 'x': {
            int code = 0;
            while (i < source.size() && std::isxdigit(static_cast<unsigned char>(source[i])))
                code = code * 16 + std::stoi(std::string(1, source[i++]), nullptr, 16);
            value += char(code);
            break;
        }
        default:
            if (c >= '0' && c <= '7') {
                int code = c - '0';
                for (int n = 1; n < 3 && i < source.size() && source[i] >= '0' && source[i] <= '7'; ++n)
                    code = code * 8 + (source[i++] - '0');
                value += char(code);
            } else {
                value += c;  // \" \' \\ \?
            }
        }
    }
    ++i;  // the closing quote
    return value;
}

// The value of the raw literal R"delimiter( ... )delimiter" whose quote is at source[i].
std::string DecodeRaw(std::string_view source, std::size_t& i, int& line)
{
    const std::size_t open = source.find('(', i);
    const std::string close = ")" + std::string(source.substr(i + 1, open - i - 1)) + "\"";
    const std::size_t end = source.find(close, open);
    const std::string value(source.substr(open + 1, end - open - 1));
    for (const char c : value)
        if (c == '\n')
            ++line;
    i = end + close.size();
    return value;
}

std::vector<Token> Tokenize(std::string_view source)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    int line = 1;
    bool lineStart = true;
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (source.substr(i, 2) == "//") {
            i = source.find('\n', i);
            if (i == std::string_view::npos)
                break;
            continue;
        }
        if (source.substr(i, 2) == "/*") {
            const std::size_t end = source.find("*/", i + 2);
            for (std::size_t k = i; k < end && k < source.size(); ++k)
                if (source[k] == '\n')
                    ++line;
            i = end == std::string_view::npos ? source.size() : end + 2;
            continue;
        }
        if (c == '#' && lineStart) {  // a preprocessor line, with its continuations
            while (i < source.size() && source[i] != '\n') {
                if (source[i] == '\\' && i + 1 < source.size() && source[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        const int startLine = line;
        if (IsIdentifierStart(c)) {
            std::size_t end = i;
            while (end < source.size() && IsIdentifierChar(source[end]))
                ++end;
            const std::string word(source.substr(i, end - i));
            const bool prefix = word == "L" || word == "u" || word == "U" || word == "u8";
            const bool rawPrefix = word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
            if (end < source.size() && source[end] == '"' && (prefix || rawPrefix)) {
                i = end;
                tokens.push_back({Token::Literal, rawPrefix ? DecodeRaw(source, i, line) : DecodeQuoted(source, i, line),
                                  startLine});
            } else {
                tokens.push_back({Token::Identifier, word, startLine});
                i = end;
            }
            continue;
        }
        if (c == '"') {
            tokens.push_back({Token::Literal, DecodeQuoted(source, i, line), startLine});
            continue;
        }
        if (c == '\'') {
            DecodeQuoted(source, i, line);
            tokens.push_back({Token::Number, "'", startLine});
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = i;
            while (end < source.size()
                   && (IsIdentifierChar(source[end]) || source[end] == '.' || source[end] == '\''
                       || ((source[end] == '+' || source[end] == '-')
                           && (std::tolower(static_cast<unsigned char>(source[end - 1])) == 'e'
                               || std::tolower(static_cast<unsigned char>(source[end - 1])) == 'p'))))
                ++end;
            tokens.push_back({Token::Number, std::string(source.substr(i, end - i)), startLine});
            i = end;
            continue;
        }
        const std::string_view pair = source.substr(i, 2);
        const std::size_t width = pair == "->" || pair == "::" ? 2 : 1;
        tokens.push_back({Token::Punctuation, std::string(source.substr(i, width)), startLine});
        i += width;
    }
    return tokens;
}

bool Is(const Token& token, std::string_view punctuation)
{
    return token.kind == Token::Punctuation && token.text == punctuation;
}

// The literals of an expression made only of string literals, adjacent (which the compiler
// joins) or joined by +; none for anything else.
std::optional<std::string> LiteralValue(const std::vector<Token>& expression)
{
    std::string value;
    bool expectLiteral = true;
    for (const Token& token : expression) {
        if (token.kind == Token::Literal) {
            value += token.text;
            expectLiteral = false;
        } else if (Is(token, "+") && !expectLiteral) {
            expectLiteral = true;
        } else {
            return std::nullopt;
        }
    }
    if (expression.empty() || expectLiteral)
        return std::nullopt;
    return value;
}

// Named texts: `Name = "..."`, `Name{"..."}`, `Name("...")` and `Name[] = "..."`. A name
// given two different texts is ambiguous and kept as none.
using NamedTexts = std::map<std::string, std::optional<std::string>>;

void CollectNamedTexts(const std::vector<Token>& tokens, NamedTexts& names)
{
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Identifier)
            continue;
        std::size_t k = i + 1;
        if (Is(tokens[k], "[") && k + 1 < tokens.size() && Is(tokens[k + 1], "]"))
            k += 2;
        if (k >= tokens.size() || !(Is(tokens[k], "=") || Is(tokens[k], "{") || Is(tokens[k], "(")))
            continue;
        std::vector<Token> expression;
        for (++k; k < tokens.size() && (tokens[k].kind == Token::Literal || Is(tokens[k], "+")); ++k)
            expression.push_back(tokens[k]);
        if (k >= tokens.size() || !(Is(tokens[k], ";") || Is(tokens[k], "}") || Is(tokens[k], ")") || Is(tokens[k], ",")))
            continue;
        const std::optional<std::string> value = LiteralValue(expression);
        if (!value)
            continue;
        const auto [entry, added] = names.emplace(tokens[i].text, value);
        if (!added && entry->second != value)
            entry->second = std::nullopt;
    }
}

// One call `.Message(` or `->Message(` in the sources, and the text passed as its second
// argument, when that is a literal, joined literals or a name for a text.
struct MessageCall {
    std::string where;
    std::string argument;  // the text argument as written, for the report
    std::optional<std::string> text;
};

struct SourceFile {
    std::string name;
    std::string text;
};

std::vector<MessageCall> FindMessageCalls(const std::vector<SourceFile>& files)
{
    std::vector<std::vector<Token>> tokenized;
    NamedTexts names;
    for (const SourceFile& file : files) {
        tokenized.push_back(Tokenize(file.text));
        CollectNamedTexts(tokenized.back(), names);
    }
    std::vector<MessageCall> calls;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::vector<Token>& tokens = tokenized[f];
        for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
            if (tokens[i].kind != Token::Identifier || tokens[i].text != "Message" || !Is(tokens[i + 1], "(")
                || !(Is(tokens[i - 1], ".") || Is(tokens[i - 1], "->")))
                continue;
            // The arguments, split at the commas outside brackets.
            std::vector<std::vector<Token>> arguments(1);
            int depth = 0;
            for (std::size_t k = i + 2; k < tokens.size(); ++k) {
                const Token& token = tokens[k];
                if (Is(token, "(") || Is(token, "[") || Is(token, "{"))
                    ++depth;
                if (Is(token, ")") || Is(token, "]") || Is(token, "}")) {
                    if (depth == 0)
                        break;
                    --depth;
                }
                if (depth == 0 && Is(token, ","))
                    arguments.emplace_back();
                else
                    arguments.back().push_back(token);
            }
            MessageCall call;
            call.where = files[f].name + ":" + std::to_string(tokens[i].line);
            if (arguments.size() > 1) {
                const std::vector<Token>& text = arguments[1];
                for (const Token& token : text)
                    call.argument += (call.argument.empty() ? "" : " ") + token.text;
                call.text = LiteralValue(text);
                // A name, possibly qualified: the text it was given.
                const bool name = !text.empty() && text.back().kind == Token::Identifier
                                  && (text.size() == 1 || Is(text[text.size() - 2], "::"));
                if (!call.text && name) {
                    const auto found = names.find(text.back().text);
                    if (found != names.end())
                        call.text = found->second;
                }
            }
            calls.push_back(call);
        }
    }
    return calls;
}

std::vector<SourceFile> ProgramSources()
{
    std::vector<SourceFile> files;
    const std::filesystem::path root = std::filesystem::path(TAVIK_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({std::filesystem::relative(entry.path(), root).string(), text.str()});
    }
    return files;
}

const QString HelpFolder = QStringLiteral(":/res/help");

QUrl UrlOf(const QString& resourcePath)
{
    return QUrl(QStringLiteral("qrc") + resourcePath);
}

QString ResourcePathOf(const QUrl& url)
{
    return QStringLiteral(":") + url.path();
}

// The help pages compiled into the program, as resource paths.
QStringList BookPages()
{
    QStringList pages;
    QDirIterator it(HelpFolder, {QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext())
        pages << it.next();
    pages.sort();
    return pages;
}

// A page as the help window loads it: its title, its text, the links it has and the places
// (anchors) a link can point at.
struct Page {
    QString title;
    QString text;
    std::vector<QString> links;
    std::vector<QString> images;
    std::set<QString> anchors;
    std::vector<std::vector<QString>> keyExamples;  // rows of the tables headed Keys, Display
};

QString CellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
}

void CollectKeyExamples(QTextFrame* frame, Page& page)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child);
            table && table->columns() >= 2 && CellText(table, 0, 0) == "Keys" && CellText(table, 0, 1) == "Display")
            for (int row = 1; row < table->rows(); ++row)
                page.keyExamples.push_back({CellText(table, row, 0), CellText(table, row, 1)});
        CollectKeyExamples(child, page);
    }
}

Page Load(const QString& resourcePath)
{
    QTextBrowser browser;
    browser.setSource(UrlOf(resourcePath));
    const QTextDocument* document = browser.document();
    Page page;
    page.title = browser.documentTitle();
    page.text = document->toPlainText();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                page.images.push_back(format.toImageFormat().name());
            if (!format.anchorHref().isEmpty())
                page.links.push_back(format.anchorHref());
            for (const QString& name : format.anchorNames())
                page.anchors.insert(name);
        }
    }
    CollectKeyExamples(document->rootFrame(), page);
    return page;
}

class HelpBook : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pages_ = new std::map<QString, Page>;
        for (const QString& path : BookPages())
            pages_->emplace(path, Load(path));
    }
    static void TearDownTestSuite()
    {
        delete pages_;
        pages_ = nullptr;
    }

    static const std::map<QString, Page>& Pages() { return *pages_; }

    // The whole book as one text, every run of blanks and line breaks made one blank.
    static QString BookText()
    {
        QString text;
        for (const auto& [path, page] : Pages())
            text += page.text + QLatin1Char('\n');
        return text.simplified();
    }

private:
    static std::map<QString, Page>* pages_;
};

std::map<QString, Page>* HelpBook::pages_ = nullptr;

TEST_F(HelpBook, EveryPageLoadsInTheHelpWindowWithATitle)
{
    ASSERT_FALSE(Pages().empty());
    for (const QString& start : {QStringLiteral(":/res/help/index.html"), QStringLiteral(":/res/help/using-help.html")})
        EXPECT_TRUE(Pages().count(start)) << start.toStdString() << " is what the Help menu opens";
    for (const auto& [path, page] : Pages()) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(page.title.trimmed().isEmpty());
        EXPECT_FALSE(page.text.trimmed().isEmpty());
    }
}

TEST_F(HelpBook, EveryLinkLeadsToAPageAndAPlaceThatExist)
{
    int links = 0;
    for (const auto& [path, page] : Pages()) {
        for (const QString& href : page.links) {
            ++links;
            SCOPED_TRACE(path.toStdString() + " links to " + href.toStdString());
            const QUrl target = UrlOf(path).resolved(QUrl(href));
            const auto targetPage = Pages().find(ResourcePathOf(target));
            if (target.scheme() != "qrc" || targetPage == Pages().end()) {
                ADD_FAILURE() << "no page of the book";
                continue;
            }
            if (target.hasFragment()) {
                EXPECT_TRUE(targetPage->second.anchors.count(target.fragment())) << "no such place on the page";
            }
        }
        for (const QString& image : page.images) {
            SCOPED_TRACE(path.toStdString() + " shows " + image.toStdString());
            const QUrl target = UrlOf(path).resolved(QUrl(image));
            EXPECT_TRUE(QFileInfo::exists(ResourcePathOf(target)));
        }
    }
    EXPECT_GT(links, 0);
}

TEST_F(HelpBook, EveryPageIsReachedFromTheHelpMenuAndEveryWrittenPageIsCompiledIn)
{
    std::set<QString> reached;
    std::deque<QString> next{QStringLiteral(":/res/help/index.html"), QStringLiteral(":/res/help/using-help.html")};
    while (!next.empty()) {
        const QString path = next.front();
        next.pop_front();
        const auto page = Pages().find(path);
        if (page == Pages().end() || !reached.insert(path).second)
            continue;
        for (const QString& href : page->second.links)
            next.push_back(ResourcePathOf(UrlOf(path).resolved(QUrl(href))));
    }
    for (const auto& [path, page] : Pages())
        EXPECT_TRUE(reached.count(path)) << path.toStdString() << " cannot be reached by links";

    const std::filesystem::path folder = std::filesystem::path(TAVIK_SOURCE_DIR) / "src" / "res" / "help";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".html") {
            EXPECT_TRUE(Pages().count(HelpFolder + "/" + QString::fromStdString(entry.path().filename().string())))
                << entry.path().filename().string() << " is missing from the resources";
        }
    }
}

// The book quotes every message exactly, doubled blanks included. HTML shows a run of blanks
// as one, so both the message and the book's text are compared with every run of blanks made
// one blank.
TEST_F(HelpBook, EveryMessageOfTheProgramIsQuotedInTheBook)
{
    const std::vector<MessageCall> calls = FindMessageCalls(ProgramSources());
    ASSERT_FALSE(calls.empty()) << "no Message( call found under " TAVIK_SOURCE_DIR "/src";
    const QString book = BookText();
    for (const MessageCall& call : calls) {
        SCOPED_TRACE(call.where);
        ASSERT_TRUE(call.text) << "the text argument `" << call.argument << "` is no literal and no named text";
        EXPECT_TRUE(book.contains(QString::fromStdString(*call.text).simplified())) << "not in the book: " << *call.text;
    }
}

struct ExtractionRow {
    const char* name;
    const char* source;
    std::vector<std::optional<std::string>> texts;  // one per call, in order; none for an unreadable one
};

TEST(HelpBookSources, MessageTextsAreReadFromTheCalls)
{
    const ExtractionRow rows[] = {
        {"a literal", R"(prompts_.Message(this, "You are incorrect!!!", "Sorry", MsgIcon::Exclamation);)",
         {"You are incorrect!!!"}},
        {"literals joined over lines, with a doubled blank",
         "prompts_.Message(this,\n    \"You are correct!!!!!  Be sure \"\n    \"to copy\",\n    \"Information\", icon);",
         {"You are correct!!!!!  Be sure to copy"}},
        {"escapes and a comma inside the literal", R"(p->Message(Owner(a, b), "Don\'t \"stop\", go\x21", "Warning", i);)",
         {"Don't \"stop\", go!"}},
        {"a raw literal", R"x(prompts.Message(this, R"(A goal value must be blank!!)", "Warning", i);)x",
         {"A goal value must be blank!!"}},
        {"a named text, also qualified",
         "constexpr std::string_view RangeMessage = \"The value must be between 0.01 and 9999 !!\";\n"
         "void F() { prompts_.Message(this, RangeMessage, \"Warning\", i); prompts_.Message(this, Texts::RangeMessage, "
         "\"Warning\", i); }",
         {"The value must be between 0.01 and 9999 !!", "The value must be between 0.01 and 9999 !!"}},
        {"declarations, comments and other functions are no calls",
         "virtual void Message(QWidget* owner, std::string_view text) = 0;\n"
         "void QtPrompts::Message(QWidget* owner, std::string_view text) {}\n"
         "// prompts_.Message(this, \"old\", \"Sorry\", i);\n/* prompts_.Message(this, \"older\"); */\n"
         "box.ShowMessage(this, \"not ours\"); const char* s = \"prompts_.Message(this, \\\"quoted\\\")\";",
         {}},
        {"a text that cannot be read is reported", "prompts_.Message(this, row.text, row.caption, row.icon);",
         {std::nullopt}},
        {"a name given two texts is reported",
         "const char* Text = \"one\";\nconst char* Text = \"two\";\nprompts_.Message(this, Text, \"Sorry\", i);",
         {std::nullopt}},
    };
    for (const ExtractionRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::optional<std::string>> texts;
        for (const MessageCall& call : FindMessageCalls({{"snippet.cpp", row.source}}))
            texts.push_back(call.text);
        EXPECT_EQ(texts, row.texts);
    }
}

// Presses the keys of a Keys cell: key labels between blanks, and a number such as 6.02 typed
// digit by digit. None when a word is no key of the calculator.
std::optional<std::vector<CalcKey>> KeysOf(QString text)
{
    static const std::map<QString, CalcKey> labels = {
        {"+", CalcKey::Plus},        {"-", CalcKey::Minus},          {"x", CalcKey::Times},
        {"/", CalcKey::Divide},      {"=", CalcKey::Equals},         {"C", CalcKey::Clear},
        {"CE", CalcKey::ClearEntry}, {"EE", CalcKey::Exponent},      {"+/-", CalcKey::ChangeSign},
        {"1/x", CalcKey::Reciprocal}, {"sin", CalcKey::Sin},         {"cos", CalcKey::Cos},
        {"tan", CalcKey::Tan},       {"sin-1", CalcKey::ArcSin},     {"cos-1", CalcKey::ArcCos},
        {"tan-1", CalcKey::ArcTan},  {"square", CalcKey::Square},    {"square_root", CalcKey::SquareRoot},
    };
    text.replace(QStringLiteral("square root"), QStringLiteral("square_root"));
    std::vector<CalcKey> keys;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const auto label = labels.find(word); label != labels.end()) {
            keys.push_back(label->second);
            continue;
        }
        for (const QChar c : word) {
            if (c == QLatin1Char('.'))
                keys.push_back(CalcKey::Point);
            else if (c.isDigit())
                keys.push_back(CalcKey(int(CalcKey::Digit0) + c.digitValue()));
            else
                return std::nullopt;
        }
    }
    return keys;
}

TEST_F(HelpBook, EveryCalculatorExampleShowsWhatTheCalculatorShows)
{
    int examples = 0;
    for (const auto& [path, page] : Pages()) {
        for (const std::vector<QString>& row : page.keyExamples) {
            ++examples;
            SCOPED_TRACE(path.toStdString() + ": " + row[0].toStdString());
            const std::optional<std::vector<CalcKey>> keys = KeysOf(row[0]);
            ASSERT_TRUE(keys) << "a word that is no key";
            CalculatorEngine calculator;
            for (const CalcKey key : *keys)
                calculator.Press(key);
            EXPECT_EQ(calculator.Display(), row[1].toStdString());
        }
    }
    EXPECT_GT(examples, 0) << "no table headed Keys, Display";
}

struct WorkedExample {
    const char* name;
    int reaction;  // in the stoichiometry catalogue
    int start;     // position of the substance in the reaction
    const char* startUnit;
    float startValue;
    int goal;
    const char* goalUnit;
};

// A set-up on one line as the book writes it, from what the program builds: the starting
// quantity, each expected card as (top / bottom), and the result item.
std::string SetupLine(TSetup& setup)
{
    const auto trim = [](const std::string& text) { return QString::fromStdString(text).simplified().toStdString(); };
    std::string line = trim(setup.SetupItems[0]->NumText);
    for (const TConvert* card : setup.ExpectedPath) {
        line += " \u00d7 (" + trim(card->NumText) + " / " + trim(card->DenText) + ")";
        setup.AddFactorItems(*card);
    }
    setup.AddResultItem();
    return line + " " + trim(setup.SetupItems.Last()->MidText);
}

TEST_F(HelpBook, WorkedExamplesAreTheSetupsAndAnswersOfTheProgram)
{
    const WorkedExample examples[] = {
        {"5 grams of Na(s) to grams of H2(g)", 0, 0, "grams", 5.0f, 3, "grams"},
        {"10 grams of N2(g) to liters of NH3(g)", 1, 0, "grams", 10.0f, 2, "liters"},
        {"3 moles of H2(g) to grams of NH3(g)", 1, 1, "moles", 3.0f, 2, "grams"},
        {"9.9 moles of H2O(l) to liters of H2(g)", 0, 1, "moles", 9.9f, 3, "liters"},
        {"22.4 liters of H2(g) to grams of Na(s)", 0, 3, "liters", 22.4f, 0, "grams"},
        {"4 grams of H2(g) to liters of the same H2(g)", 0, 3, "grams", 4.0f, 3, "liters"},
        {"5 grams of Na(s) to moles of Na(s)", 0, 0, "grams", 5.0f, 0, "moles"},
        {"How many grams of H2O(l) react with 10 grams of Na ?", 0, 0, "grams", 10.0f, 1, "grams"},
        {"How many moles of N2(g) are needed to produce 2.5 moles of NH3 ?", 1, 2, "moles", 2.5f, 0, "moles"},
        {"How many liters of H2(g) can be made from 0.4 moles of Na ?", 0, 0, "moles", 0.4f, 3, "liters"},
        {"How many grams of NaOH(aq) are produced along with 12 liters of H2 ?", 0, 3, "liters", 12.0f, 2, "grams"},
    };
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    ClockRandom random(2024);
    const QString book = BookText();
    for (const WorkedExample& example : examples) {
        SCOPED_TRACE(example.name);
        TSetup setup(random);
        setup.Current = reactions[example.reaction];
        setup.StartChem = setup.Current->Chemicals[example.start];
        setup.StartValue = example.startValue;
        setup.StartUnit = example.startUnit;
        setup.AddStartItem();
        setup.AddStartCards();
        setup.GoalChem = setup.Current->Chemicals[example.goal];
        setup.GoalUnit = example.goalUnit;
        setup.AddGoalCards();
        setup.ComputeAnswer();
        const std::string line = SetupLine(setup);
        EXPECT_TRUE(book.contains(QString::fromStdString(line))) << "not in the book: " << line;
    }
}

}  // namespace
