// SPDX-License-Identifier: GPL-3.0-or-later
// The help book as the student reads it in the help window, in English and in each language it
// is translated into: every page loads with a title, every link leads to a page and a place
// that exist, every message the program shows is quoted in it as the program shows it, every
// menu path it names is one of the menus, and its worked examples and calculator examples give
// what the program really gives.
#include "calc/calculator_engine.h"
#include "chem/chemistry.h"
#include "platform/help.h"
#include "i18n/language.h"
#include "app/commands.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "chart/chart_values.h"
#include "chart/setup.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

const QString HelpFolder = QStringLiteral(":/res/help");

// A book: the language's code (empty for the English book) and the headings of its tables of
// calculator examples.
struct Book {
    const char* language;
    const char* keysHeading;
    const char* displayHeading;
};

const Book Books[] = {
    {"", "Keys", "Display"},
    {"de", "Tasten", "Anzeige"},
    {"es", "Teclas", "Pantalla"},
    {"fr", "Touches", "Affichage"},
    {"ru", "\u041a\u043b\u0430\u0432\u0438\u0448\u0438", "\u042d\u043a\u0440\u0430\u043d"},
};

void PrintTo(const Book& book, std::ostream* out)
{
    *out << (*book.language ? book.language : "en");
}

QString FolderOf(const Book& book)
{
    return *book.language ? HelpFolder + QLatin1Char('/') + QLatin1String(book.language) : HelpFolder;
}

QUrl UrlOf(const QString& resourcePath)
{
    return QUrl(QStringLiteral("qrc") + resourcePath);
}

QString ResourcePathOf(const QUrl& url)
{
    return QStringLiteral(":") + url.path();
}

// The help pages of a book compiled into the program, as resource paths.
QStringList BookPages(const QString& folder)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files);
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

void CollectKeyExamples(QTextFrame* frame, const Book& book, Page& page)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child); table && table->columns() >= 2
                                                             && CellText(table, 0, 0) == QString::fromUtf8(book.keysHeading)
                                                             && CellText(table, 0, 1) == QString::fromUtf8(book.displayHeading))
            for (int row = 1; row < table->rows(); ++row)
                page.keyExamples.push_back({CellText(table, row, 0), CellText(table, row, 1)});
        CollectKeyExamples(child, book, page);
    }
}

Page Load(const QString& resourcePath, const Book& book)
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
    CollectKeyExamples(document->rootFrame(), book, page);
    return page;
}

// The whole book as one text, every run of blanks and line breaks made one blank.
QString TextOf(const std::map<QString, Page>& pages)
{
    QString text;
    for (const auto& [path, page] : pages)
        text += page.text + QLatin1Char('\n');
    return text.simplified();
}

// Each test reads one book with the program in the book's language.
class HelpBook : public ::testing::TestWithParam<Book> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam().language);
        ASSERT_EQ(InstallTranslation(language.isEmpty() ? QStringList{} : QStringList{language}), language);
    }
    void TearDown() override { InstallTranslation({}); }

    static void TearDownTestSuite()
    {
        delete books_;
        books_ = nullptr;
    }

    static QString Folder() { return FolderOf(GetParam()); }

    static const std::map<QString, Page>& Pages()
    {
        if (!books_)
            books_ = new std::map<QString, std::map<QString, Page>>;
        auto& pages = (*books_)[Folder()];
        if (pages.empty())
            for (const QString& path : BookPages(Folder()))
                pages.emplace(path, Load(path, GetParam()));
        return pages;
    }

    static QString BookText() { return TextOf(Pages()); }

private:
    static std::map<QString, std::map<QString, Page>>* books_;
};

std::map<QString, std::map<QString, Page>>* HelpBook::books_ = nullptr;

// The pages that the Help menu opens.
std::vector<QString> StartPages(const QString& folder)
{
    return {folder + QStringLiteral("/index.html"), folder + QStringLiteral("/using-help.html")};
}

