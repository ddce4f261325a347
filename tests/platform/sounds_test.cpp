// SPDX-License-Identifier: GPL-3.0-or-later
// Which desktop event each kind of beep plays, and the bell where the event cannot be played.
#include "sounds.h"

#include <QLibrary>

#include <gtest/gtest.h>

#include <string>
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

TEST(CanberraSounds, TheLibraryIsFoundByItsName)
{
    QLibrary library(QString::fromLatin1(CanberraSounds::LibraryName.data(), qsizetype(CanberraSounds::LibraryName.size())), 0);
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_NE(library.resolve("ca_context_play"), nullptr);
}

TEST(CanberraSounds, WithoutTheLibraryEveryBeepIsTheBell)
{
    CanberraSounds sounds("invalid.tavik.test", "tavik-no-such-library");
    int bells = 0;
    for (const Sound sound : {Sound::Hand, Sound::Exclamation, Sound::Asterisk, Sound::Hand})
        PlaySound(sounds, sound, [&bells] { ++bells; });
    EXPECT_EQ(bells, 4);
}
