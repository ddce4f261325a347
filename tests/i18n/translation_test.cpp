// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor in the student's language: which translation the desktop's languages load, the
// translation files complete and keeping every place, and a simulated student's run through
// every pane, dialog and menu in German and in Spanish, compared word by word with the same
// run in English, and its questions read as whole sentences.
#include "balance/balance_pane.h"
#include "app/welcome_pane.h"
#include "calc/calculator.h"
#include "chart/chart_layout.h"
#include "app/commands.h"
#include "balance/correct_dialog.h"
#include "platform/dialog_units.h"
#include "chart/entry_dialogs.h"
#include "platform/fonts.h"
#include "chart/formula_text.h"
#include "support/frame_fakes.h"
#include "platform/help.h"
#include "i18n/language.h"
#include "platform/messages.h"
#include "app/commands.h"
#include "app/tutor_app.h"
#include "chart/numbers.h"
#include "problems/word_problem_pane.h"
#include "app/qt_prompts.h"
#include "app/main_window.h"
#include "app/title_picture.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "platform/sounds.h"
#include "chart/chart_pane.h"
#include "limiting/limiting_pane.h"
#include "support/text_room.h"
#include "platform/translation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Puts the source texts back after each test.
class Language : public ::testing::Test {
protected:
    ~Language() override { InstallTranslation({}); }
};

// Every text a run showed or gave to assistive technology, one entry per drawn text, line
// of an accessible text, widget text or message.
// The width a pane has in the frame on the smallest screen that shows a whole chart, 800x600:
// seven ninths of the screen (MainWindow's placement).
constexpr int PanePlace = 7 * (800 / 9);

struct Seen {
    std::vector<QString> texts;
    std::vector<QString> cut;  // the texts a pane draws past its place, with where they end

    void Add(const QString& text)
    {
        if (!text.isEmpty())
            texts.push_back(text);
    }
    void Add(const std::string& text) { Add(QString::fromStdString(text)); }

    void AddPane(TPane& pane)
    {
        RecordingCanvas canvas;
        pane.Paint(canvas);
        for (const DrawCall& call : canvas.Texts()) {
            Add(call.text);
            const int end = call.x + QFontMetrics(call.font).horizontalAdvance(call.text);
            if (end > PanePlace)
                cut.push_back(QStringLiteral("\"%1\" ends at %2").arg(call.text).arg(end));
        }
        for (const std::string& line : Lines(pane.AccessibleText()))
            Add(line);
        Add(pane.accessibleName());
        // The pane's parts as assistive technology reads them: cells, cards, blanks, the
        // goal, the set-up line, the notification, and the names of their actions.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&pane);
        for (int i = 0; access && i < access->childCount(); ++i) {
            QAccessibleInterface* part = access->child(i);
            if (!part)
                continue;
            Add(part->text(QAccessible::Name));
            Add(part->text(QAccessible::Description));
            if (QAccessibleActionInterface* actions = part->actionInterface())
                for (const QString& action : actions->actionNames())
                    Add(actions->localizedActionDescription(action));
        }
    }

