// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_bar.h"

#include "platform/canvas.h"
#include "app/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

namespace {

// The button of a command, whose action gives its name (the tool tip and the accessible name)
// and its key.
struct Button {
    Command command;
    const char* glyph;
    QRgb background;   // the glyph's, for a glyph drawn in another language
    const char* label;  // the glyph's words, translated: a language may shorten them
};

constexpr Button Buttons[] = {
    {Command::NewMass, ":/res/glyph_802.png", 0xFF00FF00, QT_TRANSLATE_NOOP("ControlBarGlyph", "New Mass")},
    {Command::NewMoles, ":/res/glyph_803.png", 0xFFFF00FF, QT_TRANSLATE_NOOP("ControlBarGlyph", "New Moles")},
    {Command::NewVolume, ":/res/glyph_804.png", 0xFF00FFFF, QT_TRANSLATE_NOOP("ControlBarGlyph", "New Vol.")},
};

constexpr int SeparatorSize = 6;
constexpr int GlyphSize = 32;

// The platform's tool bar with the buttons up to its edges and no spacing between them: the
// gaps between the buttons are the separators' own. A tool bar takes its margins and spacing
// from the style again whenever the style changes.
class ControlBarWidget : public QToolBar {
    Q_OBJECT
public:
    explicit ControlBarWidget(QWidget* parent) : QToolBar(parent) { Tighten(); }

protected:
    void changeEvent(QEvent* event) override
    {
        QToolBar::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            Tighten();
    }

private:
    void Tighten()
    {
        layout()->setContentsMargins(0, 0, 0, 0);
        layout()->setSpacing(0);
    }
};

// The glyph as the pictures draw it, with the words of the student's language: blue bold
// words on the button's colour, the first word above the rest, each line made smaller until
// it fits. The English glyphs are the pictures themselves.
QIcon GlyphOf(const Button& button, const QString& words)
{
    if (words == QLatin1String(button.label))
        return QIcon(QString::fromLatin1(button.glyph));
    const int split = words.indexOf(QLatin1Char(' '));
    const QStringList lines = split < 0 ? QStringList{words} : QStringList{words.left(split), words.mid(split + 1)};
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap picture(GlyphSize * scale, GlyphSize * scale);
        picture.fill(QColor::fromRgb(button.background));
        QPainter painter(&picture);
        painter.setPen(Colors::Blue);
        const int lineHeight = picture.height() / 2 - 2 * scale;
        for (int i = 0; i < lines.size(); ++i) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setBold(true);
            font.setPixelSize(10 * scale);
            while (font.pixelSize() > 6 * scale
                   && QFontMetrics(font).horizontalAdvance(lines[i]) > picture.width() - 2 * scale)
                font.setPixelSize(font.pixelSize() - 1);
            painter.setFont(font);
            const int top = lines.size() == 1 ? (picture.height() - lineHeight) / 2 : 2 * scale + i * lineHeight;
            painter.drawText(QRect(0, top, picture.width(), lineHeight), Qt::AlignCenter, lines[i]);
        }
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace

QToolBar* BuildControlBar(MainWindow* frame)
{
    auto* bar = new ControlBarWidget(frame);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    QFont gadgetFont = bar->font();
    gadgetFont.setPointSize(10);
    gadgetFont.setBold(false);
    gadgetFont.setItalic(false);
    bar->setFont(gadgetFont);

    bool first = true;
    for (const Button& button : Buttons) {
        if (!first) {
            auto* gap = new QWidget(bar);
            gap->setFixedSize(SeparatorSize, SeparatorSize);
            bar->addWidget(gap);
        }
        first = false;
        QAction* action = frame->Action(button.command);
        action->setIcon(GlyphOf(button, QCoreApplication::translate("ControlBarGlyph", button.label)));
        // The tool tip names the key, which runs the button's command while the button is
        // enabled, as a click would.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(),
                                                         action->shortcut().toString(QKeySequence::NativeText)));
        bar->addAction(action);
    }
    return bar;
}

#include "control_bar.moc"
