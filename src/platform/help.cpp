// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help.h"

#include "platform/on_screen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

// The browser of a help window; its own class so that assistive technology gets the text below.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
};

// The page's text as Qt's own text-edit interface gives it, but with the characters that the
// document keeps for its own structure (the frame marks around table cells, the line and paragraph
// separators) given as line ends, one for one, so that offsets stay those of the document.
class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is that of an editable text; state() adds that it is read-only.
    explicit HelpTextAccessible(HelpBrowser* browser) : QAccessibleWidget(browser, QAccessible::EditableText) {}

    // The cast matters: the text interface is the second base, so its address differs from that of
    // this object, and a void pointer carries no type by which the caller could correct it.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Browser()->toPlainText();
        return QAccessibleWidget::text(kind);
    }

    // There is at most one selection, index 0. Another index, or a page with nothing selected,
    // gives the empty range 0 to 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = Browser()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Clearing the selection leaves the cursor where it stood, so the reading position is kept.
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    // The start becomes the anchor and the end the cursor's position. textCursor() hands out a
    // copy, so nothing changes on the page until setTextCursor puts it back.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(position));
        Browser()->setTextCursor(cursor);
    }

    // Reads through a cursor of its own, so the reader's selection stays as it is. Offsets beyond
    // the text are cut to it: with 10 characters, 8 to 50 gives the characters 8 and 9.
    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        for (QChar& c : text) {
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) ||
                c == QChar(0xfdd1))
                c = QLatin1Char('\n');
        }
        return text;
    }
    // The last position a cursor can take, which leaves out the closing paragraph separator that
    // QTextDocument counts; an empty page gives 0. Clamped relies on this as its upper limit.
    int characterCount() const override
    {
        QTextCursor cursor(Browser()->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }

    // The width is the distance between the cursor's places before and after the character: left
    // edges at 40 and 47 on one line give 7. Where the next place is on another line, or there is
    // none at the end of the text, the width is 1, so the rectangle is never without width.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamped(offset));
        const QRect at = Browser()->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect next = Browser()->cursorRect(cursor);
        const int width = next.top() == at.top() ? std::max(next.left() - at.left(), 1) : 1;
        return {Browser()->viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height())};
    }
    // A point outside the visible page gives -1; cursorForPosition alone would answer with the
    // nearest character.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Browser()->viewport()->mapFromGlobal(point);
        if (!Browser()->viewport()->rect().contains(local))
            return -1;
        return Browser()->cursorForPosition(local).position();
    }
    // Scrolling follows the cursor, so the cursor moves to the start of the substring and a
    // selection is lost. The end is not used.
    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        Browser()->ensureCursorVisible();
    }
    // The text's formatting is not described; the whole text is one run.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor accepts no other widget than a HelpBrowser.
    HelpBrowser* Browser() const { return static_cast<HelpBrowser*>(widget()); }
    // The count itself is allowed, being the position after the last character.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* HelpAccessible(const QString& /*key*/, QObject* object)
{
    // Qt asks with each class name up the object's hierarchy; the type decides, not the name.
    if (auto* browser = qobject_cast<HelpBrowser*>(object))
        return new HelpTextAccessible(browser);
    // Null leaves the object to Qt's other factories. An interface made above belongs to Qt's
    // accessibility cache, which deletes it.
    return nullptr;
}

QString Title(const QString& page)
{
    const QString book = QCoreApplication::translate("Help", "Tavik Help");
    return page.isEmpty() ? book : page + QStringLiteral(" - ") + book;
}

} // namespace

QString HelpPage(const QString& language, const QString& page)
{
    // The path has no scheme yet, because QFile wants it after ":" and the browser after "qrc:".
    // For "de" and "index.html" the result is qrc:/res/help/de/index.html if that resource exists,
    // otherwise qrc:/res/help/index.html.
    const QString translated = QStringLiteral("/res/help/%1/%2").arg(language, page);
    if (!language.isEmpty() && QFile::exists(QLatin1Char(':') + translated))
        return QStringLiteral("qrc:") + translated;
    return QStringLiteral("qrc:/res/help/") + page;
}