    // A window and everything in it: titles, names, descriptions, tool tips, the texts of
    // labels and buttons, and the actions of its menus and tool bars.
    void AddWindow(QWidget& window)
    {
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.prepend(&window);
        for (QWidget* widget : widgets) {
            Add(widget->windowTitle());
            Add(widget->accessibleName());
            Add(widget->accessibleDescription());
            Add(widget->toolTip());
            if (auto* label = qobject_cast<QLabel*>(widget))
                Add(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                Add(button->text());
            for (QAction* action : widget->actions())
                AddAction(*action);
        }
    }

    void AddAction(QAction& action)
    {
        Add(action.text());
        Add(action.toolTip());
        if (QMenu* menu = action.menu()) {
            Add(menu->title());
            for (QAction* item : menu->actions())
                AddAction(*item);
        }
    }
};

QPoint CentreOf(const StoichiometryPane& pane, const TConvert& card)
{
    const Card& placed = pane.Placed(card);
    return {(placed.Left + placed.Right) / 2, placed.Top + 22};
}

void Click(TPane& pane, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(&pane, button, {}, point);
}

// Picks the expected cards, the last one opening the answer dialog, which gets the answer.
void AnswerSetup(StoichiometryPane& pane, ScriptedPrompts& prompts)
{
    prompts.QueueText(ThreeDigitText(pane.Setup().Answer()).toStdString());
    const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
    for (const TConvert* card : path)
        Click(pane, CentreOf(pane, *card));
}

// A student through the program, the same in every language: the welcome pane, a wrong and
// a right balance, the chart with a value of each kind, a start, a goal and the answer, a
// run of word problems, the calculator, the dialogs, every message, the frame's menus and
// tool bar and the help window.
Seen StudentRun(const QString& language)
{
    Seen seen;
    ScriptedPrompts prompts;

    WelcomePane welcome(nullptr);
    seen.AddPane(welcome);

    {
        FixedRandom random(11);
        BalancePane pane(nullptr, random, prompts);
        pane.resize(640, 400);
        pane.show();
        pane.NextReaction();
        QTest::keyClick(&pane, Qt::Key_Tab);
        QTest::keyClick(&pane, Qt::Key_5);
        seen.AddPane(pane);
    }

    {
        FixedRandom random(5);
        ChartPane pane(nullptr, random, prompts);
        pane.resize(1000, 500);
        pane.show();
        pane.NextReaction();
        RecordingCanvas layout;
        pane.Paint(layout);
        for (void (ChartPane::*entry)() : {&ChartPane::CmNewVolume, &ChartPane::CmNewMoles,
                                              &ChartPane::CmNewMass}) {
            prompts.QueueText("10");
            (pane.*entry)();
            seen.AddPane(pane);
        }
        // The mass goes to the first substance, which becomes the start; the goal is the
        // moles of the second.
        Click(pane, {pane.ColLeft[0] + 5, ChartLayout::ReactionLineY + 5});
        seen.AddPane(pane);
        Click(pane, {pane.ColLeft[0] + 5, ChartLayout::Rows[0].start.top + 5});
        seen.AddPane(pane);
        Click(pane, {pane.ColLeft[1] + 5, ChartLayout::Rows[1].goal.top + 5}, Qt::RightButton);
        seen.AddPane(pane);
        seen.Add(pane.Setup().Goal().Text);
        AnswerSetup(pane, prompts);
        seen.AddPane(pane);
        seen.AddWindow(*pane.Calc.get());
    }

    {
        FixedRandom random(3);
        WordProblemPane pane(nullptr, random, prompts);
        pane.resize(1000, 500);
        pane.show();
        CycleWatch cycles(pane);
        cycles.then = [&pane] { pane.Exercise().ClearUsedReactions(); };
        EXPECT_TRUE(pane.ChooseReaction());
        pane.PoseQuestion();
        for (int question = 0; question < 12 && pane.Current(); ++question) {
            RecordingCanvas layout;
            pane.Paint(layout);
            seen.AddPane(pane);
            AnswerSetup(pane, prompts);
            if (pane.Exercise().ChartComplete())
                pane.CmNextReaction();
        }
    }

    for (const MessageText& message : Messages)
        prompts.Show(nullptr, message.id);
    for (const ShownMessage& message : prompts.messages) {
        seen.Add(message.text);
        seen.Add(message.caption);
    }

    TCorrectDialog correct(nullptr);
    seen.AddWindow(correct);
    TInputDialog input(nullptr);
    seen.AddWindow(input);
    TAnswerDialog answer(nullptr);
    seen.AddWindow(answer);
    // The help book in the language; the window's title names its page and then the book.
    HelpWindow help(HelpPage(language, QStringLiteral("index.html")));
    seen.AddWindow(help);
    help.ShowHome();
    seen.Add(help.windowTitle());

    FixedRandom random(1);
    SilentPrompts silent;
    NoHelp noHelp;
    TutorApp app({random, silent, noHelp, {[] { return std::int64_t(0); }, [] {}}, false});
    app.InitInstance();
    seen.AddWindow(*app.MainWindow());
    app.MainWindow()->Action(Command::Problems)->trigger();
    seen.AddWindow(*app.MainWindow());
    return seen;
}

// The words of a text: runs of three or more letters, a menu's mnemonic marks taken out.
std::set<QString> Words(const std::vector<QString>& texts)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    std::set<QString> words;
    for (QString text : texts) {
        text.remove(QLatin1Char('&'));
        for (const QRegularExpressionMatch& match : word.globalMatch(text))
            words.insert(match.captured());
    }
    return words;
}

