// SPDX-License-Identifier: GPL-3.0-or-later
// Which desktop event each kind of beep plays, and the bell where the event cannot be played.
#include "platform/sounds.h"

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
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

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
        const ScopedEnvironment environment(row.environment);
        CanberraSounds sounds("invalid.tavik.test");
        int bells = 0;
        testing::internal::CaptureStderr();
        PlaySound(sounds, Sound::Hand, [&bells] { ++bells; });
        const bool knownAfterTheFirst = sounds.Unavailable();
        for (const Sound sound : {Sound::Exclamation, Sound::Asterisk, Sound::Hand})
            PlaySound(sounds, sound, [&bells] { ++bells; });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(bells, 4);
        EXPECT_TRUE(knownAfterTheFirst) << "found out with the first sound, not tried again";
    }
}