TEST_P(HelpBook, EveryPageLoadsInTheHelpWindowWithATitle)
{
    ASSERT_FALSE(Pages().empty());
    for (const QString& start : StartPages(Folder()))
        EXPECT_TRUE(Pages().count(start)) << start.toStdString() << " is what the Help menu opens";
    for (const auto& [path, page] : Pages()) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(page.title.trimmed().isEmpty());
        EXPECT_FALSE(page.text.trimmed().isEmpty());
    }
}

TEST_P(HelpBook, EveryLinkLeadsToAPageAndAPlaceThatExist)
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

TEST_P(HelpBook, EveryPageIsReachedFromTheHelpMenuAndEveryWrittenPageIsCompiledIn)
{
    std::set<QString> reached;
    const std::vector<QString> starts = StartPages(Folder());
    std::deque<QString> next(starts.begin(), starts.end());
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

    const std::filesystem::path folder = std::filesystem::path(TAVIK_SOURCE_DIR) / "src" / "res" / "help" / GetParam().language;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".html") {
            EXPECT_TRUE(Pages().count(Folder() + "/" + QString::fromStdString(entry.path().filename().string())))
                << entry.path().filename().string() << " is missing from the resources";
        }
    }
    // A translated book has every page of the English one.
    EXPECT_EQ(Pages().size(), BookPages(HelpFolder).size());
}

// The book quotes every message exactly, doubled blanks included. HTML shows a run of blanks
// as one, so both the message and the book's text are compared with every run of blanks made
// one blank.
TEST_P(HelpBook, EveryMessageOfTheProgramIsQuotedInTheBook)
{
    const QString book = BookText();
    for (const MessageText& message : Messages) {
        const std::string text(message.text);
        const QString shown = QCoreApplication::translate("Messages", text.c_str());
        const QString caption = QCoreApplication::translate("Messages", std::string(message.caption).c_str());
        EXPECT_TRUE(book.contains(shown.simplified())) << "not in the book: " << shown.toStdString();
        EXPECT_TRUE(book.contains(caption)) << "caption not in the book: " << caption.toStdString();
    }
}

// The messages about a teacher's file and about the Work page that the book quotes: their words
// as the program shows them, each part between two of its places (a file's name, a count, a
// reason) found in the book, where the book writes the places as words of its own.
TEST_P(HelpBook, QuotesTheMessagesAboutFilesAndTheWorkAsTheProgramShowsThem)
{
    struct Quoted {
        const char* context;
        const char* text;
    };
    const Quoted quoted[] = {
        {"Reactions", "%1 holds no reaction that can be used. The reactions stay as they were."},
        {"Reactions", "These lines of %1 cannot be used; its other lines are posed:"},
        {"Reactions", "... and %1 more lines (all of them on standard error)"},
        {"Reactions", "The reactions cannot be read from %1\nThe reactions stay as they were."},
        {"Reactions", "The Reactions menu is set back to Built-in: choose the file again with From file... once it can be read."},
        {"Reactions", "None of the chosen reactions fits this exercise, so it uses the built-in reactions."},
        {"Reactions", "Left out of this exercise as too wide for it (more than %2 substances, or for balancing a "
                      "coefficient over %3): %1 of the chosen reactions."},
        {"Reactions", "... and %1 more reactions"},
        {"Reactions", "The reactions of %1 are posed, with these notices:"},
        {"Reactions", "Notices on lines that are posed:"},
        {"Reactions", "... and %1 more notices (all of them on standard error)"},
        {"ReactionFile", "%1 boils at %2 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no volume of it is asked"},
        {"ReactionFile", "no substance is marked (g), so no volumes will be asked: write the states to have them, as in H2(g)"},
        {"ReactionFile", "not UTF-8 text, the first line that is not: save the file as UTF-8 (Unicode) text"},
        {"ReactionLine", "%1: did you mean %2, with the letter O?"},
        {"ReactionLine", "%1 is no arrow the tutor reads: write %2 or %3 between the sides"},
        {"ReactionLine", "charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-"},
        {"ReactionLine", "%1 is on both sides of the arrow: a substance that only changes its state, or takes no part, is "
                         "no reaction to balance"},
        {"ReactionLine", "%1 is written twice on one side: write it once, with its coefficient"},
        {"ReactionLine", "%1 is a number alone: a number is no formula"},
        {"Formula", "%1, which does not show: delete it, or type a plain blank"},
        {"Formula", "a no-break space (%1)"},
        {"Balancer", "cannot be balanced: %1 is only on the right"},
        {"Balancer", "balances in more than one independent way: it mixes reactions that should be written apart"},
        {"Work", "Exercises left unfinished: %1"},
        {"Work", "The work could not be saved as %1: %2"},
        {"Work", "Nothing is lost: the work is still here. Choose another folder or free some space, and try again."},
        {"Work", "The work could not be printed on %1."},
    };
    static const QRegularExpression place(QStringLiteral("%\\d|\\n"));
    const QString book = BookText();
    for (const Quoted& message : quoted) {
        const QString shown = QCoreApplication::translate(message.context, message.text);
        SCOPED_TRACE(shown.toStdString());
        ASSERT_NE(shown, QString()) << message.text;
        for (const QString& part : shown.split(place, Qt::SkipEmptyParts)) {
            const QString words = part.simplified();
            if (words.size() > 3)
                EXPECT_TRUE(book.contains(words)) << "not in the book: " << words.toStdString();
        }
    }
}