// The letters of the formulas of both catalogues, of the chart's mark for a cell that is no gas
// and of the calculator's function keys: signs, the same in every language.
std::set<QString> SignWords()
{
    std::vector<QString> formulas{ChartLayout::NotAGasMark, "sin", "cos", "tan"};
    TReactionList reactions;
    BuildBalancingCatalogue(reactions);
    BuildStoichiometryCatalogue(reactions);
    for (const auto& equation : reactions)
        for (const auto& substance : equation->Chemicals)
            formulas.push_back(substance->Formula);
    return Words(formulas);
}

struct LanguageCase {
    const char* language;
    const char* questionStart;  // how each question of the word problems begins
    const char* questionEnd;
    // The words the language writes as English does.
    std::set<QString> sameWords;
};

const LanguageCase Languages[] = {
    {"de", "Wie viel ", "?", {"Tavik", "Alt", "plus", "minus", "Navigation", "Vol"}},
    {"es", "\u00bfCu\u00e1ntos ", "?",
     {"Tavik", "Alt", "moles", "Moles", "Manual", "decimal", "factor", "gas", "produce", "tutor"}},
    {"fr", "Combien de ", "\u00a0?", {"Tavik", "Alt", "Ctrl", "plus", "Navigation", "Information", "mole", "moles", "Moles", "Mode", "Coefficients",
      "conversion", "inverse", "point", "volume", "action"}},
    {"ru", "\u0421\u043a\u043e\u043b\u044c\u043a\u043e ", "?", {"Tavik", "Alt", "Ctrl", "Enter", "Tab", "Home"}},
};

void PrintTo(const LanguageCase& language, std::ostream* out)
{
    *out << language.language;
}

class EveryPane : public Language, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(EveryPane, LeavesNoWordOfTheEnglishRunUntranslated)
{
    ASSERT_EQ(InstallTranslation({}), QString());
    const Seen english = StudentRun({});
    ASSERT_EQ(InstallTranslation({QString::fromLatin1(GetParam().language)}), GetParam().language);
    const Seen translated = StudentRun(QString::fromLatin1(GetParam().language));

    std::set<QString> kept;
    const std::set<QString> ours = Words(translated.texts);
    const std::set<QString> formulas = SignWords();
    for (const QString& word : Words(english.texts))
        if (ours.count(word) && !formulas.count(word) && !GetParam().sameWords.count(word))
            kept.insert(word);
    EXPECT_TRUE(kept.empty()) << "left in English: " << QStringList(kept.begin(), kept.end()).join(", ").toStdString();
    // The run reached every part: the English run holds the texts of each.
    for (const char* part : {"Press F2 to balance chemical equations.", "Coefficients typed:", "Moles:",
                             "you want to assign the volume to.", "Set-up line:", "Card pair 1: upper ", "Tavik Help",
                             "equals", "Don't forget to copy this equation.", "&Random Value", "New Vol.", "Blank 1 of ",
                             "Left click", "Mass(grams): "}) {
        const bool found = std::any_of(english.texts.begin(), english.texts.end(),
                                       [part](const QString& text) { return text.contains(QString::fromLatin1(part)); });
        EXPECT_TRUE(found) << "the run did not reach: " << part;
    }
    for (const QString& text : translated.texts)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("%\\d")))) << "a place left unfilled: "
                                                                                << text.toStdString();
}

// What a student meets in the language fits where it stands and writes its numbers as the
// program reads them: no text a pane draws runs past the pane, and no number has a decimal
// comma but in the message that names the comma to refuse it.
TEST_P(EveryPane, DrawsEachTextWithinThePaneAndEachNumberWithAPoint)
{
    ASSERT_EQ(InstallTranslation({QString::fromLatin1(GetParam().language)}), GetParam().language);
    const Seen seen = StudentRun(QString::fromLatin1(GetParam().language));
    EXPECT_TRUE(seen.cut.empty()) << QStringList(seen.cut.begin(), seen.cut.end()).join(QStringLiteral("; ")).toStdString();
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    const QString refusal = Translated("Messages", TextOf(MessageId::DecimalComma).text.data());
    for (const QString& text : seen.texts) {
        if (text != refusal) {
            EXPECT_FALSE(text.contains(comma)) << text.toStdString();
        }
    }
}