QSize HelpWindowSize(const QSize& available)
{
    constexpr QSize Preferred(640, 560);
    // Each side is limited by itself to nine tenths of the room: 640x480 gives 576x432, while
    // 1024x768 leaves the preferred size whole.
    return Preferred.boundedTo(available * 9 / 10);
}

// The browser is a child of the window and is deleted with it. No page is loaded here; the window
// stays blank until ShowHome or ShowPage.
HelpWindow::HelpWindow(QString home) : home_(std::move(home)), browser_(new HelpBrowser(this))
{
    // A static initialiser runs once, so further help windows do not install the factory again.
    static const bool accessibleInstalled = (QAccessible::installFactory(HelpAccessible), true);
    (void)accessibleInstalled;

    // Links are followed inside the browser and not handed to the desktop's own programs.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(HelpWindowSize(screen ? screen->availableGeometry().size() : QSize(1024, 768)));

    QToolBar* bar = addToolBar(QCoreApplication::translate("Help", "Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](QStyle::StandardPixmap icon, const QString& text, const QKeySequence& keys) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text);
        action->setShortcut(keys);
        action->setToolTip(text + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
        return action;
    };
    QAction* back = add(QStyle::SP_ArrowBack, QCoreApplication::translate("Help", "Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    QAction* forward = add(QStyle::SP_ArrowForward, QCoreApplication::translate("Help", "Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    QAction* toHome = add(QStyle::SP_DirHomeIcon, QCoreApplication::translate("Help", "Home"), QKeySequence(Qt::ALT | Qt::Key_Home));
    // There is no history yet; from here on the browser's signals below switch both actions.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(toHome, &QAction::triggered, this, &HelpWindow::ShowHome);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // When sourceChanged arrives the new page is loaded, so documentTitle() is already its own.
    // This covers links, Back and Forward as well.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(Title(browser_->documentTitle())); });
}

void HelpWindow::ShowHome()
{
    browser_->setSource(QUrl(home_));
}

void HelpWindow::ShowPage(std::string_view page)
{
    // Resolving against the home address keeps the language: "a.html" beside
    // qrc:/res/help/de/index.html becomes qrc:/res/help/de/a.html. The size is passed since a
    // string_view need not end in a null character.
    browser_->setSource(QUrl(home_).resolved(QUrl(QString::fromUtf8(page.data(), qsizetype(page.size())))));
}

HelpWindows::HelpWindows(std::map<std::string, QString> books) : books_(std::move(books)) {}

HelpWindows::~HelpWindows() = default;

void HelpWindows::Command(std::string_view file, HelpCommand command)
{
    const std::string name(file);
    if (command == HelpCommand::Quit) {
        // Destroys the window along with its history; a name without a window is ignored.
        windows_.erase(name);
        return;
    }
    if (HelpWindow* window = Open(file))
        window->ShowHome();
}

void HelpWindows::ShowTopic(std::string_view file, std::string_view page)
{
    if (HelpWindow* window = Open(file))
        window->ShowPage(page);
}

HelpWindow* HelpWindows::Open(std::string_view file)
{
    const std::string name(file);
    const auto book = books_.find(name);
    // Tested before windows_ is indexed, which would otherwise leave an empty entry for an unknown
    // name.
    if (book == books_.end())
        return nullptr;
    // A window that the user closes is only hidden and stays in the map, so it is shown again here
    // instead of being made anew.
    auto& window = windows_[name];
    const bool made = !window;
    if (made)
        window = std::make_unique<HelpWindow>(book->second);
    window->show();
    if (made)
        KeepOnScreen(window.get());
    window->raise();
    window->activateWindow();
    return window.get();
}

// The map keeps ownership: the pointer is valid until the book's Quit command or the end of this
// object. A hidden window is found too.
HelpWindow* HelpWindows::Window(std::string_view file) const
{
    const auto it = windows_.find(file);
    return it == windows_.end() ? nullptr : it->second.get();
}

#include "help.moc"
