// SPDX-License-Identifier: GPL-3.0-or-later
// Which desktop event each kind of beep plays, and the bell where the event cannot be played.
#include "platform/sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records the events asked for and answers whether they could be played.
class RecordingSounds : public SoundEvents {
public:
    explicit RecordingSounds(bool playable) : playable_(playable) {}
    // The fixed answer steers PlaySound: false stands for a desktop that cannot play the event and
    // must lead to the bell.
    bool Play(const SoundEvent& event) override
    {
        played.emplace_back(event.id);
        return playable_;
    }
    std::vector<std::string> played;

private:
    bool playable_;
};

using Environment = std::vector<std::pair<const char*, const char*>>;

// Sets environment variables for the life of the object, and puts back what was there.
class ScopedEnvironment {
public:
    // The old value is copied into a string before setenv runs, as the pointer from getenv may not
    // outlive the change. List a name once: values are put back in the same order, so a second
    // entry would restore what the first one set.
    explicit ScopedEnvironment(const Environment& variables)
    {
        for (const auto& [name, value] : variables) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, value, 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, old] : saved_) {
            // A variable that was unset is removed again rather than set to an empty string, since
            // programs can tell the two apart.
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A copy would put the old values back a second time, at the end of its own life.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Names with their earlier values; nullopt marks a variable that did not exist.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

// Runs each kind of beep against sounds that play and sounds that do not. The event must be asked
// for exactly once either way, and the bell rings only in the second case.
TEST(Sounds, EachKindOfBeepIsItsSoundThemeEventAndTheBellOnlyWhereItCannotPlay)
{
    struct Row {
        Sound sound;
        const char* event;
    };
    const Row rows[] = {
        {Sound::Hand, "dialog-error"},               // a key refused in balancing
        {Sound::Exclamation, "dialog-warning"},      // the calculator's warning
        {Sound::Asterisk, "dialog-information"},     // a right card
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        EXPECT_FALSE(SoundEventOf(row.sound).description.empty());
        for (const bool playable : {true, false}) {
            RecordingSounds sounds(playable);
            int bells = 0;
            // The bell is handed in as a function, so the test counts calls instead of making a
            // noise.
            PlaySound(sounds, row.sound, [&bells] { ++bells; });
            EXPECT_EQ(sounds.played, std::vector<std::string>{row.event});
            EXPECT_EQ(bells, playable ? 0 : 1);
        }
    }
}

TEST(CanberraSounds, WithoutASoundDeviceEveryBeepIsTheBellAndNothingIsPrinted)
{
    struct Row {
        const char* what;
        Environment environment;
    };
    const Row rows[] = {
        {"no driver libcanberra can open", {{"CANBERRA_DRIVER", "tavik-no-such-driver"}}},
        // ALSA prints eight lines for each sound that finds no card.
        {"ALSA without a card", {{"CANBERRA_DRIVER", "alsa"}, {"ALSA_CARD", "tavik-no-such-card"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Must come before the sounds object, so that libcanberra finds these variables whenever
        // it opens its driver. It is also destroyed after that object, which thus never sees the
        // old values.
        const ScopedEnvironment environment(row.environment);
        CanberraSounds sounds("invalid.tavik.test");
        int bells = 0;
        // Capturing starts before the first sound, as that is when a driver is tried and might
        // print its complaints.
        testing::internal::CaptureStderr();
        PlaySound(sounds, Sound::Hand, [&bells] { ++bells; });
        // Read between the first sound and the others, to show that one failure is enough to know.
        const bool knownAfterTheFirst = sounds.Unavailable();
        for (const Sound sound : {Sound::Exclamation, Sound::Asterisk, Sound::Hand})
            PlaySound(sounds, sound, [&bells] { ++bells; });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // One bell for the first sound and three from the loop: knowing that no device is there
        // must not silence later beeps.
        EXPECT_EQ(bells, 4);
        EXPECT_TRUE(knownAfterTheFirst) << "found out with the first sound, not tried again";
    }
}

// The theme's files as libcanberra would find them, in folders made for the test.
TEST(ThemeSoundFile, FindsTheEventsFileAsTheSoundThemeOrdersIt)
{
    QTemporaryDir home;
    QTemporaryDir system;
    ASSERT_TRUE(home.isValid() && system.isValid());
    // Makes the folders on the way and an empty file, and returns its path. With nothing in the
    // files, the search can go by their names and places alone.
    const auto put = [](const QTemporaryDir& folder, const QString& file) {
        const QString path = folder.filePath(file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile made(path);
        made.open(QIODevice::WriteOnly);
        return path.toStdString();
    };
    const std::string systemError = put(system, "sounds/freedesktop/stereo/dialog-error.oga");
    // The same event lies in both folders with different extensions, so the result shows that the
    // folder's rank decides before the extension does.
    const std::string homeWarning = put(home, "sounds/freedesktop/stereo/dialog-warning.ogg");
    put(system, "sounds/freedesktop/stereo/dialog-warning.oga");
    const std::string systemDialog = put(system, "sounds/freedesktop/stereo/dialog.wav");
    // Shadows the bell.oga put in the system folder next: the search must stop here with no file
    // instead of going on.
    put(home, "sounds/freedesktop/stereo/bell.disabled");
    put(system, "sounds/freedesktop/stereo/bell.oga");
    const std::string unthemed = put(system, "sounds/phone-incoming-call.oga");
    // The order is the rank: home is searched before system.
    const std::vector<std::string> folders = {home.path().toStdString(), system.path().toStdString()};

    struct Row {
        const char* event;
        std::string file;
    };
    // A name loses its last part at each step until a file fits: "dialog-information-extra", then
    // "dialog-information", then "dialog", which finds dialog.wav. An empty string means that no
    // file is to be played.
    const Row rows[] = {
        {"dialog-error", systemError},
        {"dialog-warning", homeWarning},               // the first folder first
        {"dialog-information", systemDialog},          // the more general name
        {"dialog-information-extra", systemDialog},    // more general, step by step
        {"bell", ""},                                  // turned off in the first folder
        {"phone-incoming-call", unthemed},             // no theme has it
        {"nothing-of-the-kind", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ThemeSoundFile(row.event, folders), row.file) << row.event;
}

TEST(DataFolders, AreTheDesktopsDataFoldersInOrder)
{
    {
        // The entry "relative" is not an absolute path and is left out, while the others keep
        // their order. The block ends this environment before the next one is set.
        const ScopedEnvironment environment({{"XDG_DATA_HOME", "/data/home"}, {"XDG_DATA_DIRS", "/a:relative:/b"}});
        EXPECT_EQ(DataFolders(), (std::vector<std::string>{"/data/home", "/a", "/b"}));
    }
    // Empty values count as not set: the home folder is then derived from HOME and the system
    // folders are the two usual ones.
    const ScopedEnvironment unset({{"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}, {"HOME", "/home/ada"}});
    EXPECT_EQ(DataFolders(), (std::vector<std::string>{"/home/ada/.local/share", "/usr/local/share", "/usr/share"}));
}