// Each question is the translated sentence with every place filled: the goal's unit and
// formula with its state, the start's value, unit and formula without its state.
TEST_P(EveryPane, AsksEachQuestionAsOneWholeSentence)
{
    ASSERT_EQ(InstallTranslation({QString::fromLatin1(GetParam().language)}), GetParam().language);
    FixedRandom random(17);
    ScriptedPrompts prompts;
    WordProblemPane pane(nullptr, random, prompts);
    pane.resize(1000, 500);
    pane.show();
    CycleWatch cycles(pane);
    cycles.then = [&pane] { pane.Exercise().ClearUsedReactions(); };
    ASSERT_TRUE(pane.ChooseReaction());
    pane.PoseQuestion();
    int asked = 0;
    const QString opening = QString::fromUtf8(GetParam().questionStart);
    for (; asked < 30 && pane.Current(); ++asked) {
        const QString& question = pane.Setup().Goal().Text;
        SCOPED_TRACE(question.toStdString());
        EXPECT_TRUE(question.startsWith(opening));
        EXPECT_TRUE(question.endsWith(QString::fromUtf8(GetParam().questionEnd)));
        EXPECT_FALSE(question.contains('%'));
        QString goal;
        AppendFullFormula(goal, *pane.Setup().GoalChem());
        QString start;
        AppendFormula(start, *pane.Setup().StartChem());
        // Each formula whole: a blank or the question mark after it.
        const QString goalPhrase = opening + QuantityPhrase(pane.Setup().GoalUnit(), QuantityPlace::HowMany, FormulaPhrase(goal)).Shown + ' ';
        EXPECT_TRUE(question.startsWith(goalPhrase)) << goalPhrase.toStdString();
        const QString value = MeasuredText(pane.Setup().StartValue());
        const QString startPhrase = ' ' + AmountPhrase(value, pane.Setup().StartUnit(), FormulaPhrase(start)).Shown;
        const qsizetype at = question.indexOf(startPhrase);
        ASSERT_NE(at, -1) << startPhrase.toStdString();
        // A blank, the question mark, or the fixed blank that French writes before it.
        const QChar after = question[at + startPhrase.size()];
        EXPECT_TRUE(after == ' ' || after == '?' || after == QChar::Nbsp) << startPhrase.toStdString();
        AnswerSetup(pane, prompts);
        if (pane.Exercise().ChartComplete())
            pane.CmNextReaction();
    }
    EXPECT_GE(asked, 10);
}

// The chart's row labels end clear of the first column in every language, as the English
// ones do.
TEST_P(EveryPane, KeepsTheRowLabelsClearOfTheFirstColumn)
{
    ASSERT_EQ(InstallTranslation({QString::fromLatin1(GetParam().language)}), GetParam().language);
    for (const ChartRow& row : ChartRows) {
        const QString label = Translated("Chart", row.label);
        // A blank column between the label and the outline.
        EXPECT_TRUE(EndsBy(ChartLayout::LabelX, ChartTextWidth(label), ChartLayout::ReactionLineX - ChartLayout::OutlineMargin - 1))
            << label.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPane, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return std::string(info.param.language); });

class NoSounds : public SoundEvents {
public:
    bool Play(const SoundEvent&) override { return false; }
};

// Runs `check` on the modal window once it is open, then closes it.
void WhenModal(const std::function<void(QDialog&)>& check, int triesLeft = 100)
{
    QTimer::singleShot(10, [check, triesLeft] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                WhenModal(check, triesLeft - 1);
            else
                ADD_FAILURE() << "no modal window opened";
            return;
        }
        check(*dialog);
        dialog->reject();
    });
}