// Every menu path the book names in bold ("Mode > Manual") is a pop-up of the main menu and one
// of its items, as the menu shows them in the book's language.
TEST_P(HelpBook, EveryMenuPathItNamesIsInTheMenus)
{
    static const QRegularExpression path(QStringLiteral("<b>([^<>]+?) &gt; ([^<>]+?)</b>"));
    const auto shown = [](const char* text) {
        return QCoreApplication::translate("Menus", text).remove(QLatin1Char('&'));
    };
    int paths = 0;
    for (const QString& page : BookPages(Folder())) {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : path.globalMatch(html)) {
            ++paths;
            const QString popup = match.captured(1).simplified();
            const QString item = match.captured(2).simplified();
            SCOPED_TRACE(page.toStdString() + ": " + popup.toStdString() + " > " + item.toStdString());
            const auto items = MenuItems(FrameMenu::Main);
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const MenuItem& menuItem) {
                return menuItem.popup && menuItem.text && shown(menuItem.popup) == popup && shown(menuItem.text) == item;
            }));
        }
    }
    EXPECT_GE(paths, 5);
}

// A page's build as its HTML gives it, in order: each heading with its place name, each table,
// row and cell (with the rows or columns it spans), each item of a list and each link, so that a
// translated page that lacks a row, a section or a link of the English one differs from it.
std::vector<QString> OutlineOf(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    html.remove(comment);
    static const QRegularExpression part(QStringLiteral(R"re(<(h[1-6]|table|/table|tr|td|th|li)\b([^>]*)>|href="([^"]*)")re"));
    static const QRegularExpression id(QStringLiteral(R"re(\bid="([^"]*)")re"));
    static const QRegularExpression span(QStringLiteral(R"re(\b(rowspan|colspan)="(\d+)")re"));
    std::vector<QString> outline;
    for (const QRegularExpressionMatch& match : part.globalMatch(html)) {
        if (match.captured(0).startsWith(QStringLiteral("href"))) {
            outline.push_back(QStringLiteral("link ") + match.captured(3));
            continue;
        }
        const QString tag = match.captured(1);
        const QString attributes = match.captured(2);
        QString entry = tag;
        if (const QRegularExpressionMatch name = id.match(attributes); name.hasMatch())
            entry += QLatin1Char('#') + name.captured(1);
        if (const QRegularExpressionMatch spans = span.match(attributes); spans.hasMatch())
            entry += QLatin1Char(' ') + spans.captured(0);
        outline.push_back(entry);
    }
    return outline;
}

// Every page of a translated book is built as its English page is: the same sections, table
// rows and cells, list items and links in the same order. A page changed in English alone (a row
// or a section added) fails here until every language has it.
TEST(TranslatedHelpBooks, HaveTheSectionsRowsAndLinksOfTheEnglishPages)
{
    for (const Book& book : std::span(Books).subspan(1)) {
        for (const QString& english : BookPages(HelpFolder)) {
            const QString name = QFileInfo(english).fileName();
            const QString translated = FolderOf(book) + QLatin1Char('/') + name;
            SCOPED_TRACE(translated.toStdString());
            ASSERT_TRUE(QFileInfo::exists(translated)) << "the page is missing";
            const std::vector<QString> want = OutlineOf(english);
            const std::vector<QString> have = OutlineOf(translated);
            ASSERT_GT(want.size(), 1u);
            const auto [w, h] = std::mismatch(want.begin(), want.end(), have.begin(), have.end());
            if (w != want.end() || h != have.end())
                ADD_FAILURE() << "differs from the English page at part " << (w - want.begin()) << ": English "
                              << (w != want.end() ? w->toStdString() : "(ends)") << ", translated "
                              << (h != have.end() ? h->toStdString() : "(ends)") << " (English " << want.size()
                              << " parts, translated " << have.size() << ")";
        }
    }
}

TEST(EnglishHelpBook, SaysWhereEachFactHoldsAndWhatIsHeardAndSeen)
{
    struct Row {
        const char* name;
        const char* sentence;
        bool present;  // the book holds it, or must not
    };
    const Row rows[] = {
        {"the molar volume holds at standard temperature and pressure",
         "At 0 °C and 1 atm (standard temperature and pressure, STP), one mole of any gas takes 22.4 liters", true},
        {"the three sounds are the desktop's", "The tutor plays the sounds of your desktop's sound theme, three kinds", true},
        {"a right card plays the information sound", "you hear the desktop's information sound", true},
        {"no sound is a chime", "chime", false},
        {"the calculator stands at half the pane's width over the chart",
         "It stands over the chart, near the top of the screen, with its left edge at half the pane's width", true},
        {"the calculator is not beside the pane", "beside the pane", false},
        {"the congratulation's button reads OK", "labelled \"Button\"", false},
    };
    std::map<QString, Page> pages;
    for (const QString& path : BookPages(HelpFolder))
        pages.emplace(path, Load(path, Books[0]));
    const QString book = TextOf(pages);
    for (const Row& row : rows)
        EXPECT_EQ(book.contains(QString::fromUtf8(row.sentence)), row.present) << row.name;
}

// Presses the keys of a Keys cell: key labels between blanks (the two written-out labels as the
// calculator shows them in the language installed), and a number such as 6.02 typed digit by
// digit. None when a word is no key of the calculator.
std::optional<std::vector<CalcKey>> KeysOf(QString text)
{
    std::map<QString, CalcKey> labels = {
        {"+", CalcKey::Plus},        {"-", CalcKey::Minus},          {"x", CalcKey::Times},
        {"/", CalcKey::Divide},      {"=", CalcKey::Equals},         {"C", CalcKey::Clear},
        {"CE", CalcKey::ClearEntry}, {"EE", CalcKey::Exponent},      {"+/-", CalcKey::ChangeSign},
        {"1/x", CalcKey::Reciprocal}, {"sin", CalcKey::Sin},         {"cos", CalcKey::Cos},
        {"tan", CalcKey::Tan},       {"sin-1", CalcKey::ArcSin},     {"cos-1", CalcKey::ArcCos},
        {"tan-1", CalcKey::ArcTan},
    };
    for (const auto& [source, key] : {std::pair{"square", CalcKey::Square}, std::pair{"square root", CalcKey::SquareRoot}}) {
        const QString label = QCoreApplication::translate("CalculatorKey", source);
        QString word = label;
        word.replace(QLatin1Char(' '), QLatin1Char('_'));
        text.replace(label, word);
        labels[word] = key;
    }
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

TEST_P(HelpBook, EveryCalculatorExampleShowsWhatTheCalculatorShows)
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
    UnitKind startUnit;
    float startValue;
    int goal;
    UnitKind goalUnit;
};

// A set-up on one line as the book writes it, from what the program builds: the starting
// quantity, each expected card as (top / bottom), and the result item.
std::string SetupLine(TSetup& setup)
{
    const auto trim = [](const QString& text) { return text.simplified().toStdString(); };
    std::string line = trim(setup.SetupItems()[0].NumText);
    for (const TConvert* card : setup.ExpectedPath()) {
        line += " \u00d7 (" + trim(card->NumText) + " / " + trim(card->DenText) + ")";
        setup.AddFactorItems(*card);
    }
    TChartValues chart;
    setup.AddResultItem(chart);
    return line + " " + trim(setup.SetupItems().back().MidText);
}

TEST_P(HelpBook, WorkedExamplesAreTheSetupsAndAnswersOfTheProgram)
{
    const WorkedExample examples[] = {
        {"5 grams of Na(s) to grams of H2(g)", 0, 0, UnitKind::Grams, 5.0f, 3, UnitKind::Grams},
        {"10 grams of N2(g) to liters of NH3(g)", 1, 0, UnitKind::Grams, 10.0f, 2, UnitKind::Liters},
        {"3 moles of H2(g) to grams of NH3(g)", 1, 1, UnitKind::Moles, 3.0f, 2, UnitKind::Grams},
        {"9.9 moles of H2O(l) to liters of H2(g)", 0, 1, UnitKind::Moles, 9.9f, 3, UnitKind::Liters},
        {"22.4 liters of H2(g) to grams of Na(s)", 0, 3, UnitKind::Liters, 22.4f, 0, UnitKind::Grams},
        {"4 grams of H2(g) to liters of the same H2(g)", 0, 3, UnitKind::Grams, 4.0f, 3, UnitKind::Liters},
        {"5 grams of Na(s) to moles of Na(s)", 0, 0, UnitKind::Grams, 5.0f, 0, UnitKind::Moles},
        {"How many grams of H2O(l) react with 10.0 grams of Na ?", 0, 0, UnitKind::Grams, 10.0f, 1, UnitKind::Grams},
        {"How many moles of N2(g) are needed to produce 2.50 moles of NH3 ?", 1, 2, UnitKind::Moles, 2.5f, 0, UnitKind::Moles},
        {"How many liters of H2(g) can be made from 0.400 moles of Na ?", 0, 0, UnitKind::Moles, 0.4f, 3, UnitKind::Liters},
        {"How many grams of NaOH(aq) are produced along with 12.0 liters of H2 ?", 0, 3, UnitKind::Liters, 12.0f, 2, UnitKind::Grams},
    };
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    ClassicRandEngine random(2024);
    const QString book = BookText();
    for (const WorkedExample& example : examples) {
        SCOPED_TRACE(example.name);
        TSetup setup(random);
        setup.SetReaction(reactions[example.reaction].get());
        setup.SetStart(*setup.Current()->Chemicals[example.start], example.startUnit, example.startValue);
        setup.AddStartItem();
        setup.AddStartCards();
        setup.SetGoal(*setup.Current()->Chemicals[example.goal], example.goalUnit);
        setup.AddGoalCards();
        setup.ComputeAnswer();
        const std::string line = SetupLine(setup);
        EXPECT_TRUE(book.contains(QString::fromStdString(line))) << "not in the book: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpBook, ::testing::ValuesIn(Books),
                         [](const auto& info) { return std::string(*info.param.language ? info.param.language : "en"); });

// The Help menu opens the book in the student's language where there is one.
TEST(HelpPages, AreTheBookInTheStudentsLanguageOrTheEnglishOne)
{
    EXPECT_EQ(HelpPage(QStringLiteral("de"), QStringLiteral("index.html")), "qrc:/res/help/de/index.html");
    EXPECT_EQ(HelpPage(QStringLiteral("es"), QStringLiteral("using-help.html")), "qrc:/res/help/es/using-help.html");
    EXPECT_EQ(HelpPage(QString(), QStringLiteral("index.html")), "qrc:/res/help/index.html");
    EXPECT_EQ(HelpPage(QStringLiteral("xx"), QStringLiteral("index.html")), "qrc:/res/help/index.html");
}

}  // namespace
