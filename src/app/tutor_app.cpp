// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tutor_app.h"

#include "app/control_bar.h"
#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QIcon>
#include <QRegularExpression>
#include <QPixmap>

namespace {

// D-Bus's name for this machine, as it reads it.
QString MachineId()
{
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            if (const QByteArray id = file.readLine().trimmed(); !id.isEmpty())
                return QString::fromLatin1(id);
    }
    return {};
}

// Whether D-Bus would find a session bus without starting one: its address given, the bus of the
// runtime folder, or one it started before on this machine, whose address it kept in the home
// folder (and finds again through the display).
bool SessionBusThere()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        if (QFileInfo(runtime + QStringLiteral("/bus")).exists())
            return true;
    const QString machine = MachineId();
    if (machine.isEmpty())
        return true;  // D-Bus starts no bus for a machine without a name
    // Kept as "<machine>-<display>", the display without its screen: "-0" for ":0.0". For a
    // display on another host, any address kept on this machine counts.
    const QString display = qEnvironmentVariable("DISPLAY");
    static const QRegularExpression local(QStringLiteral("^:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch number = local.match(display);
    const QString name = machine + u'-' + (number.hasMatch() ? number.captured(1) : QStringLiteral("*"));
    return !QDir(QDir::homePath() + QStringLiteral("/.dbus/session-bus")).entryList({name}, QDir::Files).isEmpty();
}

}  // namespace

void KeepFromStartingASessionBus()
{
    // An address of no transport D-Bus knows: connecting fails at once, and nothing is started.
    if (!SessionBusThere())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

TutorApp::TutorApp(Surroundings surroundings) : surroundings_(std::move(surroundings))
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavik"));
    // Every window of the program carries its icon: the frame, the calculators, the help
    // windows, the dialogs and the message boxes.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/rxn.png")));
}

TutorApp::~TutorApp() = default;

void TutorApp::InitMainWindow()
{
    if (surroundings_.showTitle)
        ShowTitlePicture(TitlePicture(QGuiApplication::primaryScreen()->devicePixelRatio()), surroundings_.clock);

    frame_ = std::make_unique<::MainWindow>(QCoreApplication::translate("Frame", "Stoichiometry"), surroundings_.random,
                                               surroundings_.prompts, surroundings_.help);
    QObject::connect(frame_.get(), &MainWindow::ExitProgram, frame_.get(), [this] { CmExit(); });
    ControlBar = BuildControlBar(frame_.get());
    frame_->InsertControlBar(ControlBar);
}

void TutorApp::InitInstance()
{
    InitMainWindow();
    frame_->SetupWindow();
    if (setting_ || !reactionFile_.isEmpty())
        frame_->Sets().Start(reactionFile_, setting_);
}

int TutorApp::Run()
{
    InitInstance();
    return QApplication::exec();
}

void TutorApp::CmExit()
{
    frame_->close();
}