// Every dialog and message box as the student meets it, through the real prompts, in English
// and in each language the program has, shows the whole text of each of its labels and buttons.
TEST_F(Language, EveryDialogAndMessageShowsItsTextsWhole)
{
    QStringList languages = TranslatedLanguages();
    languages.prepend(QString());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.isEmpty() ? std::string("English") : language.toStdString());
        ASSERT_EQ(InstallTranslation({language.isEmpty() ? QStringLiteral("C") : language}), language);
        NoSounds sounds;
        QtPrompts prompts(sounds);
        QWidget owner;
        owner.setGeometry(20, 20, 900, 700);
        owner.show();
        QStringList seen;
        const auto check = [&seen](QWidget& window) {
            seen << window.windowTitle();
            // The title bar writes the caption in bold beside the window's icon and buttons,
            // which take a hundred pixels and more.
            QFont bold = window.font();
            bold.setBold(true);
            EXPECT_GE(window.width(), QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 100)
                << "the title is cut: " << window.windowTitle().toStdString();
            for (const QString& cut : CutTexts(window))
                ADD_FAILURE() << window.windowTitle().toStdString() << ": " << cut.toStdString();
        };
        for (const MessageText& message : Messages) {
            WhenModal(check);
            prompts.Show(&owner, message.id);
        }
        WhenModal(check);
        prompts.CorrectDialog(&owner);
        std::string buffer;
        WhenModal(check);
        prompts.ValueDialog(&owner, buffer);
        WhenModal(check);
        prompts.AnswerDialog(&owner, buffer);
        TCalculator calculator(prompts);
        calculator.show();
        check(calculator);
        EXPECT_EQ(seen.size(), qsizetype(std::size(Messages)) + 4) << seen.join(QStringLiteral(", ")).toStdString();
    }
}

// A translation whose answer line is longer than its table's box.
class LongAnswerLine : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (qstrcmp(source, "Enter the answer to 3 significant figures.") == 0)
            return QStringLiteral("Enter the answer to three significant figures, as your teacher asks.");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Where a translation makes the answer dialog wider than its table, the dialog wraps its texts
// rather than reach under the calculator on show beside it, and still shows each of them whole.
TEST_F(Language, TheAnswerDialogEndsLeftOfTheCalculatorOnShow)
{
    LongAnswerLine translation;
    QCoreApplication::installTranslator(&translation);
    QWidget owner;
    owner.setGeometry(20, 20, 900, 700);
    owner.show();
    const int natural = TAnswerDialog(&owner).width();
    ScriptedPrompts prompts;
    TCalculator calc(prompts);
    const QPoint corner = owner.mapToGlobal(QPoint(0, 0));
    const int left = corner.x() + DialogUnits(Fonts::Pane()).X(4);
    calc.move(left + natural - 20, corner.y());
    calc.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc));
    TAnswerDialog dialog(&owner, &calc);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_LE(dialog.frameGeometry().right(), calc.frameGeometry().left());
    EXPECT_EQ(CutTexts(dialog), QStringList());
    QCoreApplication::removeTranslator(&translation);
}

TEST_F(Language, EnglishKeepsTheTextsOfTheSource)
{
    ASSERT_EQ(InstallTranslation({QStringLiteral("de")}), "de");
    ASSERT_EQ(InstallTranslation({QStringLiteral("en-GB"), QStringLiteral("de")}), QString());
    EXPECT_EQ(Translated("Messages", TextOf(MessageId::DecimalComma).text.data()), "Use a decimal point, as in 2.5");
    const QString question = "How many grams of H2O(l) react with 10 grams of Na ?";
    EXPECT_EQ(Filled(Translated("Questions", "How many %1 of %2 react with %3 %4 of %5 ?"),
                     {"grams", "H2O(l)", "10", "grams", "Na"}),
              question);
}

// The message names the form to write first and then the comma that the student typed.
TEST_F(Language, TheDecimalCommaMessageNamesThePointBeforeTheComma)
{
    for (const char* language : {"de", "es", "fr", "ru"}) {
        ASSERT_EQ(InstallTranslation({QString::fromLatin1(language)}), language);
        const QString message = Translated("Messages", TextOf(MessageId::DecimalComma).text.data());
        EXPECT_NE(message, TextOf(MessageId::DecimalComma).text.data());
        const qsizetype point = message.indexOf("2.5");
        ASSERT_NE(point, -1) << message.toStdString();
        EXPECT_GT(message.indexOf("2,5"), point) << message.toStdString();
    }
}

// A unit after a number takes the plural form of the number as shown: one gram, but any
// number with a decimal part in the plural. English keeps the source's words.
TEST_F(Language, AUnitAfterANumberTakesThePluralFormOfThatNumber)
{
    const struct {
        const char* language;
        const char* number;
        UnitKind unit;
        const char* amount;
    } cases[] = {
        {"es", "1", UnitKind::Grams, "1 gramo de Na"},
        {"es", "1", UnitKind::Moles, "1 mol de Na"},
        {"es", "1", UnitKind::Liters, "1 litro de Na"},
        {"es", "1.00", UnitKind::Grams, "1.00 gramos de Na"},
        {"es", "2.5", UnitKind::Moles, "2.5 moles de Na"},
        {"es", "0.217", UnitKind::Liters, "0.217 litros de Na"},
        {"es", "21", UnitKind::Grams, "21 gramos de Na"},
        {"es", "1.23e+03", UnitKind::Grams, "1.23e+03 gramos de Na"},
        {"de", "1", UnitKind::Grams, "1 Gramm Na"},
        {"de", "10", UnitKind::Liters, "10 Liter Na"},
        {"fr", "1", UnitKind::Grams, "1 g de Na"},
        {"fr", "2.5", UnitKind::Moles, "2.5 mol de Na"},
        // Russian: one, a few (2 to 4, and any fraction), many; 11 to 14 are many.
        {"ru", "1", UnitKind::Grams, "1 грамм Na"},
        {"ru", "21", UnitKind::Grams, "21 грамм Na"},
        {"ru", "3", UnitKind::Grams, "3 грамма Na"},
        {"ru", "2.5", UnitKind::Grams, "2.5 грамма Na"},
        {"ru", "5", UnitKind::Grams, "5 граммов Na"},
        {"ru", "12", UnitKind::Liters, "12 литров Na"},
        {"ru", "22", UnitKind::Liters, "22 литра Na"},
        {"C", "1", UnitKind::Grams, "1 gram of Na"},
        {"C", "1", UnitKind::Moles, "1 mole of Na"},
        {"C", "1", UnitKind::Liters, "1 liter of Na"},
        {"C", "1.00", UnitKind::Liters, "1.00 liters of Na"},
        {"C", "2.5", UnitKind::Moles, "2.5 moles of Na"},
        {"C", "21", UnitKind::Grams, "21 grams of Na"},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(std::string(shown.language) + ": " + shown.number);
        InstallTranslation({QString::fromLatin1(shown.language)});
        EXPECT_EQ(AmountPhrase(QString::fromUtf8(shown.number), shown.unit, FormulaPhrase(QStringLiteral("Na"))).Shown,
                  QString::fromUtf8(shown.amount));
    }
}

// Cards and the set-up line may write the unit's symbol where the questions write its word.
TEST_F(Language, CardsWriteTheirOwnUnitsApartFromTheQuestions)
{
    ASSERT_EQ(InstallTranslation({QStringLiteral("de")}), "de");
    FixedRandom random(1);
    TSetup setup(random);
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    setup.SetReaction(reactions[0].get());
    setup.SetStart(*setup.Current()->Chemicals[0], UnitKind::Grams, 5.0f);
    setup.AddStartItem();
    setup.AddStartCards();
    const auto trimmed = [](const QString& text) { return text.simplified(); };
    EXPECT_EQ(trimmed(setup.SetupItems()[0].NumText), "5.00 g Na");
    EXPECT_EQ(trimmed(setup.CardsA()[0]->NumText) + " / " + trimmed(setup.CardsA()[0]->DenText), "23 g Na / 1 mol Na");
    EXPECT_EQ(QuantityPhrase(UnitKind::Grams, QuantityPlace::HowMany, FormulaPhrase(QStringLiteral("Na"))).Shown, "Gramm Na");
}

// The languages of the desktop, most wanted first, as QLocale gives them.
TEST_F(Language, TheFirstLanguageThatIsEnglishOrTranslatedWins)
{
    const struct {
        QStringList wanted;
        const char* installed;
    } cases[] = {
        {{"de"}, "de"},
        {{"de-AT", "de-Latn-AT"}, "de"},
        {{"es-ES", "es-Latn-ES", "es"}, "es"},
        {{"es-MX"}, "es"},
        {{"fr-FR", "fr", "es"}, "fr"},
        {{"it-IT", "it", "es"}, "es"},
        {{"en-US", "de"}, ""},
        {{"C"}, ""},
        {{"C", "de"}, ""},
        {{"fr-CA"}, "fr"},
        {{"it-IT"}, ""},
        {{}, ""},
    };
    for (const auto& wanted : cases) {
        SCOPED_TRACE(wanted.wanted.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(InstallTranslation(wanted.wanted), QString::fromLatin1(wanted.installed));
        EXPECT_EQ(QuantityPhrase(UnitKind::Grams, QuantityPlace::TurnsInto, {}).Shown,
                  *wanted.installed ? QCoreApplication::translate("Quantities", "grams", "turns into") : "grams");
    }
    EXPECT_EQ(TranslatedLanguages(), (QStringList{"de", "es", "fr", "ru"}));
}

TEST_F(Language, ASecondLanguageReplacesTheFirst)
{
    ASSERT_EQ(InstallTranslation({QStringLiteral("de")}), "de");
    EXPECT_EQ(QuantityPhrase(UnitKind::Liters, QuantityPlace::TurnsInto, {}).Shown, "Liter");
    ASSERT_EQ(InstallTranslation({QStringLiteral("es")}), "es");
    EXPECT_EQ(QuantityPhrase(UnitKind::Liters, QuantityPlace::TurnsInto, {}).Shown, "litros");
    ASSERT_EQ(InstallTranslation({QStringLiteral("C")}), QString());
    EXPECT_EQ(QuantityPhrase(UnitKind::Liters, QuantityPlace::TurnsInto, {}).Shown, "liters");
}

// The program loads the desktop's language from the environment, as a desktop session sets it.
TEST(DesktopLanguage, ComesFromLanguageOrLang)
{
    const struct {
        const char* variables;
        const char* installed;
    } cases[] = {
        {"LANGUAGE=de", "de"},
        {"LANG=es_ES.UTF-8", "es"},
        {"LANGUAGE=es LANG=C", "es"},
        {"LANGUAGE=en:de LANG=de_DE.UTF-8", ""},
        {"LANG=C", ""},
        {"LANG=fr_FR.UTF-8", "fr"},
        {"LANG=it_IT.UTF-8", ""},
        {"LANG=ru_RU.UTF-8", "ru"},
        {"LC_ALL=de_DE.UTF-8", "de"},
    };
    for (const auto& desktop : cases) {
        SCOPED_TRACE(desktop.variables);
        QProcess program;
        program.setProcessEnvironment(QProcessEnvironment());
        QProcessEnvironment environment;
        for (const QString& variable : QString::fromLatin1(desktop.variables).split(QLatin1Char(' ')))
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVIK_PRINT_LANGUAGE), {});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(QString::fromLatin1(program.readAllStandardOutput()).trimmed(), QString::fromLatin1(desktop.installed));
    }
}

// How tall the title picture's words under the flask are drawn: the rows of their band that
// carry a good part of the ink, which leaves out the few pixels of accents and descenders.
int WordsHeight(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    std::vector<int> ink;
    for (int y = 164; y < 190; ++y) {
        int dark = 0;
        for (int x = 14; x < 186; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        ink.push_back(dark);
    }
    const int most = *std::max_element(ink.begin(), ink.end());
    const auto heavy = [most](int dark) { return most > 0 && dark * 4 >= most; };
    const auto first = std::find_if(ink.begin(), ink.end(), heavy);
    const auto last = std::find_if(ink.rbegin(), ink.rend(), heavy);
    return first == ink.end() ? 0 : int(ink.rend() - last) - int(first - ink.begin());
}

// The words under the flask are as tall in every language as the picture's own English ones:
// a translation too long for the band would be drawn smaller.
TEST_F(Language, TheTitlePicturesWordsKeepTheirSizeInEveryLanguage)
{
    ASSERT_EQ(InstallTranslation({QStringLiteral("C")}), QString());
    const int english = WordsHeight(TitlePicture(1.0));
    ASSERT_GT(english, 5);
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(InstallTranslation({language}), language);
        EXPECT_GE(WordsHeight(TitlePicture(1.0)), english - 1)
            << QCoreApplication::translate("Title", "Stoichiometry tutor").toStdString();
    }
}

// The letter a menu title or item is chosen by with Alt (the one after a single &), folded to
// one case; none where the text has no mark.
std::optional<QChar> MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toCaseFolded();
        ++i;
    }
    return std::nullopt;
}

// In every language no two titles of the menu bar, no two items of one pop-up and no two items
// of the exercise's menu bar or buttons of a pane beside it are chosen by one letter: the first
// would take the key and the second could not be reached by it.
TEST_F(Language, NoMenuHasTwoItemsOnOneLetter)
{
    QStringList languages = TranslatedLanguages();
    languages.prepend(QString());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.isEmpty() ? std::string("English") : language.toStdString());
        ASSERT_EQ(InstallTranslation({language.isEmpty() ? QStringLiteral("C") : language}), language);
        // One group of texts a menu bar or pop-up: the letters must differ within each.
        std::map<QString, QStringList> groups;
        for (const FrameMenu menu : {FrameMenu::Main, FrameMenu::Exercise}) {
            QStringList titles;
            for (const MenuItem& item : MenuItems(menu)) {
                const QString popup = item.popup ? QCoreApplication::translate("Menus", item.popup) : QString();
                if (item.popup && !titles.contains(popup))
                    titles << popup;
                if (item.text)
                    groups[item.popup ? popup : QStringLiteral("exercise bar")] << QCoreApplication::translate("Menus", item.text);
            }
            if (!titles.isEmpty())
                groups[QStringLiteral("menu bar")] = titles;
        }
        // The limiting-reactant pane's button stands beside the exercise's menu bar.
        groups[QStringLiteral("exercise bar")] << LimitingPane::NextStepText() << LimitingPane::NextProblemText();
        ASSERT_EQ(groups.size(), 6u) << "the menu bar, its four pop-ups and the exercise bar";
        for (const auto& [group, texts] : groups) {
            std::map<QChar, QString> taken;
            for (const QString& text : texts) {
                const std::optional<QChar> letter = MnemonicOf(text);
                if (!letter)
                    continue;
                const auto [at, fresh] = taken.emplace(*letter, text);
                EXPECT_TRUE(fresh) << group.toStdString() << ": \"" << text.toStdString() << "\" and \""
                                   << at->second.toStdString() << "\" both take Alt+" << QString(*letter).toStdString();
            }
        }
    }
}

// The translation files: none vanished or obsolete, every place and every mnemonic mark of the
// source kept in each finished translation. A text not translated yet is shown in English, and
// the check of the files against the sources lists it.
TEST(TranslationFiles, AreCompleteAndKeepEveryPlace)
{
    const QStringList files = QDir(QStringLiteral(TAVIK_TS_DIR)).entryList({QStringLiteral("tavik_*.ts")}, QDir::Files);
    ASSERT_EQ(files.size(), TranslatedLanguages().size());
    static const QRegularExpression place(QStringLiteral("%\\d"));
    const auto places = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : place.globalMatch(text))
            found << match.captured();
        found.sort();
        return found;
    };
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(QStringLiteral(TAVIK_TS_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(file.readAll());
        QString context;
        QString source;
        int messages = 0;
        while (ts.readNext() != QXmlStreamReader::EndDocument && !ts.hasError()) {
            if (!ts.isStartElement())
                continue;
            if (ts.name() == QLatin1String("name")) {
                context = ts.readElementText();
            } else if (ts.name() == QLatin1String("source")) {
                source = ts.readElementText();
            } else if (ts.name() == QLatin1String("translation")) {
                ++messages;
                SCOPED_TRACE((context + QStringLiteral(": ") + source).toStdString());
                const QStringView type = ts.attributes().value(QLatin1String("type"));
                EXPECT_TRUE(type.isEmpty() || type == QLatin1String("unfinished")) << type.toString().toStdString();
                if (!type.isEmpty()) {
                    ts.skipCurrentElement();
                    continue;
                }
                // A text with plural forms holds one translation per form of the language.
                QStringList forms;
                QString text;
                while (!ts.atEnd() && !(ts.readNext() == QXmlStreamReader::EndElement && ts.name() == QLatin1String("translation"))) {
                    if (ts.isCharacters())
                        text += ts.text();
                    else if (ts.isStartElement() && ts.name() == QLatin1String("numerusform"))
                        forms << ts.readElementText();
                }
                if (forms.isEmpty())
                    forms << text;
                for (const QString& translation : forms) {
                    EXPECT_FALSE(translation.isEmpty());
                    EXPECT_EQ(places(translation), places(source));
                    EXPECT_EQ(translation.count(QLatin1Char('&')), source.count(QLatin1Char('&')));
                }
            }
        }
        EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
        EXPECT_GT(messages, 100);
    }
}

}  // namespace
